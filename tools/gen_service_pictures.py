#!/usr/bin/env python3
"""Generates the pictures of the platform services' panels (exit panel,
rating dialog, toasts, the no-video message) and the notification icons from
shapes, at the sizes the panels show them, so that rounded corners stay
round. White shapes are tinted by their images' colours. The modal windows
are opaque: they sit on a dimmed screen, through which a see-through panel
would show the scene as a ghost. Standard library
only; shares the PNG writer of tools/gen_flow_pictures.py.

    tools/gen_service_pictures.py       # writes into assets/pictures/services
"""
import math
import os

from gen_flow_pictures import ROOT, coverage, heart, hex_rgba, write_png


def rounded_box_distance(x, y, w, h, r):
    """Signed distance from pixel centre (x, y) to a w x h box with corner radius r (negative inside)."""
    px, py = abs(x + 0.5 - w / 2.0), abs(y + 0.5 - h / 2.0)
    qx, qy = px - (w / 2.0 - r), py - (h / 2.0 - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def rounded(w, h, radius, fill="#FFFFFF", fill_alpha=255, border=None, border_width=0):
    """A rounded rectangle, optionally with a border inside its edge."""
    inner = hex_rgba(fill, fill_alpha)
    edge = hex_rgba(border) if border else inner

    def pixel(x, y):
        d = rounded_box_distance(x, y, w, h, radius)
        a = coverage(d)
        if a <= 0.0:
            return (0, 0, 0, 0)
        if border and d > -border_width:
            t = coverage(-(d + border_width))  # 1 on the border ring, 0 inside it
            colour = tuple(int(edge[i] * t + inner[i] * (1 - t)) for i in range(3))
            alpha = edge[3] * t + inner[3] * (1 - t)
        else:
            colour, alpha = inner[:3], inner[3]
        return colour + (int(alpha * a),)

    return w, h, pixel


def circle(size, fill="#FFFFFF"):
    colour = hex_rgba(fill)
    c = size / 2.0

    def pixel(x, y):
        return colour[:3] + (int(255 * coverage(math.hypot(x + 0.5 - c, y + 0.5 - c) - c + 1)),)

    return size, size, pixel


def check_badge(size=96):
    """A white tick on a green disc: the header of a passed-level toast."""
    disc = hex_rgba("#4CD28A")
    c = size / 2.0
    a, b, e = (size * 0.28, size * 0.52), (size * 0.44, size * 0.68), (size * 0.74, size * 0.36)
    stroke = size * 0.07

    def segment(px, py, p, q):
        vx, vy = q[0] - p[0], q[1] - p[1]
        t = max(0.0, min(1.0, ((px - p[0]) * vx + (py - p[1]) * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - p[0] - t * vx, py - p[1] - t * vy)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        inside = coverage(math.hypot(px - c, py - c) - c + 1)
        tick = coverage(min(segment(px, py, a, b), segment(px, py, b, e)) - stroke)
        r, g, bl = (int(disc[i] * (1 - tick) + 255 * tick) for i in range(3))
        return (r, g, bl, int(255 * inside))

    return size, size, pixel


def notification_large(size=256):
    """The app's heart on a pink disc."""
    disc = hex_rgba("#FF5C8A")
    _, _, heart_pixel = heart(size=int(size * 0.62), colour="#FFFFFF")
    offset = int(size * 0.19)
    c = size / 2.0

    def pixel(x, y):
        inside = coverage(math.hypot(x + 0.5 - c, y + 0.5 - c) - c + 1)
        hx, hy = x - offset, y - offset
        h = heart_pixel(hx, hy)[3] / 255.0 if 0 <= hx < size * 0.62 and 0 <= hy < size * 0.62 else 0.0
        r, g, b = (int(disc[i] * (1 - h) + 255 * h) for i in range(3))
        return (r, g, b, int(255 * inside))

    return size, size, pixel


def main():
    folder = os.path.join(ROOT, "pictures", "services")
    pictures = {
        "service_panel.png": rounded(880, 700, 56, "#FFFFFF", 255, "#F2C9D6", 6),
        "service_tools.png": rounded(984, 172, 40, "#FFFFFF", 255, "#F2C9D6", 4),
        "service_button.png": rounded(360, 150, 75),
        "service_small_button.png": rounded(216, 140, 40),
        "service_field.png": rounded(236, 140, 24, "#FFFFFF", 255, "#F2C9D6", 4),
        "service_close.png": circle(120),
        "service_toast.png": rounded(760, 140, 70),
        "service_dialog.png": rounded(880, 620, 56, "#FFFFFF", 255, "#F2C9D6", 6),
        "service_bubble.png": rounded(720, 150, 75),
        "service_check.png": check_badge(),
        "icon_notification_small.png": heart(size=96, colour="#FFFFFF"),
        "icon_notification_large.png": notification_large(),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(folder, name), w, h, pixel)


if __name__ == "__main__":
    main()
