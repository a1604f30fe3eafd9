#!/usr/bin/env python3
"""Generates the pictures of the game's flow scenes (loading icon, heart, broken heart)
from shapes, so they can be regenerated and restyled in one place. Standard
library only. (The sounds come from tools/gen_sounds.py.)

    tools/gen_flow_pictures.py          # writes into assets/pictures
"""
import math
from tool_output import writing  # noqa: E402
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def hex_rgba(text, alpha=255):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4)) + (alpha,)


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), with y = 0 at the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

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
    """Anti-aliased edge: 1 inside, 0 outside, a one-pixel ramp between."""
    return max(0.0, min(1.0, 0.5 - distance))


def loading_icon(size=128):
    """A ring of eight dots, brightest at the top, fading clockwise, so the spin shows."""
    accent = hex_rgba("#FF5C8A")
    centre = (size - 1) / 2.0
    radius, dot = size * 0.36, size * 0.09

    def pixel(x, y):
        alpha = 0.0
        for i in range(8):
            angle = math.pi / 2 - i * math.pi / 4
            cx, cy = centre + radius * math.cos(angle), centre - radius * math.sin(angle)
            d = math.hypot(x - cx, y - cy) - dot * (1.0 - i * 0.06)
            alpha = max(alpha, coverage(d) * (1.0 - i * 0.11))
        return accent[:3] + (int(255 * alpha),)

    return size, size, pixel


def heart(size=256, colour="#FF5C8A"):
    """The classic implicit heart (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, anti-aliased by supersampling."""
    fill = hex_rgba(colour)

    def inside(u, v):
        x, y = u * 1.3, -v * 1.3 + 0.15
        return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0

    def pixel(px, py):
        hits = 0
        for sx in range(4):
            for sy in range(4):
                u = (px + (sx + 0.5) / 4) / size * 2 - 1
                v = (py + (sy + 0.5) / 4) / size * 2 - 1
                hits += inside(u, v)
        return fill[:3] + (int(255 * hits / 16),)

    return size, size, pixel


def broken_heart(size=256, colour="#FF5C8A"):
    """The heart split down a zig-zag crack, its halves pushed apart and tipped outwards: a lost level's mark."""
    fill = hex_rgba(colour)
    gap, tilt = 0.07, math.radians(9)

    def crack(y):
        # A zig-zag of four teeth from the top notch down to the point.
        t = (y + 1.0) * 2.0
        return 0.11 * (abs((t % 1.0) - 0.5) * 4 - 1)

    def inside_heart(x, y):
        x, y = x * 1.3, -y * 1.3 + 0.15
        return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0

    def inside(u, v):
        for side in (-1, 1):
            # Undo the half's tip about the point of the heart (0, 0.85) and its push outwards.
            a = -side * tilt
            px, py = u - side * gap, v - 0.85
            x = px * math.cos(a) - py * math.sin(a)
            y = px * math.sin(a) + py * math.cos(a) + 0.85
            if (x - crack(y)) * side > 0.02 and inside_heart(x, y):
                return True
        return False

    def pixel(px, py):
        hits = 0
        for sx in range(4):
            for sy in range(4):
                u = (px + (sx + 0.5) / 4) / size * 2.2 - 1.1
                v = (py + (sy + 0.5) / 4) / size * 2.2 - 1.1
                hits += inside(u, v)
        return fill[:3] + (int(255 * hits / 16),)

    return size, size, pixel


def main():
    pictures = os.path.join(ROOT, "pictures")
    for name, (w, h, pixel) in {"loading_icon.png": loading_icon(), "heart.png": heart(),
                                  "heart_broken.png": broken_heart()}.items():
        write_png(os.path.join(pictures, name), w, h, pixel)


if __name__ == "__main__":
    main()
