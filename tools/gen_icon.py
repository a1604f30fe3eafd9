#!/usr/bin/env python3
"""Draws the game's icon: a white heart on a rounded pink square with two gold
sparkles. The desktop entry, the installed package and the window's title bar
all show it. Standard library only.

    tools/gen_icon.py            # writes assets/pictures/velmora_icon.png
    tools/gen_icon.py --quiet    # the same, printing nothing
"""
import math
import os
import sys

from tool_output import writing  # noqa: E402,F401  (takes --quiet off the command line)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_flow_pictures import ROOT, coverage, hex_rgba, write_png  # noqa: E402
from gen_service_pictures import rounded_box_distance  # noqa: E402

SIZE = 256


def blend(under, over, alpha):
    return tuple(int(under[i] * (1 - alpha) + over[i] * alpha) for i in range(3))


def icon(size=SIZE):
    top, bottom = hex_rgba("#FF8FB0"), hex_rgba("#FF5C8A")
    white, gold = hex_rgba("#FFFFFF"), hex_rgba("#FFC83D")
    sparkles = [(0.79, 0.22, 0.08), (0.2, 0.76, 0.055)]  # centre (as a share of the size) and half length

    def in_heart(u, v):
        x, y = u * 2.05, -v * 2.05 + 0.3
        return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0

    def sparkle_distance(x, y, cx, cy, half):
        # A four-pointed star: small where |dx| * |dy| is small near the axes.
        dx, dy = abs(x - cx) / half, abs(y - cy) / half
        return (math.sqrt(dx) + math.sqrt(dy) - 1.0) * half

    def pixel(px, py):
        shape = coverage(rounded_box_distance(px, py, size, size, size * 0.22))
        if shape <= 0.0:
            return (0, 0, 0, 0)
        colour = blend(top, bottom, py / (size - 1))
        hits = 0
        for sx in range(4):
            for sy in range(4):
                hits += in_heart((px + (sx + 0.5) / 4) / size * 2 - 1, (py + (sy + 0.5) / 4) / size * 2 - 1 + 0.04)
        colour = blend(colour, white, hits / 16)
        for cx, cy, half in sparkles:
            colour = blend(colour, gold, coverage(sparkle_distance(px + 0.5, py + 0.5, cx * size, cy * size, half * size)))
        return colour + (int(255 * shape),)

    return size, size, pixel


def main():
    width, height, pixel = icon()
    write_png(os.path.join(ROOT, "pictures", "velmora_icon.png"), width, height, pixel)


if __name__ == "__main__":
    main()
