#!/usr/bin/env python3
"""Draws every skin's portrait (gaugeFill, 256 x 256) and face icon (128 x 128)
from the skin's own model, so that the pictures always match what the player
sees in 3D: the skin table (assets/tables/SkinMasterPack.json) names each
skin's prefab, whose SkinPalette gives its colours and whose overrides name
its hair and clothes parts.

    python3 tools/gen_skin_pictures.py [--assets DIR]

Writes assets/pictures/skins/NAME_portrait.png and NAME_icon.png. The output
is the same on every run. Standard library only (PNG writing is shared with
tools/gen_flow_pictures.py).
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_flow_pictures import write_png  # noqa: E402

# The placeholder colours the body and its parts are authored in.
PLACEHOLDERS = {"skin": "#F6CDB0", "top": "#FFFFFF", "bottom": "#4A5C8A", "shoes": "#2E2630",
                "hair": "#6B4226", "accent": "#E04F7A", "outer": "#C9D6E8", "skirt": "#B8A0D8"}
EYES, BROWS, MOUTH, LIPS, BLUSH = "#3A2E39", "#5A3A2A", "#B5485A", "#E8587A", "#FF9EB5"


def rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


# ---------------------------------------------------------------- shapes as signed distances (< 0 inside)

def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry):
    def d(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(u, v)
        return (k - 1.0) * min(rx, ry)
    return d, (cx - rx, cy - ry, cx + rx, cy + ry)


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d, (x0, y0, x1, y1)


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - r
    return d, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r)


def polygon(*points):
    def d(x, y):
        best, inside = 1e9, False
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - x0 - dx * t, y - y0 - dy * t))
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * dx / dy:
                inside = not inside
        return -best if inside else best
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return d, (min(xs), min(ys), max(xs), max(ys))


def ring(cx, cy, r, width, below=None):
    """An arc of a circle; `below` keeps only the part under that y (a smile)."""
    def d(x, y):
        k = abs(math.hypot(x - cx, y - cy) - r) - width
        return k if below is None else max(k, below - y)
    return d, (cx - r - width, cy - r - width, cx + r + width, cy + r + width)


def clip(shape, other):
    """`shape` where `other` also is."""
    (d0, b0), (d1, _) = shape, other
    return (lambda x, y: max(d0(x, y), d1(x, y))), b0


def below(shape, y_line):
    d0, b = shape
    return (lambda x, y: max(d0(x, y), y_line - y)), b


def above(shape, y_line):
    d0, b = shape
    return (lambda x, y: max(d0(x, y), y - y_line)), b


# ---------------------------------------------------------------- a skin as read from its files

class Look:
    def __init__(self, assets, name, prefab):
        self.name = name
        self.girl = name.startswith("girl")
        node = load_prefab(assets, prefab)
        colours = dict(PLACEHOLDERS)
        for component in node.get("components", []):
            if component.get("type") == "SkinPalette":
                swaps = {s["from"].upper(): s["to"] for s in component.get("swaps", [])}
                colours = {k: swaps.get(v.upper(), v) for k, v in PLACEHOLDERS.items()}
        self.colour = {k: rgb(v) for k, v in colours.items()}
        self.parts = [child["prefab"] for o in node.get("overrides", []) for child in o.get("children", [])
                      if "prefab" in child]
        self.hair = next((p for p in self.parts if p.startswith("Hair")), "HairShort")

    def has(self, part):
        return part in self.parts


def load_prefab(assets, name):
    for folder, _, files in os.walk(os.path.join(assets, "prefabs")):
        if name + ".json" in files:
            with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
                return json.load(f)
    raise SystemExit("no prefab named '%s'" % name)


# ---------------------------------------------------------------- the portrait, drawn back to front

def layers(look):
    c = look.colour
    hair, skin, top, outer, accent = c["hair"], c["skin"], c["top"], c["outer"], c["accent"]
    backdrop = rgb("#FFE0EA") if look.girl else rgb("#D6EEFF")
    medal = circle(128, 128, 124)
    out = [(medal, rgb("#F2C9D6"), 1.0), (circle(128, 128, 118), backdrop, 1.0)]
    inside = circle(128, 128, 118)

    def add(shape, colour, alpha=1.0):
        out.append((clip(shape, inside), colour, alpha))

    # hair behind the head
    style = look.hair
    if style == "HairLong":
        add(box(64, 96, 192, 250, 40), hair)
    elif style == "HairBob":
        add(ellipse(128, 122, 76, 72), hair)
    elif style == "HairCurly":
        for x, y in ((70, 110), (186, 110), (78, 150), (178, 150), (128, 70)):
            add(circle(x, y, 30), hair)
    elif style == "HairTwinTails":
        for side in (-1, 1):
            add(capsule(128 + side * 66, 112, 128 + side * 80, 196, 17), hair)
    elif style == "HairPonytail":
        add(capsule(182, 96, 196, 176, 15), hair)
    elif style == "HairBun":
        add(circle(128, 44, 27), hair)
    # body: shoulders, neck
    shoulders = box(44, 186, 212, 300, 44)
    add(shoulders, top)
    if look.has("ClothJacket") or look.has("ClothVest"):
        add(box(44, 186, 212, 300, 44), outer)
        add(polygon((112, 190), (144, 190), (128, 246)), top)
    if look.has("ClothHood"):
        add(ellipse(128, 190, 56, 16), outer)
    if look.has("ClothStripes"):
        for y in (212, 234):
            add(clip(box(30, y, 226, y + 9), shoulders), accent)
    if look.has("ClothSailorCollar"):
        add(polygon((84, 190), (172, 190), (128, 236)), accent)
    add(box(113, 148, 143, 198, 10), skin)
    if look.has("ClothTie"):
        add(polygon((122, 194), (134, 194), (138, 240), (128, 252), (118, 240)), accent)
    if look.has("ClothScarf"):
        add(box(98, 184, 158, 202, 9), accent)
    # head and ears
    add(ellipse(68, 116, 10, 15), skin)
    add(ellipse(188, 116, 10, 15), skin)
    add(circle(128, 110, 60), skin)
    # hair over the head
    if style == "HairBuzz":
        add(above(circle(128, 108, 63), 80), hair)
    elif style != "HairCurly":
        add(above(circle(128, 108, 64), 88), hair)
        add(ellipse(128, 90, 50, 12), hair)
    if style == "HairCurly":
        for x, y in ((88, 66), (128, 54), (168, 66), (72, 90), (184, 90), (108, 74), (150, 74)):
            add(circle(x, y, 22), hair)
    if style == "HairQuiff":
        add(ellipse(118, 56, 44, 22), hair)
    if style == "HairSidePart":
        add(ellipse(112, 86, 54, 16), hair)
    if style == "HairSpiky":
        for x in (86, 108, 128, 148, 170):
            add(polygon((x - 16, 72), (x + 16, 72), (x + 4, 30 + abs(x - 128) * 0.4)), hair)
    if style in ("HairBob", "HairLong", "HairPonytail", "HairTwinTails", "HairBun"):
        add(ellipse(128, 92, 58, 14), hair)
    if style == "HairTwinTails":
        for side in (-1, 1):
            add(circle(128 + side * 60, 104, 8), accent)
    if style == "HairPonytail":
        add(circle(178, 92, 8), accent)
    # face
    if look.has("ClothSunglasses"):
        add(box(92, 108, 124, 130, 6), rgb("#1F1A22"))
        add(box(132, 108, 164, 130, 6), rgb("#1F1A22"))
        add(box(120, 112, 136, 116), rgb("#1F1A22"))
    else:
        for x in (106, 150):
            add(ellipse(x, 120, 6.5, 8.5), rgb(EYES))
            add(circle(x + 2, 117, 2.2), (1.0, 1.0, 1.0))
        for x in (106, 150):
            add(capsule(x - 8, 104, x + 8, 104, 2.2), rgb(BROWS))
        if look.girl:
            add(capsule(96, 113, 91, 109, 1.8), rgb(EYES))
            add(capsule(160, 113, 165, 109, 1.8), rgb(EYES))
    add(ellipse(96, 136, 10, 5.5), rgb(BLUSH), 0.7)
    add(ellipse(160, 136, 10, 5.5), rgb(BLUSH), 0.7)
    add(ring(128, 128, 14, 2.6, below=134), rgb(LIPS if look.girl else MOUTH))
    # things worn on the head
    if look.has("ClothCap"):
        add(above(ellipse(128, 78, 66, 36), 80), accent)
        add(box(64, 74, 192, 86, 6), accent)
    if look.has("ClothBow"):
        add(polygon((168, 56), (190, 44), (190, 70)), accent)
        add(polygon((168, 56), (146, 44), (146, 70)), accent)
        add(circle(168, 57, 6), accent)
    if look.has("ClothTiara"):
        add(polygon((104, 62), (152, 62), (140, 48), (128, 36), (116, 48)), rgb("#FFC83D"))
        add(circle(128, 50, 5), rgb("#5CC8FF"))
    return out


def render(look, size, centre, span, round_badge=False):
    """The layers seen through a square window of `span` units around `centre`;
    `round_badge` cuts the picture to a rimmed circle (the face icon)."""
    unit = span / size
    pixels = [[(0.0, 0.0, 0.0, 0.0) for _ in range(size)] for _ in range(size)]
    x_origin, y_origin = centre[0] - span / 2, centre[1] - span / 2
    shapes = layers(look)
    if round_badge:
        radius = span / 2 - unit
        shapes.append((ring(centre[0], centre[1], radius - 2.5 * unit, 2.5 * unit), rgb("#F2C9D6"), 1.0))
    for (distance, bounds), colour, alpha in shapes:
        x0 = max(0, int((bounds[0] - x_origin) / unit) - 2)
        y0 = max(0, int((bounds[1] - y_origin) / unit) - 2)
        x1 = min(size, int((bounds[2] - x_origin) / unit) + 3)
        y1 = min(size, int((bounds[3] - y_origin) / unit) + 3)
        for py in range(y0, y1):
            row = pixels[py]
            for px in range(x0, x1):
                d = distance(x_origin + (px + 0.5) * unit, y_origin + (py + 0.5) * unit) / unit
                cover = max(0.0, min(1.0, 0.5 - d)) * alpha
                if cover <= 0.0:
                    continue
                r, g, b, a = row[px]
                na = cover + a * (1 - cover)
                row[px] = tuple((colour[i] * cover + (r, g, b)[i] * a * (1 - cover)) / na for i in range(3)) + (na,)
    if round_badge:
        for py in range(size):
            for px in range(size):
                d = math.hypot(px + 0.5 - size / 2, py + 0.5 - size / 2) - (size / 2 - 1)
                r, g, b, a = pixels[py][px]
                pixels[py][px] = (r, g, b, a * max(0.0, min(1.0, 0.5 - d)))
    return pixels


def save(path, pixels):
    size = len(pixels)

    def pixel(x, y):
        r, g, b, a = pixels[y][x]
        return (round(r * 255), round(g * 255), round(b * 255), round(a * 255))
    write_png(path, size, size, pixel)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "assets"))
    args = parser.parse_args()
    with open(os.path.join(args.assets, "tables", "SkinMasterPack.json"), encoding="utf-8") as f:
        pack = json.load(f)
    out = os.path.join(args.assets, "pictures", "skins")
    done = set()
    for master in pack["masters"]:
        for row in master["skins"]:
            if row["name"] in done:
                continue
            done.add(row["name"])
            look = Look(args.assets, row["name"], row["prefab"])
            save(os.path.join(out, row["gaugeFill"]), render(look, 256, (128, 128), 256))
            save(os.path.join(out, row["icon"]), render(look, 128, (128, 118), 150, round_badge=True))


if __name__ == "__main__":
    main()
