#!/usr/bin/env python3
"""Generates the pictures of the room's settings window from shapes: the
panel, the round switch buttons and their icons (a vibrating phone, a
speaker, the slash laid over an icon that is off), and the more-games icon.
White shapes are tinted by their images' colours. Standard library only;
shares the helpers of tools/gen_flow_pictures.py and
tools/gen_service_pictures.py.

    tools/gen_setting_pictures.py       # writes into assets/pictures/room
"""
import math
import os

from gen_flow_pictures import ROOT, coverage, hex_rgba, write_png
from gen_service_pictures import circle, rounded, rounded_box_distance


def segment_distance(px, py, a, b):
    vx, vy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((px - a[0]) * vx + (py - a[1]) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - a[0] - t * vx, py - a[1] - t * vy)


def shape(size, distance, colour="#FFFFFF"):
    """A picture of one colour whose alpha follows a signed distance function (pixels, negative inside)."""
    rgba = hex_rgba(colour)

    def pixel(x, y):
        return rgba[:3] + (int(255 * coverage(distance(x + 0.5, y + 0.5))),)

    return size, size, pixel


def haptic_icon(size=140):
    """A phone with two vibration marks on each side."""
    s = size / 140.0
    w, h, r, wall = 56 * s, 96 * s, 12 * s, 9 * s

    def distance(px, py):
        body = rounded_box_distance(px - (size - w) / 2 - 0.5, py - (size - h) / 2 - 0.5, w, h, r)
        ring = abs(body + wall / 2) - wall / 2
        button = math.hypot(px - size / 2, py - (size + h) / 2 + 13 * s) - 5 * s
        marks = []
        for side in (-1, 1):
            for k, (reach, half) in enumerate(((40 * s, 16 * s), (56 * s, 24 * s))):
                x = size / 2 + side * reach
                marks.append(segment_distance(px, py, (x, size / 2 - half), (x, size / 2 + half)) - 4.5 * s)
        return min([ring, button] + marks)

    return shape(size, distance)


def sound_icon(size=140):
    """A speaker with two sound waves."""
    s = size / 140.0
    cx, cy = 50 * s, size / 2

    def in_speaker(px, py):
        box = max(abs(px - (cx - 14 * s)) - 12 * s, abs(py - cy) - 14 * s)
        # The cone: between x = cx - 6 and cx + 16, widening from 14 to 34.
        t = (px - (cx - 6 * s)) / (22 * s)
        half = 14 * s + 20 * s * max(0.0, min(1.0, t))
        cone = max(abs(py - cy) - half, (cx - 6 * s) - px, px - (cx + 16 * s))
        return min(box, cone)

    def distance(px, py):
        d = in_speaker(px, py)
        angle = math.atan2(py - cy, px - (cx + 12 * s))
        for radius in (30 * s, 50 * s):
            arc = abs(math.hypot(px - (cx + 12 * s), py - cy) - radius) - 5 * s
            if abs(angle) > 0.85:
                arc = max(arc, 5 * s)
            d = min(d, arc)
        return d

    return shape(size, distance)


def off_slash(size=160):
    """A dark bar from the top left to the bottom right with a white rim, laid over an icon that is off."""
    red, white = hex_rgba("#3A2E39"), hex_rgba("#FFFFFF")
    a, b = (size * 0.18, size * 0.18), (size * 0.82, size * 0.82)

    def pixel(x, y):
        d = segment_distance(x + 0.5, y + 0.5, a, b)
        outer = coverage(d - size * 0.075)
        inner = coverage(d - size * 0.045)
        colour = tuple(int(red[i] * inner + white[i] * (1 - inner)) for i in range(3))
        return colour + (int(255 * outer),)

    return size, size, pixel


def more_games_icon(size=120):
    """Four rounded tiles, the publisher's shelf of games."""
    tile, gap, r = size * 0.38, size * 0.1, size * 0.09
    origin = (size - 2 * tile - gap) / 2

    def distance(px, py):
        d = 1e9
        for i in range(2):
            for j in range(2):
                x0, y0 = origin + i * (tile + gap), origin + j * (tile + gap)
                d = min(d, rounded_box_distance(px - 0.5 - x0, py - 0.5 - y0, tile, tile, r))
        return d

    return shape(size, distance)


def main():
    folder = os.path.join(ROOT, "pictures", "room")
    os.makedirs(folder, exist_ok=True)
    pictures = {
        "setting_panel.png": rounded(880, 980, 56, "#FFFFFF", 255, "#F2C9D6", 6),
        "setting_toggle.png": circle(220),
        "setting_link.png": rounded(340, 120, 60),
        "icon_haptic.png": haptic_icon(),
        "icon_sound.png": sound_icon(),
        "icon_off_slash.png": off_slash(),
        "icon_more_games.png": more_games_icon(),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(folder, name), w, h, pixel)


if __name__ == "__main__":
    main()
