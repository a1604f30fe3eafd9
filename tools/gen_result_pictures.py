#!/usr/bin/env python3
"""Generates the pictures of the level interface (the result and game-over
panels, its buttons, the coin, the claim's bill, the video mark and the
multiplier arrow) from shapes, at the sizes the interface shows them, so that
rounded corners stay round. White shapes are tinted by their images'
colours. Standard library only; shares the helpers of the services' pictures.

    tools/gen_result_pictures.py        # writes into assets/pictures/result
"""
import math
import os

from gen_flow_pictures import ROOT, coverage, hex_rgba, write_png
from gen_service_pictures import circle, rounded, rounded_box_distance


def coin(size=96):
    """A gold coin: rim, face and an inner ring."""
    rim, face = hex_rgba("#E08A00"), hex_rgba("#FFC83D")
    c = size / 2.0

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        outer = coverage(d - c + 1)
        if outer <= 0.0:
            return (0, 0, 0, 0)
        on_face = coverage(d - c * 0.8)
        ring = coverage(abs(d - c * 0.55) - size * 0.035)
        colour = [rim[i] * (1 - on_face) + face[i] * on_face for i in range(3)]
        colour = [colour[i] * (1 - ring) + rim[i] * ring for i in range(3)]
        return tuple(int(v) for v in colour) + (int(255 * outer),)

    return size, size, pixel


def bill(w=110, h=64):
    """A green bank note with a pale oval in its middle."""
    paper, mark = hex_rgba("#4CD28A"), hex_rgba("#DDF7E8")
    edge = hex_rgba("#2E9E62")

    def pixel(x, y):
        d = rounded_box_distance(x, y, w, h, 10)
        a = coverage(d)
        if a <= 0.0:
            return (0, 0, 0, 0)
        border = coverage(-(d + 4))  # 1 on the edge ring
        u, v = (x + 0.5 - w / 2.0) / (w * 0.22), (y + 0.5 - h / 2.0) / (h * 0.3)
        oval = coverage((math.hypot(u, v) - 1.0) * w * 0.22)
        colour = [paper[i] * (1 - border) + edge[i] * border for i in range(3)]
        colour = [colour[i] * (1 - oval) + mark[i] * oval for i in range(3)]
        return tuple(int(v) for v in colour) + (int(255 * a),)

    return w, h, pixel


def movie(size=72):
    """The video mark: a white rounded screen with a play triangle cut out."""
    def pixel(x, y):
        a = coverage(rounded_box_distance(x, y, size, size * 0.78, size * 0.16) if y < size * 0.78 else 1.0)
        if a <= 0.0:
            return (0, 0, 0, 0)
        px, py = x + 0.5 - size * 0.5, y + 0.5 - size * 0.39
        # A play triangle pointing right, about a third of the mark.
        s = size * 0.2
        inside = max(-px - s * 0.6, px - s * 0.9 + abs(py) * 1.5 - s * 0.2, abs(py) - s)
        hole = coverage(inside)
        return (255, 255, 255, int(255 * a * (1 - hole)))

    return size, size, pixel


def arrow(w=48, h=72):
    """The multiplier pointer: a short stem ending in a downward tip, standing on the bar's top edge."""
    colour = hex_rgba("#3A2E39")

    def pixel(x, y):
        px, py = x + 0.5 - w / 2.0, y + 0.5
        top = h * 0.45  # the tip's wide end; its point is the picture's bottom edge
        tip = max(abs(px) - (h - py) * (w / 2.0) / (h - top), top - py, py - h) if py > top else 1.0
        stem = max(abs(px) - w * 0.18, -py, py - top - 2)
        a = coverage(min(tip, stem))
        return colour[:3] + (int(255 * a),)

    return w, h, pixel


def segment_distance(px, py, ax, ay, bx, by):
    """Distance from a point to the segment a-b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def back(size=80):
    """A white arrow pointing left (back), drawn as three strokes with round ends."""
    half = size * 0.07

    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        strokes = ((0.22, 0.5, 0.8, 0.5), (0.22, 0.5, 0.48, 0.24), (0.22, 0.5, 0.48, 0.76))
        d = min(segment_distance(px, py, *s) for s in strokes) * size - half
        return (255, 255, 255, int(255 * coverage(d)))

    return size, size, pixel


def house(size=64):
    """The room button's mark: a white house with a door cut out."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2.0, y + 0.5
        # Roof: a triangle from the top to 45% of the height, a little wider than the walls.
        roof = max(abs(px) - (py - size * 0.06) * 1.05, py - size * 0.47, size * 0.06 - py)
        walls = max(abs(px) - size * 0.32, py - size * 0.94, size * 0.4 - py)
        door = max(abs(px) - size * 0.1, py - size * 0.95, size * 0.64 - py)
        a = coverage(max(min(roof, walls), -door))
        return (255, 255, 255, int(255 * a))

    return size, size, pixel


def main():
    folder = os.path.join(ROOT, "pictures", "result")
    pictures = {
        "result_panel.png": rounded(984, 1490, 56, "#FFFFFF", 245, "#F2C9D6", 6),
        "result_gameover_panel.png": rounded(900, 560, 56, "#FFFFFF", 255, "#F2C9D6", 6),
        "result_button.png": rounded(620, 160, 80),
        "result_boost_button.png": rounded(560, 140, 70),
        "result_next_button.png": rounded(400, 140, 70),
        "result_level_button.png": rounded(300, 140, 40),
        "result_pill.png": rounded(300, 96, 48),
        "result_coin.png": coin(),
        "result_bill.png": bill(),
        "result_movie.png": movie(),
        "result_arrow.png": arrow(),
        "result_dot.png": circle(40),
        "result_house.png": house(),
        "result_back.png": back(),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(folder, name), w, h, pixel)


if __name__ == "__main__":
    main()
