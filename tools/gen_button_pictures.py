#!/usr/bin/env python3
"""Generates the game's one button shape: a rounded pill (corner radius half
its height) with a slightly deeper lower edge, white so that each button's
image tints it, at every size a button shows it, so that its ends stay round.
A button of a new size gets its picture by adding the size here.
Standard library only; shares the helpers of the services' pictures.

    tools/gen_button_pictures.py        # writes into assets/pictures/buttons
"""
import os

from gen_flow_pictures import ROOT, coverage, write_png
from gen_service_pictures import rounded_box_distance

# Width x height of every button drawn with the pill (canvas units = pixels of the picture).
SIZES = [(84, 84), (200, 140), (320, 96), (560, 150), (600, 140), (620, 130), (620, 150), (930, 130), (940, 140),
         (970, 130), (980, 140)]


def pill(w, h):
    """White pill; its lower fifth is a shade darker, the lip of a pressable key."""
    radius = h / 2.0
    lip = h * 0.8

    def pixel(x, y):
        a = coverage(rounded_box_distance(x, y, w, h, radius))
        if a <= 0.0:
            return (0, 0, 0, 0)
        # The face: the same pill, shorter, over the lip.
        face = coverage(rounded_box_distance(x, y, w, lip, radius * 0.8 * 1.0))
        shade = int(255 - 34 * (1.0 - face))
        return (shade, shade, shade, int(255 * a))

    return w, h, pixel


def main():
    folder = os.path.join(ROOT, "pictures", "buttons")
    for w, h in SIZES:
        _, _, pixel = pill(w, h)
        write_png(os.path.join(folder, f"button_pill_{w}x{h}.png"), w, h, pixel)


if __name__ == "__main__":
    main()
