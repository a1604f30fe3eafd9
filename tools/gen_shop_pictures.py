#!/usr/bin/env python3
"""Generates the pictures of the room's shop panels: the panel body, the
cell layers (white backing, video backing, grey "not sold here" veil, the
selected / selectable / for-sale overlays), the coin of the price tag, the
page and category tabs, the close button and the badge. Every picture is
drawn at the size the panels show it (1080 x 1920 reference), so corners
stay round. The overlays are full-cell pictures, so a cell's layers line up
by construction. Standard library only; shares the PNG writer of
tools/gen_flow_pictures.py and the shapes of tools/gen_service_pictures.py.

    tools/gen_shop_pictures.py          # writes into assets/pictures/shop
"""
import math
import os

from gen_flow_pictures import ROOT, coverage, hex_rgba, write_png
from gen_service_pictures import rounded_box_distance

CELL_W, CELL_H = 184, 250
PILL = (18, 188, CELL_W - 18, 236)  # left, top, right, bottom of the bottom pill


def box(left, top, right, bottom, radius):
    """Signed distance to a rounded box given by its edges."""
    w, h = right - left, bottom - top

    def sd(x, y):
        return rounded_box_distance(x - left, y - top, w, h, radius)

    return sd


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r


def segment(p, q, half_width):
    def sd(x, y):
        px, py = x + 0.5, y + 0.5
        vx, vy = q[0] - p[0], q[1] - p[1]
        t = max(0.0, min(1.0, ((px - p[0]) * vx + (py - p[1]) * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - p[0] - t * vx, py - p[1] - t * vy) - half_width

    return sd


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def ring(shape, width):
    """The band of `width` just inside a shape's edge."""
    return lambda x, y: max(shape(x, y), -(shape(x, y) + width))


def triangle(a, b, c):
    def sd(x, y):
        px, py = x + 0.5, y + 0.5
        edges = [(a, b), (b, c), (c, a)]
        dist = min(segment(p, q, 0.0)(x, y) for p, q in edges)
        sign = [(q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0]) for p, q in edges]
        inside = all(s >= 0 for s in sign) or all(s <= 0 for s in sign)
        return -dist if inside else dist

    return sd


def vertical(top_colour, bottom_colour, height, alpha=255):
    """A fill that runs from one colour at the top to another at the bottom."""
    a, b = hex_rgba(top_colour, alpha), hex_rgba(bottom_colour, alpha)

    def fill(x, y):
        t = max(0.0, min(1.0, y / float(height - 1)))
        return tuple(int(a[i] * (1 - t) + b[i] * t) for i in range(4))

    return fill


def solid(colour, alpha=255):
    rgba = hex_rgba(colour, alpha)
    return lambda x, y: rgba


def paint(w, h, layers):
    """Layers of (shape, fill), back to front, composited over transparency."""

    def pixel(x, y):
        r = g = b = a = 0.0
        for shape, fill in layers:
            cover = coverage(shape(x, y))
            if cover <= 0.0:
                continue
            fr, fg, fb, fa = fill(x, y)
            sa = fa / 255.0 * cover
            out = sa + a * (1 - sa)
            if out <= 0.0:
                continue
            r = (fr * sa + r * a * (1 - sa)) / out
            g = (fg * sa + g * a * (1 - sa)) / out
            b = (fb * sa + b * a * (1 - sa)) / out
            a = out
        return (int(r), int(g), int(b), int(a * 255))

    return w, h, pixel


def padlock(cx, cy, size):
    """A padlock's body and shackle, centred on (cx, cy)."""
    body = box(cx - size * 0.5, cy - size * 0.1, cx + size * 0.5, cy + size * 0.55, size * 0.14)
    shackle = ring(disc(cx, cy - size * 0.1, size * 0.32), size * 0.12)
    upper = lambda x, y: max(shackle(x, y), (y + 0.5) - (cy - size * 0.05))
    return union(body, upper), disc(cx, cy + size * 0.2, size * 0.09)


def cell_white():
    outline = box(0, 0, CELL_W, CELL_H, 28)
    return paint(CELL_W, CELL_H, [(outline, solid("#F2C9D6")),
                                  (box(4, 4, CELL_W - 4, CELL_H - 4, 24), vertical("#FFFFFF", "#FFF1F5", CELL_H))])


def cell_video():
    """The warm backing of a video offer, with a play badge where a price would be."""
    outline = box(0, 0, CELL_W, CELL_H, 28)
    left, top, right, bottom = PILL
    cy = (top + bottom) / 2.0
    play = triangle((CELL_W / 2 - 12, cy - 15), (CELL_W / 2 - 12, cy + 15), (CELL_W / 2 + 16, cy))
    return paint(CELL_W, CELL_H, [(outline, solid("#FFB36B")),
                                  (box(4, 4, CELL_W - 4, CELL_H - 4, 24), vertical("#FFF4C9", "#FFD27A", CELL_H)),
                                  (box(left, top, right, bottom, 24), solid("#5CC8FF")),
                                  (ring(box(left, top, right, bottom, 24), 3), solid("#2F9BD6")),
                                  (play, solid("#FFFFFF"))])


def cell_grey():
    """A veil over the whole cell with a padlock: not sold here."""
    left, top, right, bottom = PILL
    lock, keyhole = padlock(CELL_W / 2, (top + bottom) / 2.0 - 4, 34)
    return paint(CELL_W, CELL_H, [(box(0, 0, CELL_W, CELL_H, 28), solid("#7D7682", 165)),
                                  (box(left, top, right, bottom, 24), solid("#4A4350", 230)),
                                  (lock, solid("#FFFFFF")),
                                  (keyhole, solid("#4A4350"))])


def cell_selected():
    """The worn or chosen item: a green frame, a tick and a green pill."""
    left, top, right, bottom = PILL
    frame = ring(box(0, 0, CELL_W, CELL_H, 28), 7)
    cx, cy = CELL_W - 30, 30
    tick = union(segment((cx - 11, cy), (cx - 3, cy + 8), 3.5), segment((cx - 3, cy + 8), (cx + 12, cy - 8), 3.5))
    return paint(CELL_W, CELL_H, [(frame, solid("#4CD28A")),
                                  (box(left, top, right, bottom, 24), solid("#4CD28A")),
                                  (disc(cx, cy, 20), solid("#4CD28A")),
                                  (tick, solid("#FFFFFF"))])


def cell_selectable():
    left, top, right, bottom = PILL
    return paint(CELL_W, CELL_H, [(box(left, top, right, bottom, 24), solid("#FF5C8A"))])


def cell_buying():
    """For coins: a dark price pill (white and red prices both read on it) and a padlock in the corner."""
    left, top, right, bottom = PILL
    lock, keyhole = padlock(30, 28, 26)
    return paint(CELL_W, CELL_H, [(box(left, top, right, bottom, 24), solid("#E08A00")),
                                  (box(left + 3, top + 3, right - 3, bottom - 3, 21), solid("#4A3346")),
                                  (disc(30, 32, 24), solid("#4A3346", 220)),
                                  (lock, solid("#FFC83D")),
                                  (keyhole, solid("#4A3346"))])


def coin(size=44):
    c = size / 2.0
    return paint(size, size, [(disc(c, c, c - 0.5), solid("#E08A00")),
                              (disc(c, c, c - 4), solid("#FFC83D")),
                              (ring(disc(c, c, c - 10), 3), solid("#E08A00"))])


def panel(w=1080, h=1140):
    """The panel body: rounded top corners; it runs 300 units below the canvas, so that on a screen
    taller than 9:16 it still reaches the bottom edge."""
    outline = box(0, 0, w, h + 80, 56)
    return paint(w, h, [(outline, solid("#F2C9D6")),
                        (box(6, 6, w - 6, h + 80, 50), vertical("#FFFFFF", "#FFF6E9", h))])


def tab(w, h):
    outline = box(0, 0, w, h, 36)
    return paint(w, h, [(outline, solid("#F2C9D6")), (box(4, 4, w - 4, h - 4, 32), solid("#FFFFFF"))])


def coin_bar(w=320, h=112):
    """The coins held, shown above the panel: the room's coin display is hidden while a panel is open."""
    outline = box(0, 0, w, h, h / 2.0)
    return paint(w, h, [(outline, solid("#F2C9D6")), (box(5, 5, w - 5, h - 5, h / 2.0 - 5), solid("#FFFFFF"))])


def close_button(size=120):
    c = size / 2.0
    cross = union(segment((c - 20, c - 20), (c + 20, c + 20), 6), segment((c - 20, c + 20), (c + 20, c - 20), 6))
    return paint(size, size, [(disc(c, c, c - 0.5), solid("#FFFFFF")),
                              (disc(c, c, c - 6), solid("#FF5C8A")),
                              (cross, solid("#FFFFFF"))])


def badge(size=56):
    """Something here can be bought now: a red dot with a white rim and a mark."""
    c = size / 2.0
    mark = union(segment((c, c - 13), (c, c + 3), 4), disc(c, c + 12, 4.5))
    return paint(size, size, [(disc(c, c, c - 0.5), solid("#FFFFFF")),
                              (disc(c, c, c - 4), solid("#FF3B30")),
                              (mark, solid("#FFFFFF"))])


def main():
    folder = os.path.join(ROOT, "pictures", "shop")
    pictures = {
        "shop_panel.png": panel(),
        "shop_cell_white.png": cell_white(),
        "shop_cell_video.png": cell_video(),
        "shop_cell_grey.png": cell_grey(),
        "shop_cell_selected.png": cell_selected(),
        "shop_cell_selectable.png": cell_selectable(),
        "shop_cell_buying.png": cell_buying(),
        "shop_coin.png": coin(),
        "shop_coin_large.png": coin(80),
        "shop_coin_bar.png": coin_bar(),
        "shop_page_tab.png": tab(300, 140),
        "shop_category_tab.png": tab(184, 140),
        "shop_close.png": close_button(),
        "shop_badge.png": badge(),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(folder, name), w, h, pixel)


if __name__ == "__main__":
    main()
