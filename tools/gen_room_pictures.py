#!/usr/bin/env python3
"""Generates the pictures of the room's own interface: the round buttons with
their icons (the wardrobe, the furniture, the settings gear), the coin pill
and the bonus ribbon. The furniture icon is the sofa of the furniture table,
drawn by tools/gen_furniture.py from the same parts as its model. Standard
library only; white shapes are tinted by their images' colours.

    tools/gen_room_pictures.py        # writes into assets/pictures/room
"""
import math
import os

from gen_flow_pictures import ROOT, coverage, hex_rgba, write_png
from gen_furniture import chairs, render
from gen_service_pictures import rounded

FOLDER = os.path.join(ROOT, "pictures", "room")


def round_button(size=200):
    """A white disc with the panels' pink rim and a soft shadow under it."""
    rim, fill, shadow = hex_rgba("#F2C9D6"), hex_rgba("#FFFFFF"), hex_rgba("#3A2E39")
    c, r = size / 2.0, size / 2.0 - 8

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) - r
        a = coverage(d)
        if a <= 0.0:
            s = max(0.0, 1.0 - max(0.0, math.hypot(x + 0.5 - c, y + 0.5 - c - 6) - r) / 8.0)
            return shadow[:3] + (int(60 * s * s),)
        t = coverage(-(d + 8))  # 1 on the rim, 0 inside it
        colour = tuple(int(rim[i] * t + fill[i] * (1 - t)) for i in range(3))
        return colour + (int(255 * a),)

    return size, size, pixel


def polygon_inside(points, px, py):
    inside = False
    for i in range(len(points)):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def supersampled(size, inside, colour, samples=4):
    rgb = hex_rgba(colour)

    def pixel(x, y):
        hits = 0
        for sx in range(samples):
            for sy in range(samples):
                hits += inside((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size)
        return rgb[:3] + (int(255 * hits / (samples * samples)),)

    return size, size, pixel


def shirt_icon(size=128):
    """A T-shirt with a collar cut: the wardrobe."""
    outline = [(0.34, 0.14), (0.43, 0.14), (0.5, 0.22), (0.57, 0.14), (0.66, 0.14), (0.9, 0.3), (0.8, 0.46),
               (0.72, 0.41), (0.72, 0.88), (0.28, 0.88), (0.28, 0.41), (0.2, 0.46), (0.1, 0.3)]

    def inside(u, v):
        return polygon_inside(outline, u, v)

    return supersampled(size, inside, "#FF5C8A")


def gear_icon(size=128):
    """A gear with eight teeth and a hole."""

    def inside(u, v):
        dx, dy = u - 0.5, v - 0.5
        r = math.hypot(dx, dy)
        angle = math.atan2(dy, dx)
        tooth = 0.5 + 0.5 * math.cos(angle * 8)
        outer = 0.3 + 0.09 * min(1.0, max(0.0, (tooth - 0.35) * 3))
        return 0.12 < r < outer

    return supersampled(size, inside, "#7A8CA8")


def coin(size=96):
    fill, rim, shine = hex_rgba("#FFC83D"), hex_rgba("#E08A00"), hex_rgba("#FFE9A8")
    c, r = size / 2.0, size / 2.0 - 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) - r
        a = coverage(d)
        if a <= 0.0:
            return (0, 0, 0, 0)
        if d > -size * 0.1:
            colour = rim
        elif abs(x + 0.5 - c) < size * 0.06 and abs(y + 0.5 - c) < size * 0.22:
            colour = shine
        else:
            colour = fill
        return colour[:3] + (int(255 * a),)

    return size, size, pixel


def ribbon(w=520, h=120):
    """A banner with notched ends, in the rewards' gold."""
    fill, rim = hex_rgba("#FFC83D"), hex_rgba("#E08A00")
    notch = h * 0.35

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        ends = min(px, w - px)
        depth = notch * (1 - abs(py - h / 2.0) / (h / 2.0))
        if ends < depth or py < 4 or py > h - 4:
            return (0, 0, 0, 0)
        edge = ends - depth < 6 or py < 12 or py > h - 12
        colour = rim if edge else fill
        return colour[:3] + (255,)

    return w, h, pixel


def furniture_icon(size=128):
    sofa = dict(chairs())["03"]
    rows = render(sofa, size, margin=0.06)
    return size, size, lambda x, y: rows[y][x]


def main():
    pictures = {
        "room_button.png": round_button(),
        "room_icon_skin.png": shirt_icon(),
        "room_icon_furniture.png": furniture_icon(),
        "room_icon_setting.png": gear_icon(),
        "room_coin.png": coin(),
        "room_coin_bar.png": rounded(360, 112, 56, "#FFFFFF", 235, "#F2C9D6", 5),
        "room_bonus_ribbon.png": ribbon(),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(FOLDER, name), w, h, pixel)


if __name__ == "__main__":
    main()
