#!/usr/bin/env python3
"""Generates the pictures of the three errand mini-games (the vending
machine's cans, the speech balloon, the phone's lock screen) from shapes.
Standard library only.

    tools/gen_errand_pictures.py        # writes into assets/pictures/errands
"""
import math
from tool_output import writing  # noqa: E402
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "pictures", "errands")

CANS = {
    "blue": "#3D7BF0",
    "red": "#E8413C",
    "green": "#3DBE5A",
    "orange": "#FF9A2E",
}


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), with y = 0 at the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(int(max(0, min(255, c))) for c in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "wb") as f:
        f.write(png)


def coverage(distance):
    return max(0.0, min(1.0, 0.5 - distance))


def rounded_box(x, y, cx, cy, hw, hh, r):
    dx = max(abs(x - cx) - (hw - r), 0.0)
    dy = max(abs(y - cy) - (hh - r), 0.0)
    return math.hypot(dx, dy) - r


def can_label(colour, width=128, height=256):
    """The wrap of a can: its colour, shaded at the edges, a white band with a drop in the middle."""
    base = hex_rgb(colour)

    def pixel(x, y):
        u = (x + 0.5) / width
        shade = 0.78 + 0.22 * math.sin(u * math.pi)
        r, g, b = (c * shade for c in base)
        v = (y + 0.5) / height
        if 0.36 < v < 0.64:
            r, g, b = 250, 250, 250
            # the drop: a circle with a point on top, in the can's colour
            cx, cy = width / 2.0, height * 0.52
            d = math.hypot(x - cx, y - cy) - width * 0.16
            tip = (y < cy) and abs(x - cx) < (y - (cy - width * 0.34)) * 0.55
            a = max(coverage(d), 1.0 if tip else 0.0)
            r, g, b = (250 * (1 - a) + base[0] * a, 250 * (1 - a) + base[1] * a, 250 * (1 - a) + base[2] * a)
        if v < 0.06 or v > 0.94:
            r, g, b = 205, 208, 214  # the metal rims
        return (r, g, b, 255)

    return width, height, pixel


def can_icon(colour, width=96, height=160):
    """A can seen from the front, for the machine's buttons and the balloon."""
    base = hex_rgb(colour)

    def pixel(x, y):
        body = rounded_box(x, y, width / 2, height / 2, width * 0.36, height * 0.44, width * 0.1)
        a = coverage(body)
        if a <= 0.0:
            return (0, 0, 0, 0)
        u = (x - width * 0.14) / (width * 0.72)
        shade = 0.75 + 0.25 * math.sin(max(0.0, min(1.0, u)) * math.pi)
        r, g, b = (c * shade for c in base)
        v = y / height
        if v < 0.14 or v > 0.88:
            r, g, b = 200, 204, 212
        elif 0.40 < v < 0.62:
            r, g, b = 250, 250, 250
            d = math.hypot(x - width / 2, y - height * 0.52) - width * 0.12
            k = coverage(d)
            r, g, b = (250 * (1 - k) + base[0] * k, 250 * (1 - k) + base[1] * k, 250 * (1 - k) + base[2] * k)
        return (r, g, b, 255 * a)

    return width, height, pixel


def balloon(width=256, height=200):
    """A white speech balloon whose tail points down to the left."""
    def pixel(x, y):
        d = rounded_box(x, y, width / 2, height * 0.42, width * 0.48, height * 0.38, 40)
        # the tail: a triangle below the box, towards the left
        tx, ty = x - width * 0.22, y - height * 0.78
        tail = 1.0 if (0 <= ty <= height * 0.2 and 0 <= tx <= (height * 0.2 - ty) * 1.2) else 0.0
        a = max(coverage(d), tail)
        edge = max(coverage(d + 5), tail)
        grey = 255 if edge >= 1.0 else 225
        return (grey, grey - 10 * (grey < 255), grey, 255 * a)

    return width, height, pixel


def disc(size, ring=0.0, colour="#FFFFFF"):
    """A white disc (ring > 0: only a ring that thick, in pixels), for the phone's keys and dots."""
    rgb = hex_rgb(colour)
    centre = (size - 1) / 2.0
    radius = size / 2.0 - 1.0

    def pixel(x, y):
        d = math.hypot(x - centre, y - centre) - radius
        a = coverage(d)
        if ring > 0.0:
            a = min(a, 1.0 - coverage(d + ring))
        return rgb + (255 * a,)

    return size, size, pixel


def main():
    for name, colour in CANS.items():
        write_png(os.path.join(OUT, "can_%s.png" % name), *can_label(colour))
        write_png(os.path.join(OUT, "can_%s_icon.png" % name), *can_icon(colour))
    write_png(os.path.join(OUT, "speech_balloon.png"), *balloon())
    write_png(os.path.join(OUT, "key_circle.png"), *disc(160))
    write_png(os.path.join(OUT, "dot_on.png"), *disc(64))
    write_png(os.path.join(OUT, "dot_off.png"), *disc(64, ring=6.0))


if __name__ == "__main__":
    main()
