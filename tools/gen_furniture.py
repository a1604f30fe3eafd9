#!/usr/bin/env python3
"""Generates the room's furniture: one prefab per item, built from primitives
(boxes, spheres, cylinders, capsules), and its shop thumbnail and small icon,
drawn from the same parts so that a picture always matches its model. The
parts are rendered with a small flat-shaded rasteriser with a depth buffer
(every primitive cut into faces, back faces dropped), seen from the
front, a little from above and from the right, as the room's camera sees them.
Standard library only; shares the PNG writer of tools/gen_flow_pictures.py.

Models face -Z (the camera) with +Y up, in metres. Slot items (table, chair,
floor, wall) sit at their anchor's origin; a decoration carries its spot in
the room in its root position (the room's origin is the middle of the floor;
the back wall is at z = 2.5, the left wall at x = -2.5, the floor ends at z = -4.5).

    tools/gen_furniture.py        # writes assets/prefabs/room/furniture and assets/pictures/room
"""
import json
from tool_output import writing  # noqa: E402
import math
import os

from gen_flow_pictures import ROOT, hex_rgba, write_png

PREFABS = os.path.join(ROOT, "prefabs", "room", "furniture")
PICTURES = os.path.join(ROOT, "pictures", "room")

ROOM_HALF_WIDTH = 2.5
BACK_WALL_Z = 2.5
FRONT_Z = -4.5  # where the floor and the left wall end, behind the room camera's view
WALL_HEIGHT = 4.2


# ----------------------------------------------------------------- parts

def part(name, mesh, position, scale, colour, rotation=(0, 0, 0)):
    return {"name": name, "mesh": mesh, "position": list(position), "scale": list(scale),
            "rotation": list(rotation), "color": colour}


def box(name, position, scale, colour, rotation=(0, 0, 0)):
    return part(name, "Box", position, scale, colour, rotation)


def sphere(name, position, scale, colour, rotation=(0, 0, 0)):
    return part(name, "Sphere", position, scale, colour, rotation)


def cylinder(name, position, radius, height, colour, rotation=(0, 0, 0)):
    """A cylinder of that radius and height (the primitive is 1 across and 2 high)."""
    return part(name, "Cylinder", position, (radius * 2, height / 2.0, radius * 2), colour, rotation)


def disc(name, position, radius, height, colour, rotation=(0, 0, 0)):
    return cylinder(name, position, radius, height, colour, rotation)


def legs(prefix, half_x, half_z, height, thickness, colour, y=0.0, round_legs=False):
    out = []
    for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
        pos = (sx * half_x, y + height / 2.0, sz * half_z)
        if round_legs:
            out.append(cylinder(f"{prefix}{i + 1}", pos, thickness / 2.0, height, colour))
        else:
            out.append(box(f"{prefix}{i + 1}", pos, (thickness, height, thickness), colour))
    return out


# ----------------------------------------------------------------- items

def tables():
    wood, dark = "#C98B58", "#8A5A36"
    yield "01", [
        box("Top", (0, 0.42, 0), (1.1, 0.08, 0.62), wood),
        box("Rim", (0, 0.37, 0), (1.02, 0.04, 0.54), dark),
        *legs("Leg", 0.46, 0.24, 0.36, 0.08, dark),
        box("Book", (-0.22, 0.48, 0.05), (0.3, 0.05, 0.22), "#5CC8FF", (0, 12, 0)),
        cylinder("Mug", (0.28, 0.52, -0.02), 0.06, 0.12, "#FFFFFF"),
    ]
    pink, white = "#FF8FB1", "#FFFFFF"
    yield "02", [
        disc("Top", (0, 0.62, 0), 0.42, 0.07, pink),
        disc("TopEdge", (0, 0.58, 0), 0.44, 0.03, white),
        cylinder("Stem", (0, 0.31, 0), 0.05, 0.56, white),
        disc("Foot", (0, 0.03, 0), 0.25, 0.06, white),
        cylinder("Vase", (0.05, 0.74, 0), 0.07, 0.18, "#5CC8FF"),
        sphere("Bloom", (0.05, 0.88, 0), (0.14, 0.12, 0.14), "#FFC83D"),
    ]
    glass, steel = "#BFE9FF", "#8E9AAF"
    yield "03", [
        box("Glass", (0, 0.46, 0), (1.2, 0.05, 0.7), glass),
        box("FrameFront", (0, 0.42, -0.33), (1.2, 0.04, 0.04), steel),
        box("FrameBack", (0, 0.42, 0.33), (1.2, 0.04, 0.04), steel),
        *legs("Leg", 0.56, 0.31, 0.42, 0.05, steel),
        box("Shelf", (0, 0.12, 0), (1.1, 0.04, 0.6), "#A8B4C8"),
        box("Magazine", (0.2, 0.16, 0.02), (0.34, 0.03, 0.24), "#FF5C8A", (0, -10, 0)),
    ]
    red, rim = "#FF5C8A", "#FFFFFF"
    yield "04", [  # the heart table
        sphere("LobeL", (-0.2, 0.5, 0.08), (0.56, 0.1, 0.56), red),
        sphere("LobeR", (0.2, 0.5, 0.08), (0.56, 0.1, 0.56), red),
        box("Tip", (0, 0.5, -0.14), (0.5, 0.1, 0.5), red, (0, 45, 0)),
        cylinder("Stem", (0, 0.25, 0), 0.06, 0.46, rim),
        disc("Foot", (0, 0.03, 0), 0.28, 0.06, rim),
        sphere("Candy", (0.05, 0.58, 0.05), (0.16, 0.1, 0.16), "#FFC83D"),
    ]
    cream, gold = "#FFF1E0", "#E0A040"
    yield "05", [  # the dressing table
        box("Top", (0, 0.74, 0.05), (1.2, 0.07, 0.5), cream),
        box("DrawerL", (-0.42, 0.5, 0.05), (0.34, 0.42, 0.46), cream),
        box("DrawerR", (0.42, 0.5, 0.05), (0.34, 0.42, 0.46), cream),
        sphere("KnobL", (-0.42, 0.5, -0.19), (0.06, 0.06, 0.04), gold),
        sphere("KnobR", (0.42, 0.5, -0.19), (0.06, 0.06, 0.04), gold),
        *legs("Leg", 0.54, 0.2, 0.3, 0.07, gold),
        box("Mirror", (0, 1.22, 0.26), (0.62, 0.8, 0.04), "#CFEFFF"),
        box("MirrorFrame", (0, 1.22, 0.29), (0.72, 0.9, 0.03), gold),
        sphere("Perfume", (0.3, 0.84, -0.02), (0.1, 0.14, 0.1), "#C9A0FF"),
    ]


def chairs():
    wood, dark = "#D9A066", "#8A5A36"
    yield "01", [
        box("Seat", (0, 0.46, 0), (0.52, 0.07, 0.5), wood),
        *legs("Leg", 0.22, 0.21, 0.43, 0.06, dark),
        box("BackL", (-0.22, 0.78, 0.22), (0.06, 0.6, 0.06), dark),
        box("BackR", (0.22, 0.78, 0.22), (0.06, 0.6, 0.06), dark),
        box("Back", (0, 0.92, 0.22), (0.5, 0.22, 0.05), wood),
        box("Cushion", (0, 0.51, -0.01), (0.44, 0.05, 0.42), "#FF8FB1"),
    ]
    blue, white = "#5CC8FF", "#FFFFFF"
    yield "02", [  # armchair
        box("Base", (0, 0.28, 0), (0.9, 0.36, 0.8), blue),
        box("Cushion", (0, 0.5, -0.04), (0.62, 0.12, 0.66), white),
        box("Back", (0, 0.78, 0.32), (0.9, 0.7, 0.18), blue),
        box("ArmL", (-0.4, 0.56, 0), (0.16, 0.32, 0.8), blue),
        box("ArmR", (0.4, 0.56, 0), (0.16, 0.32, 0.8), blue),
        *legs("Foot", 0.36, 0.3, 0.1, 0.08, "#8A5A36"),
        box("Pillow", (0.16, 0.68, 0.16), (0.3, 0.28, 0.1), "#FFC83D", (0, 0, 12)),
    ]
    pink, deep = "#FF8FB1", "#E06A90"
    yield "03", [  # sofa
        box("Base", (0, 0.26, 0), (1.6, 0.32, 0.8), deep),
        box("SeatL", (-0.38, 0.47, -0.04), (0.74, 0.12, 0.66), pink),
        box("SeatR", (0.38, 0.47, -0.04), (0.74, 0.12, 0.66), pink),
        box("Back", (0, 0.8, 0.32), (1.6, 0.62, 0.18), deep),
        box("ArmL", (-0.76, 0.54, 0), (0.16, 0.34, 0.8), deep),
        box("ArmR", (0.76, 0.54, 0), (0.16, 0.34, 0.8), deep),
        *legs("Foot", 0.7, 0.3, 0.1, 0.08, "#FFFFFF"),
        sphere("Pillow", (-0.5, 0.7, 0.15), (0.3, 0.3, 0.12), "#FFFFFF"),
    ]
    yield "04", [  # beanbag
        sphere("Bag", (0, 0.3, 0), (0.95, 0.6, 0.9), "#FFC83D"),
        sphere("Back", (0, 0.52, 0.24), (0.8, 0.6, 0.45), "#FFB020"),
        sphere("Dent", (0, 0.52, -0.1), (0.55, 0.2, 0.5), "#FFD66B"),
    ]
    gold, velvet = "#E0A040", "#9B5CFF"
    yield "05", [  # the swing chair
        cylinder("Pole", (0.55, 0.95, 0.35), 0.04, 1.9, gold),
        disc("Stand", (0.55, 0.03, 0.35), 0.3, 0.06, gold),
        box("Arm", (0.28, 1.88, 0.35), (0.6, 0.05, 0.05), gold),
        cylinder("Chain", (0, 1.55, 0.1), 0.015, 0.7, gold),
        sphere("Basket", (0, 0.88, 0.05), (0.8, 0.85, 0.75), "#F5E6FF"),
        sphere("Cushion", (0, 0.72, -0.05), (0.62, 0.26, 0.56), velvet),
    ]


def floor_planks(colours, name_prefix="Plank"):
    planks, count = [], 10
    width = 2 * ROOM_HALF_WIDTH / count
    depth = BACK_WALL_Z - FRONT_Z
    for i in range(count):
        x = -ROOM_HALF_WIDTH + width * (i + 0.5)
        planks.append(box(f"{name_prefix}{i + 1:02d}", (x, 0.01, BACK_WALL_Z - depth / 2.0),
                          (width - 0.02, 0.02, depth), colours[i % len(colours)]))
    return planks


def floors():
    depth = BACK_WALL_Z - FRONT_Z
    centre_z = BACK_WALL_Z - depth / 2.0
    span = 2 * ROOM_HALF_WIDTH
    yield "01", [box("Boards", (0, 0.0, centre_z), (span, 0.01, depth), "#8A5A36"),
                 *floor_planks(["#D9A066", "#CF955C", "#E0AA72"])]
    tiles = [box("Grout", (0, 0.0, centre_z), (span, 0.01, depth), "#FFFFFF")]
    size = 0.5
    for ix in range(int(span / size)):
        for iz in range(int(depth / size)):
            if (ix + iz) % 2 == 0:
                continue
            tiles.append(box(f"Tile{ix:02d}{iz:02d}",
                             (-ROOM_HALF_WIDTH + size * (ix + 0.5), 0.01, BACK_WALL_Z - size * (iz + 0.5)),
                             (size - 0.02, 0.02, size - 0.02), "#FFB3C8"))
    yield "02", tiles
    yield "03", [box("Carpet", (0, 0.005, centre_z), (span, 0.02, depth), "#B8C4E8"),
                 disc("Rug", (0.1, 0.02, 0.7), 1.3, 0.02, "#FFFFFF"),
                 disc("RugInner", (0.1, 0.03, 0.7), 1.05, 0.02, "#8FB0FF")]
    marble = [box("Marble", (0, 0.0, centre_z), (span, 0.01, depth), "#F4F1EC")]
    for i in range(6):
        marble.append(box(f"Vein{i + 1}", (-2.0 + i * 0.8, 0.012, centre_z + (i % 3 - 1) * 0.9),
                          (1.6, 0.005, 0.03), "#D8D0C8", (0, 25 + i * 17, 0)))
    marble.append(disc("Inlay", (0.1, 0.015, 0.7), 0.7, 0.01, "#FFC83D"))
    marble.append(disc("InlayInner", (0.1, 0.02, 0.7), 0.6, 0.01, "#F4F1EC"))
    yield "04", marble


def wall_panels(colour, trim, name="Paper"):
    """Wallpaper over the back and the left wall, with a skirting board."""
    depth = BACK_WALL_Z - FRONT_Z
    return [
        box(f"Back{name}", (0, WALL_HEIGHT / 2.0, BACK_WALL_Z - 0.02), (2 * ROOM_HALF_WIDTH, WALL_HEIGHT, 0.02),
            colour),
        box(f"Left{name}", (-ROOM_HALF_WIDTH + 0.02, WALL_HEIGHT / 2.0, BACK_WALL_Z - depth / 2.0),
            (0.02, WALL_HEIGHT, depth), colour),
        box("BackSkirting", (0, 0.08, BACK_WALL_Z - 0.04), (2 * ROOM_HALF_WIDTH, 0.16, 0.03), trim),
        box("LeftSkirting", (-ROOM_HALF_WIDTH + 0.04, 0.08, BACK_WALL_Z - depth / 2.0), (0.03, 0.16, depth), trim),
    ]


def walls():
    depth = BACK_WALL_Z - FRONT_Z
    yield "01", wall_panels("#F9DCC8", "#FFFFFF") + [
        box("Window", (0.9, 2.3, BACK_WALL_Z - 0.04), (1.1, 0.9, 0.02), "#BFE9FF"),
        box("WindowFrameH", (0.9, 2.3, BACK_WALL_Z - 0.055), (1.16, 0.05, 0.02), "#FFFFFF"),
        box("WindowFrameV", (0.9, 2.3, BACK_WALL_Z - 0.055), (0.05, 0.96, 0.02), "#FFFFFF"),
        box("WindowSill", (0.9, 1.82, BACK_WALL_Z - 0.08), (1.3, 0.06, 0.12), "#FFFFFF"),
    ]
    stripes = wall_panels("#FFD3E0", "#FFFFFF")
    for i in range(10):
        stripes.append(box(f"Stripe{i + 1:02d}", (-2.25 + i * 0.5, WALL_HEIGHT / 2.0, BACK_WALL_Z - 0.035),
                           (0.16, WALL_HEIGHT, 0.01), "#FFFFFF"))
    for i in range(9):
        stripes.append(box(f"SideStripe{i + 1:02d}", (-ROOM_HALF_WIDTH + 0.035, WALL_HEIGHT / 2.0,
                                                      BACK_WALL_Z - 0.25 - i * 0.5),
                           (0.01, WALL_HEIGHT, 0.16), "#FFFFFF"))
    yield "02", stripes
    yield "03", wall_panels("#CDEFE0", "#FFFFFF") + [
        box("BackWainscot", (0, 0.5, BACK_WALL_Z - 0.035), (2 * ROOM_HALF_WIDTH, 1.0, 0.02), "#FFFFFF"),
        box("LeftWainscot", (-ROOM_HALF_WIDTH + 0.035, 0.5, BACK_WALL_Z - depth / 2.0), (0.02, 1.0, depth),
            "#FFFFFF"),
        box("BackRail", (0, 1.02, BACK_WALL_Z - 0.05), (2 * ROOM_HALF_WIDTH, 0.06, 0.03), "#7FCFAE"),
        box("LeftRail", (-ROOM_HALF_WIDTH + 0.05, 1.02, BACK_WALL_Z - depth / 2.0), (0.03, 0.06, depth), "#7FCFAE"),
    ]
    night = wall_panels("#3B3F7A", "#FFC83D")
    stars = [(-2.0, 2.5), (-1.2, 1.9), (-0.4, 2.6), (0.5, 2.1), (1.3, 2.7), (2.0, 1.8), (-1.6, 1.3), (1.7, 1.2),
             (0.0, 1.5)]
    for i, (x, y) in enumerate(stars):
        night.append(sphere(f"Star{i + 1}", (x, y, BACK_WALL_Z - 0.05), (0.1, 0.1, 0.03), "#FFE27A"))
    night.append(sphere("Moon", (1.1, 2.4, BACK_WALL_Z - 0.05), (0.4, 0.4, 0.04), "#FFF3B0"))
    yield "04", night
    hearts = wall_panels("#E8D8FF", "#FFFFFF")
    for i, (x, y) in enumerate(((-1.8, 2.2), (-0.6, 1.6), (0.6, 2.4), (1.8, 1.7), (-1.2, 2.7), (1.2, 1.1))):
        hearts.append(sphere(f"HeartL{i + 1}", (x - 0.07, y + 0.04, BACK_WALL_Z - 0.05), (0.18, 0.18, 0.03),
                             "#FF8FB1"))
        hearts.append(sphere(f"HeartR{i + 1}", (x + 0.07, y + 0.04, BACK_WALL_Z - 0.05), (0.18, 0.18, 0.03),
                             "#FF8FB1"))
        hearts.append(box(f"HeartTip{i + 1}", (x, y - 0.04, BACK_WALL_Z - 0.05), (0.16, 0.16, 0.03), "#FF8FB1",
                          (0, 0, 45)))
    yield "05", hearts


def interiors():
    """Decorations: (name, spot in the room, yaw, parts)."""
    yield "01", (-2.0, 0, 2.0), 0, [  # potted plant
        cylinder("Pot", (0, 0.22, 0), 0.22, 0.44, "#E07A50"),
        cylinder("PotRim", (0, 0.45, 0), 0.25, 0.06, "#C96440"),
        cylinder("Soil", (0, 0.47, 0), 0.2, 0.02, "#6B4A30"),
        sphere("LeavesLow", (0, 0.8, 0), (0.7, 0.55, 0.7), "#4CD28A"),
        sphere("LeavesTop", (0.05, 1.15, 0), (0.5, 0.5, 0.5), "#3BB877"),
        sphere("LeafSide", (-0.25, 0.95, -0.05), (0.35, 0.3, 0.35), "#5FE09A"),
    ]
    yield "02", (2.0, 0, 2.0), 0, [  # floor lamp
        disc("Base", (0, 0.03, 0), 0.22, 0.06, "#3A2E39"),
        cylinder("Pole", (0, 0.8, 0), 0.03, 1.5, "#3A2E39"),
        cylinder("Shade", (0, 1.65, 0), 0.28, 0.4, "#FFE7A8"),
        sphere("Bulb", (0, 1.5, 0), (0.14, 0.14, 0.14), "#FFF6C8"),
    ]
    wood = "#C98B58"
    shelf = [
        box("SideL", (-0.45, 0.9, 0), (0.06, 1.8, 0.36), wood),
        box("SideR", (0.45, 0.9, 0), (0.06, 1.8, 0.36), wood),
        box("BackBoard", (0, 0.9, 0.16), (0.9, 1.8, 0.03), "#B07A4F"),
    ]
    for i, y in enumerate((0.04, 0.6, 1.18, 1.77)):
        shelf.append(box(f"Board{i + 1}", (0, y, 0), (0.86, 0.05, 0.34), wood))
    books = ["#FF5C8A", "#5CC8FF", "#FFC83D", "#4CD28A", "#9B5CFF", "#FF8FB1"]
    for row, y in enumerate((0.07, 0.63, 1.21)):
        x = -0.36
        for i in range(5 - row):
            h = 0.34 + 0.06 * ((i + row) % 3)
            shelf.append(box(f"Book{row + 1}{i + 1}", (x, y + h / 2.0, 0), (0.11, h, 0.26),
                             books[(i + row * 2) % len(books)]))
            x += 0.14
    shelf.append(sphere("Globe", (0.24, 1.4, 0), (0.26, 0.26, 0.26), "#5CC8FF"))
    yield "03", (-2.25, 0, 0.6), 90, shelf
    yield "04", (-0.35, 0, 2.15), 0, [  # the flower pot from the flower date
        cylinder("Pot", (0, 0.18, 0), 0.17, 0.36, "#FFFFFF"),
        cylinder("Band", (0, 0.26, 0), 0.175, 0.06, "#FF8FB1"),
        cylinder("StemA", (0, 0.55, 0), 0.02, 0.5, "#3BB877"),
        cylinder("StemB", (0.1, 0.5, 0), 0.02, 0.4, "#3BB877", (0, 0, -15)),
        cylinder("StemC", (-0.1, 0.5, 0), 0.02, 0.4, "#3BB877", (0, 0, 15)),
        sphere("BloomA", (0, 0.84, 0), (0.22, 0.2, 0.22), "#FF5C8A"),
        sphere("BloomB", (0.16, 0.72, 0), (0.18, 0.16, 0.18), "#FFC83D"),
        sphere("BloomC", (-0.16, 0.72, 0), (0.18, 0.16, 0.18), "#FF8FB1"),
        sphere("Leaf", (0.06, 0.45, -0.04), (0.16, 0.06, 0.1), "#4CD28A", (0, 0, 30)),
    ]
    brown, light = "#B07A4F", "#E0B48A"
    yield "05", (-1.55, 0, 0.0), 25, [  # teddy bear, sitting
        sphere("Body", (0, 0.3, 0), (0.42, 0.48, 0.36), brown),
        sphere("Belly", (0, 0.28, -0.14), (0.26, 0.3, 0.1), light),
        sphere("Head", (0, 0.7, 0), (0.34, 0.32, 0.3), brown),
        sphere("Snout", (0, 0.66, -0.14), (0.14, 0.1, 0.1), light),
        sphere("Nose", (0, 0.69, -0.19), (0.05, 0.04, 0.03), "#3A2E39"),
        sphere("EarL", (0.13, 0.86, 0), (0.12, 0.12, 0.08), brown),
        sphere("EarR", (-0.13, 0.86, 0), (0.12, 0.12, 0.08), brown),
        sphere("EyeL", (0.07, 0.75, -0.14), (0.04, 0.04, 0.02), "#3A2E39"),
        sphere("EyeR", (-0.07, 0.75, -0.14), (0.04, 0.04, 0.02), "#3A2E39"),
        sphere("LegL", (0.13, 0.1, -0.14), (0.16, 0.14, 0.24), brown),
        sphere("LegR", (-0.13, 0.1, -0.14), (0.16, 0.14, 0.24), brown),
        sphere("ArmL", (0.22, 0.36, -0.04), (0.12, 0.26, 0.12), brown, (0, 0, 30)),
        sphere("ArmR", (-0.22, 0.36, -0.04), (0.12, 0.26, 0.12), brown, (0, 0, -30)),
        box("Bow", (0, 0.52, -0.15), (0.16, 0.07, 0.04), "#FF5C8A"),
    ]
    yield "06", (-0.4, 3.0, BACK_WALL_Z - 0.06), 0, [  # wall clock
        disc("Face", (0, 0, 0), 0.3, 0.06, "#FFFFFF", (90, 0, 0)),
        disc("Rim", (0, 0, 0.02), 0.34, 0.04, "#FF5C8A", (90, 0, 0)),
        box("HourHand", (0, 0.07, -0.04), (0.04, 0.16, 0.01), "#3A2E39"),
        box("MinuteHand", (0.08, 0, -0.04), (0.2, 0.03, 0.01), "#3A2E39"),
        sphere("Pin", (0, 0, -0.045), (0.05, 0.05, 0.01), "#FFC83D"),
    ]
    yield "07", (-1.45, 2.2, BACK_WALL_Z - 0.08), 0, [  # a framed picture of the couple's first date
        box("Frame", (0, 0, 0.02), (0.8, 0.62, 0.04), "#FFC83D"),
        box("Picture", (0, 0, -0.005), (0.68, 0.5, 0.02), "#BFE9FF"),
        sphere("Sun", (0.2, 0.12, -0.02), (0.14, 0.14, 0.01), "#FFE27A"),
        box("Hill", (-0.1, -0.16, -0.02), (0.5, 0.18, 0.01), "#4CD28A"),
        sphere("Heart", (-0.12, 0.08, -0.02), (0.12, 0.12, 0.01), "#FF5C8A"),
    ]


# The rows of the table, in shop order: how each is got.
ROWS = {
    "Table": {"01": {}, "02": {"price": 300}, "03": {"price": 600}, "04": {"reward": True}, "05": {"giftOrder": 1}},
    "Chair": {"01": {}, "02": {"price": 400}, "03": {"price": 900}, "04": {"reward": True}, "05": {"giftOrder": 2}},
    "Floor": {"01": {}, "02": {"price": 300}, "03": {"price": 700}, "04": {"reward": True}, "05": {"price": 100}},
    "Wall": {"01": {}, "02": {"price": 300}, "03": {"price": 800}, "04": {"reward": True}, "05": {"giftOrder": 3}},
    "Interior": {"01": {"price": 200}, "02": {"price": 500}, "03": {"price": 900}, "04": {"giftOrder": 4},
                 "05": {"reward": True}, "06": {"price": 1200}, "07": {"price": 1500}},
}
# Items that build nothing in the room (the bare floor); their picture says "Empty".
EMPTY = {("Floor", "05")}


# ----------------------------------------------------------------- rotation

def euler_matrix(deg):
    """Rotation matrix of Euler degrees applied Z, then X, then Y (the engine's convention)."""
    x, y, z = (math.radians(a) for a in deg)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = ((cz, -sz, 0), (sz, cz, 0), (0, 0, 1))
    rx = ((1, 0, 0), (0, cx, -sx), (0, sx, cx))
    ry = ((cy, 0, sy), (0, 1, 0), (-sy, 0, cy))
    return matmul(ry, matmul(rx, rz))


def matmul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


# ----------------------------------------------------------------- tessellation

def primitive_faces(mesh):
    """Faces (lists of points) of a unit primitive, outward winding not needed: normals come from the centre."""
    if mesh == "Box":
        s = 0.5
        corners = [(x, y, z) for x in (-s, s) for y in (-s, s) for z in (-s, s)]
        quads = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
        return [[corners[i] for i in q] for q in quads], "box"
    if mesh == "Sphere":
        faces, rings, segments = [], 8, 14
        for r in range(rings):
            a0, a1 = math.pi * r / rings - math.pi / 2, math.pi * (r + 1) / rings - math.pi / 2
            for s in range(segments):
                b0, b1 = 2 * math.pi * s / segments, 2 * math.pi * (s + 1) / segments

                def p(a, b):
                    return (0.5 * math.cos(a) * math.cos(b), 0.5 * math.sin(a), 0.5 * math.cos(a) * math.sin(b))

                faces.append([p(a0, b0), p(a0, b1), p(a1, b1), p(a1, b0)])
        return faces, "round"
    # Cylinder and capsule: radius 0.5, height 2 (a capsule drawn as a cylinder with caps of spheres).
    faces, segments = [], 16
    top = [(0.5 * math.cos(2 * math.pi * s / segments), 1.0, 0.5 * math.sin(2 * math.pi * s / segments))
           for s in range(segments)]
    bottom = [(x, -1.0, z) for x, _, z in top]
    for s in range(segments):
        t = (s + 1) % segments
        faces.append([bottom[s], bottom[t], top[t], top[s]])
    faces.append(list(reversed(top)))
    faces.append(bottom)
    return faces, "cylinder"


def world_faces(parts, root_rotation=(0, 0, 0)):
    """(points, colour) of every face of every part, in model space."""
    root = euler_matrix(root_rotation)
    out = []
    for p in parts:
        m = euler_matrix(p["rotation"])
        faces, _ = primitive_faces(p["mesh"])
        centre = apply(root, p["position"])
        for face in faces:
            pts = []
            for v in face:
                scaled = tuple(v[i] * p["scale"][i] for i in range(3))
                rotated = apply(root, apply(m, scaled))
                pts.append(tuple(rotated[i] + centre[i] for i in range(3)))
            out.append((pts, p["color"], centre))
    return out


# ----------------------------------------------------------------- rasteriser

LIGHT = (-0.45, 0.75, -0.5)


def normalise(v):
    n = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / n for c in v)


def face_normal(pts, centre):
    ax, ay, az = (pts[1][i] - pts[0][i] for i in range(3))
    bx, by, bz = (pts[2][i] - pts[0][i] for i in range(3))
    n = (ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx)
    if sum(abs(c) for c in n) < 1e-12 and len(pts) > 3:
        bx, by, bz = (pts[3][i] - pts[0][i] for i in range(3))
        n = (ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx)
    fc = tuple(sum(p[i] for p in pts) / len(pts) for i in range(3))
    outward = tuple(fc[i] - centre[i] for i in range(3))
    if sum(n[i] * outward[i] for i in range(3)) < 0:
        n = tuple(-c for c in n)
    return normalise(n), fc


def fill_polygon(colours, depths, size, poly, plane, colour):
    """Scan-converts a convex screen polygon, keeping the nearest face per pixel (depth = plane(x, y))."""
    a, b, c = plane
    ys = [p[1] for p in poly]
    y0, y1 = max(0, int(math.floor(min(ys)))), min(size - 1, int(math.ceil(max(ys))))
    for y in range(y0, y1 + 1):
        yc = y + 0.5
        xs = []
        for i in range(len(poly)):
            (ax, ay), (bx, by) = poly[i], poly[(i + 1) % len(poly)]
            if (ay <= yc < by) or (by <= yc < ay):
                xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
        if len(xs) < 2:
            continue
        xa, xb = max(0, int(math.ceil(min(xs) - 0.5))), min(size - 1, int(math.floor(max(xs) - 0.5)))
        row = y * size
        for x in range(xa, xb + 1):
            z = a * (x + 0.5) + b * yc + c
            if z < depths[row + x]:
                depths[row + x] = z
                colours[row + x] = colour


def screen_plane(screen, depths):
    """Coefficients (a, b, c) of z = a x + b y + c through a face's screen points, or None when edge-on."""
    n = len(screen)
    best = None
    for i in range(1, n - 1):
        (x0, y0), (x1, y1), (x2, y2) = screen[0], screen[i], screen[i + 1]
        det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if best is None or abs(det) > abs(best[0]):
            best = (det, i)
    if best is None or abs(best[0]) < 1e-9:
        return None
    det, i = best
    (x0, y0), (x1, y1), (x2, y2) = screen[0], screen[i], screen[i + 1]
    z0, z1, z2 = depths[0], depths[i], depths[i + 1]
    a = ((z1 - z0) * (y2 - y0) - (z2 - z0) * (y1 - y0)) / det
    b = ((x1 - x0) * (z2 - z0) - (x2 - x0) * (z1 - z0)) / det
    return a, b, z0 - a * x0 - b * y0


def render(parts, size, yaw=-28.0, pitch=22.0, root_rotation=(0, 0, 0), margin=0.1, supersample=3):
    """Flat-shaded picture of the parts, fitted into a square of `size` pixels; returns RGBA rows."""
    faces = world_faces(parts, root_rotation)
    # The camera turned by yaw and pitched down; the view is its inverse rotation.
    view = matmul(euler_matrix((-pitch, 0, 0)), euler_matrix((0, -yaw, 0)))
    light = normalise(LIGHT)
    projected = []
    for pts, colour, centre in faces:
        normal, fc = face_normal(pts, centre)
        vn = apply(view, normal)
        if vn[2] > 1e-6:  # faces away from a camera looking along +Z
            continue
        shade = 0.74 + 0.26 * max(0.0, sum(normal[i] * light[i] for i in range(3)))
        projected.append(([apply(view, p) for p in pts], colour, shade))
    if not projected:
        return [[(0, 0, 0, 0)] * size for _ in range(size)]
    xs = [p[0] for vp, _, _ in projected for p in vp]
    ys = [p[1] for vp, _, _ in projected for p in vp]
    span = max(max(xs) - min(xs), max(ys) - min(ys)) or 1.0
    big = size * supersample
    scale = big * (1 - 2 * margin) / span
    cx, cy = (max(xs) + min(xs)) / 2.0, (max(ys) + min(ys)) / 2.0
    colours, depths = [None] * (big * big), [float("inf")] * (big * big)
    for vp, colour, shade in projected:
        rgb = hex_rgba(colour)
        c = tuple(min(255, int(rgb[i] * shade)) for i in range(3))
        screen = [(big / 2.0 + (p[0] - cx) * scale, big / 2.0 - (p[1] - cy) * scale) for p in vp]
        plane = screen_plane(screen, [p[2] for p in vp])
        if plane is not None:
            fill_polygon(colours, depths, big, screen, plane, c)
    rows = []
    n = supersample * supersample
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0
            for sy in range(supersample):
                base = (y * supersample + sy) * big + x * supersample
                for sx in range(supersample):
                    c = colours[base + sx]
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            row.append((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(row)
    return rows


def empty_picture(size):
    """A dashed ring with a slash: nothing is built in this slot."""
    ink = hex_rgba("#C7B8C4")
    c, radius, width = size / 2.0, size * 0.34, size * 0.05
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(dx, dy)
            angle = math.atan2(dy, dx)
            on_ring = abs(d - radius) < width / 2.0 and int((angle + math.pi) / (math.pi / 10)) % 2 == 0
            # the slash from top-right to bottom-left
            slash = abs(dx + dy) / math.sqrt(2) < width / 2.0 and d < radius - width
            row.append(ink if on_ring or slash else (0, 0, 0, 0))
        rows.append(row)
    return rows


def save(path, rows):
    write_png(path, len(rows[0]), len(rows), lambda x, y: rows[y][x])


# ----------------------------------------------------------------- prefabs

def prefab(name, parts, position=(0, 0, 0), yaw=0):
    children = [{"name": p["name"], "position": p["position"], "rotation": p["rotation"], "scale": p["scale"],
                 "components": [{"type": "MeshRenderer", "mesh": p["mesh"], "color": p["color"]}]} for p in parts]
    root = {"name": name, "children": children}
    if tuple(position) != (0, 0, 0):
        root["position"] = list(position)
    if yaw:
        root["rotation"] = [0, yaw, 0]
    return root


def rounded(values):
    if isinstance(values, list):
        return [rounded(v) for v in values]
    if isinstance(values, dict):
        return {k: rounded(v) for k, v in values.items()}
    if isinstance(values, float):
        r = round(values, 4)
        return int(r) if r == int(r) else r
    return values


def write_json(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "w") as f:
        json.dump(rounded(content), f, indent=1)
        f.write("\n")


# Thumbnail views: walls are seen head on, floors from high above.
VIEWS = {"Wall": {"yaw": -38.0, "pitch": 6.0}, "Floor": {"yaw": -20.0, "pitch": 55.0}}


def main():
    items = {"Table": [(n, (0, 0, 0), 0, p) for n, p in tables()],
             "Chair": [(n, (0, 0, 0), 0, p) for n, p in chairs()],
             "Floor": [(n, (0, 0, 0), 0, p) for n, p in floors()],
             "Wall": [(n, (0, 0, 0), 0, p) for n, p in walls()],
             "Interior": list(interiors())}
    rows = []
    for category, entries in items.items():
        built = {name: (spot, yaw, parts) for name, spot, yaw, parts in entries}
        for name, how in ROWS[category].items():
            empty = (category, name) in EMPTY
            thumb = f"Furniture_{category}{name}.png" if not empty else f"Furniture_{category}{name}_Empty.png"
            icon = f"Furniture_{category}{name}_icon.png"
            row = {"type": category, "name": name, "price": how.get("price", 0), "reward": how.get("reward", False),
                   "giftOrder": how.get("giftOrder", 0), "prefab": None, "gaugeFill": thumb, "icon": icon}
            if empty:
                picture = empty_picture(256)
                save(os.path.join(PICTURES, thumb), picture)
                save(os.path.join(PICTURES, icon), empty_picture(96))
            else:
                spot, yaw, parts = built[name]
                prefab_name = f"Furniture_{category}{name}"
                write_json(os.path.join(PREFABS, prefab_name + ".json"), prefab(prefab_name, parts, spot, yaw))
                row["prefab"] = prefab_name
                view = VIEWS.get(category, {})
                save(os.path.join(PICTURES, thumb), render(parts, 256, **view))
                save(os.path.join(PICTURES, icon), render(parts, 96, **view))
            rows.append(row)
    # The tabs' icons: the first item of each category.
    for category, entries in items.items():
        parts = entries[0][3]
        save(os.path.join(PICTURES, f"FurnitureTab_{category}.png"), render(parts, 128, **VIEWS.get(category, {})))
    # One row a line, so that a change of price or flag reads as one line.
    lines = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in rows)
    writing(os.path.join(ROOT, "tables", "FurnitureMaster.json"))
    with open(os.path.join(ROOT, "tables", "FurnitureMaster.json"), "w") as f:
        f.write('{\n  "type": "FurnitureMaster",\n  "furnitures": [\n' + lines + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
