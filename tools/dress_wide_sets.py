#!/usr/bin/env python3
"""Dresses the sets of the scenes whose edges show in a wide window (16:9) or at the sides of a phone:
a group of scenery objects ("WideSet") is written into each scene file, replacing the one written
before, and a few set pieces are widened in place. Only scenery without colliders is added, so the
games play as before; run it again after changing the dressing below.

Usage: tools/dress_wide_sets.py (from the repository root)
"""
import json
import os
import random
import re

from tool_output import writing

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scenes")
GROUP = "WideSet"


def mesh(name, kind, color, pos, scale, rot=None):
    obj = {"name": name, "position": [round(v, 3) for v in pos], "scale": [round(v, 3) for v in scale]}
    if rot:
        obj["rotation"] = list(rot)
    obj["components"] = [{"type": "MeshRenderer", "mesh": kind, "color": color}]
    return obj


def group(name, pos, children, rot=None):
    obj = {"name": name, "position": [round(v, 3) for v in pos]}
    if rot:
        obj["rotation"] = list(rot)
    obj["children"] = children
    return obj


def tree(name, pos, size=1.0, crown="#8CCB7E", trunk="#A07850"):
    return group(name, pos, [
        mesh("Trunk", "Cylinder", trunk, (0, 0.6 * size, 0), (0.25 * size, 0.6 * size, 0.25 * size)),
        mesh("Crown", "Sphere", crown, (0, 1.7 * size, 0), (1.4 * size, 1.4 * size, 1.4 * size)),
    ])


def bush(name, pos, size=1.0, color="#7BC67E"):
    return mesh(name, "Sphere", color, (pos[0], 0.3 * size, pos[2]), (1.1 * size, 0.7 * size, 0.9 * size))


def lamp(name, pos):
    return group(name, pos, [
        mesh("Post", "Cylinder", "#6E6A75", (0, 1.1, 0), (0.09, 1.1, 0.09)),
        mesh("Light", "Sphere", "#FFF3B0", (0, 2.3, 0), (0.36, 0.36, 0.36)),
    ])


def bench(name, pos, rot=None):
    return group(name, pos, [
        mesh("Seat", "Box", "#C28E6A", (0, 0.42, 0), (1.4, 0.1, 0.45)),
        mesh("Back", "Box", "#B07A52", (0, 0.72, 0.2), (1.4, 0.45, 0.08)),
        mesh("LegL", "Box", "#6E6A75", (-0.6, 0.2, 0), (0.08, 0.4, 0.4)),
        mesh("LegR", "Box", "#6E6A75", (0.6, 0.2, 0), (0.08, 0.4, 0.4)),
    ], rot)


def flower_bed(name, pos, width, colors):
    kids = [mesh("Bed", "Box", "#B07A52", (0, 0.12, 0), (width, 0.24, 0.8))]
    for i in range(int(width / 0.4)):
        x = -width / 2 + 0.2 + i * 0.4
        kids.append(mesh("Bloom%d" % (i + 1), "Sphere", colors[i % len(colors)], (x, 0.36, 0), (0.3, 0.24, 0.3)))
    return group(name, pos, kids)


def plant(name, pos, size=1.0):
    return group(name, pos, [
        mesh("Pot", "Cylinder", "#D9774A", (0, 0.25 * size, 0), (0.3 * size, 0.25 * size, 0.3 * size)),
        mesh("Leaves", "Sphere", "#6FBF73", (0, 0.8 * size, 0), (0.7 * size, 0.8 * size, 0.7 * size)),
    ])


def frame(name, pos, size, color, inner):
    w, h = size
    return group(name, pos, [
        mesh("Frame", "Box", color, (0, 0, 0), (w, h, 0.05)),
        mesh("Picture", "Box", inner, (0, 0, -0.03), (w - 0.12, h - 0.12, 0.02)),
    ])


def window(name, pos, size):
    w, h = size
    return group(name, pos, [
        mesh("Frame", "Box", "#FFFFFF", (0, 0, 0), (w, h, 0.06)),
        mesh("Sky", "Box", "#9CC9EE", (0, 0, -0.035), (w - 0.14, h - 0.14, 0.02)),
        mesh("Bar", "Box", "#FFFFFF", (0, 0, -0.05), (0.06, h - 0.14, 0.02)),
        mesh("Sill", "Box", "#F2C9D6", (0, -h / 2 - 0.04, -0.08), (w + 0.2, 0.08, 0.2)),
    ])


# ------------------------------------------------------------------ the sets

def find_set():
    """The plaza seen from above: a lawn all round it, a ring of trees and lamps, flower beds."""
    rng = random.Random(61)
    kids = [mesh("Lawn", "Box", "#9ED28A", (0, -0.12, 5), (64, 0.1, 48))]
    # Trees along both sides and the far end, out of the plaza (x within 8, z within 7).
    spots = []
    # (The overview looks down from the near side: past z = 8 only the trunks would show.)
    for z in (-5, -1, 3, 7):
        spots += [(-10.5 - rng.uniform(0, 1.5), z + rng.uniform(-0.8, 0.8)), (10.5 + rng.uniform(0, 1.5), z + rng.uniform(-0.8, 0.8))]
        spots += [(-15 - rng.uniform(0, 2), z + 1.5), (15 + rng.uniform(0, 2), z + 1.5)]
    for x in (-7, -2.5, 2.5, 7):
        spots.append((x + rng.uniform(-0.6, 0.6), 8.2 + rng.uniform(0, 0.4)))
    greens = ["#8CCB7E", "#9AD48A", "#7BC67E", "#A8DC8F"]
    for i, (x, z) in enumerate(spots):
        kids.append(tree("Tree%02d" % (i + 1), (x, 0, z), rng.uniform(1.0, 1.5), greens[i % len(greens)]))
    for i, (x, z) in enumerate([(-8.8, -6), (-8.8, 0), (-8.8, 6), (8.8, -6), (8.8, 0), (8.8, 6)]):
        kids.append(lamp("Lamp%d" % (i + 1), (x, 0, z)))
    beds = ["#FF8FB1", "#FFC83D", "#FFFFFF", "#B8A0D8"]
    kids.append(flower_bed("BedNear", (0, 0, -8.4), 10, beds))
    kids.append(flower_bed("BedLeft", (-12.5, 0, 1), 4, beds))
    kids.append(flower_bed("BedRight", (12.5, 0, 1), 4, beds))
    for i, (x, z) in enumerate([(-13, -3), (13, -3), (-13, 9), (13, 9), (-18, 4), (18, 4)]):
        kids.append(bench("Bench%d" % (i + 1), (x, 0, z), (0, 90 if x < 0 else -90, 0)))
    return kids


def exit_parking_set():
    """The car park's field reaches past the window's edges; a few more trees on the far sides."""
    rng = random.Random(62)
    kids = []
    spots = [(-24, -14), (-22, 2), (-26, 16), (-31, -4), (-33, 10), (-20, 24), (-8, 24), (4, 26), (16, 24),
             (26, 20), (34, 14), (40, 4), (46, -10), (-28, -24), (-14, -22), (20, -22), (34, -20)]
    for i, (x, z) in enumerate(spots):
        size = rng.uniform(1.4, 2.0)
        kids.append(group("Tree%02d" % (i + 1), (x, 0, z), [
            mesh("Trunk", "Cylinder", "#9B7653", (0, 0.8 * size, 0), (0.5 * size / 1.6, 0.8 * size, 0.5 * size / 1.6)),
            mesh("Crown", "Sphere", "#6FBF73" if i % 2 else "#84CC7A", (0, 2.0 * size, 0), (1.7 * size, 1.7 * size, 1.7 * size)),
        ]))
    return kids


def shopping_set():
    """The shop runs on past both sides: more racks, shelves, plants, a window and posters."""
    kids = [
        window("WindowL", (-5.2, 2.1, 2.76), (1.8, 1.4)),
        window("WindowR", (6.2, 2.1, 2.76), (1.8, 1.4)),
        frame("PosterL", (-3.4, 2.6, 2.76), (0.8, 1.1), "#E8C15A", "#FF8FB1"),
        frame("PosterR", (4.2, 2.7, 2.76), (0.8, 1.1), "#E8C15A", "#5CC8FF"),
        plant("PlantL", (-3.4, 0, 2.2), 1.1),
        plant("PlantR", (3.7, 0, 1.4), 1.0),
        plant("PlantFar", (7.6, 0, 2.0), 1.2),
    ]
    # A second rack on the left and a shelf on the right, like the ones in the shop.
    rack = [mesh("Rail", "Cylinder", "#C9B8A8", (0, 1.5, 0), (0.04, 0.9, 0.04), (0, 0, 90)),
            mesh("PoleL", "Cylinder", "#C9B8A8", (-0.9, 0.75, 0), (0.04, 0.75, 0.04)),
            mesh("PoleR", "Cylinder", "#C9B8A8", (0.9, 0.75, 0), (0.04, 0.75, 0.04))]
    for i, color in enumerate(["#FFC83D", "#FF8FB1", "#5CC8FF", "#4CD28A", "#B8A0D8", "#FF6B5C"]):
        rack.append(mesh("Cloth%d" % (i + 1), "Box", color, (-0.65 + i * 0.26, 1.15, 0), (0.2, 0.6, 0.05), (0, 80, 0)))
    kids.append(group("RackL", (-5.6, 0, 1.4), rack))
    shelf = [mesh("Board", "Box", "#E8C8A8", (0, 0.9, 0.1), (1.4, 1.8, 0.35))]
    colors = ["#FF8FB1", "#FFF3B0", "#8ED1FC", "#C9D6E8", "#FFB3C7", "#E8C15A"]
    for i in range(6):
        shelf.append(mesh("Box%d" % (i + 1), "Box", colors[i], (-0.4 + (i % 3) * 0.4, 0.55 + (i // 3) * 0.55, -0.15),
                          (0.28, 0.2, 0.25)))
    kids.append(group("ShelfR", (4.9, 0, 2.3), shelf))
    kids.append(mesh("Rug", "Cylinder", "#FFD6E2", (-1.0, 0.005, -1.0), (2.4, 0.005, 1.6)))
    return kids


def unlock_set():
    """His living room: a wider wall with a window, pictures, a lamp, a plant and a rug."""
    return [
        mesh("Skirting", "Box", "#F2C9D6", (0, 0.12, 1.5), (18, 0.24, 0.04)),
        window("Window", (-2.3, 2.05, 1.48), (1.5, 1.3)),
        frame("PictureA", (-0.9, 2.45, 1.48), (0.7, 0.55), "#E8C15A", "#5CC8FF"),
        frame("PictureB", (1.1, 2.3, 1.48), (0.5, 0.7), "#E8C15A", "#FF8FB1"),
        frame("PictureC", (3.3, 2.1, 1.48), (0.9, 0.7), "#B07A52", "#4CD28A"),
        window("WindowR", (5.2, 2.05, 1.48), (1.5, 1.3)),
        group("Lamp", (1.6, 0, 0.9), [
            mesh("Base", "Cylinder", "#6E6A75", (0, 0.03, 0), (0.22, 0.03, 0.22)),
            mesh("Post", "Cylinder", "#6E6A75", (0, 0.75, 0), (0.03, 0.75, 0.03)),
            mesh("Shade", "Cylinder", "#FFF3B0", (0, 1.55, 0), (0.3, 0.16, 0.3)),
        ]),
        plant("Plant", (-1.5, 0, 1.0), 1.0),
        plant("PlantFar", (-4.2, 0, 1.0), 1.3),
        group("Cushions", (0, 0, 0.55), [
            mesh("CushionL", "Box", "#F08FB0", (-0.5, 0.62, 0.18), (0.4, 0.35, 0.12), (-10, 0, 0)),
            mesh("CushionR", "Box", "#F5C84A", (0.5, 0.62, 0.18), (0.4, 0.35, 0.12), (-10, 0, 0)),
            mesh("Back", "Box", "#7C6AB0", (0, 0.65, 0.26), (1.6, 0.5, 0.12)),
        ]),
        group("SideTable", (-3.0, 0, 0.6), [
            mesh("Top", "Cylinder", "#E8C8A8", (0, 0.55, 0), (0.4, 0.03, 0.4)),
            mesh("Leg", "Cylinder", "#B07A52", (0, 0.27, 0), (0.05, 0.27, 0.05)),
            mesh("Mug", "Cylinder", "#FF5C8A", (0.1, 0.64, 0), (0.07, 0.06, 0.07)),
        ]),
        group("Bookcase", (3.6, 0, 1.2), [
            mesh("Case", "Box", "#E8C8A8", (0, 0.8, 0), (1.2, 1.6, 0.35)),
            mesh("Books1", "Box", "#5CC8FF", (-0.25, 1.15, -0.1), (0.5, 0.3, 0.2)),
            mesh("Books2", "Box", "#FF8FB1", (0.3, 1.15, -0.1), (0.4, 0.3, 0.2)),
            mesh("Books3", "Box", "#FFC83D", (0.0, 0.55, -0.1), (0.8, 0.3, 0.2)),
        ]),
        mesh("Rug", "Cylinder", "#B99AD6", (0, 0.005, -0.6), (2.8, 0.005, 1.6)),
    ]


# Set pieces widened in place: (scene, name, field, value); the name is the first object of that name
# after an optional "Parent/" prefix.
RETUNE = {
    "ExitParking": [("Environment/Ground", "position", [5, -0.3, 40]), ("Environment/Ground", "scale", [220, 0.2, 220])],
    "Shopping": [("Floor", "position", [0, -0.05, -2.5]), ("Floor", "scale", [22, 0.1, 15]),
                 ("BackWall", "position", [0, 3.0, 2.8]), ("BackWall", "scale", [22, 6.2, 0.1]),
                 ("Stripe", "scale", [22, 0.9, 0.02])],
    # The couple stand either side of the planter: the first view stands back so both show whole on a phone.
    "PickFlower": [("Main Camera", "position", [0, 1.95, -8.4]), ("Cameras/Meet", "position", [0, 1.95, -8.4])],
    "UnLock": [("Floor", "position", [0.0, -0.05, -1.5]), ("Floor", "scale", [18.0, 0.1, 12.0]),
               ("Wall", "scale", [18.0, 4.0, 0.1]), ("Wall", "color", "#D8B4C2"), ("Floor", "color", "#C4A78E")],
}


def retune(text, name, field, value):
    parent, _, leaf = name.rpartition("/")
    start = text.index('"name": "%s"' % parent) if parent else 0
    at = text.index('"name": "%s"' % leaf, start)
    pattern = r'"%s": \[[^\]]*\]' if isinstance(value, list) else r'"%s": "[^"]*"'
    match = re.compile(pattern % field).search(text, at)
    following = text.find('"name"', at + 1)
    assert match and (following < 0 or match.start() < following), (name, field)
    if not isinstance(value, list):
        return text[:match.start()] + '"%s": %s' % (field, json.dumps(value)) + text[match.end():]
    pad = text[text.rfind("\n", 0, match.start()) + 1:match.start()]
    items = ",\n".join(pad + " " + json.dumps(v) for v in value)
    return text[:match.start()] + '"%s": [\n%s\n%s]' % (field, items, pad) + text[match.end():]


SETS = {"Find": find_set, "ExitParking": exit_parking_set, "Shopping": shopping_set, "UnLock": unlock_set}


def dump(obj, indent):
    """An object with children over several lines, each leaf piece on a line of its own."""
    if "children" not in obj:
        return indent + json.dumps(obj, ensure_ascii=False)
    head = {k: v for k, v in obj.items() if k != "children"}
    lines = [indent + "{"]
    lines += [indent + " " + json.dumps(k) + ": " + json.dumps(v, ensure_ascii=False) + "," for k, v in head.items()]
    lines.append(indent + ' "children": [')
    lines.append(",\n".join(dump(child, indent + "  ") for child in obj["children"]))
    lines.append(indent + " ]")
    lines.append(indent + "}")
    return "\n".join(lines)


def dress(scene, kids):
    path = os.path.join(ROOT, scene + ".json")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # The group written last time goes first.
    text = re.sub(r'(?<=\n)  \{\n   "name": "%s",\n.*?\n  \},\n' % GROUP, "", text, count=1, flags=re.S)
    for name, field, value in RETUNE.get(scene, []):
        text = retune(text, name, field, value)
    if kids:
        block = dump({"name": GROUP, "children": kids}, "  ")
        marker = ' "objects": [\n'
        at = text.index(marker) + len(marker)
        text = text[:at] + block + ",\n" + text[at:]
    json.loads(text)
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for scene in sorted(set(SETS) | set(RETUNE)):
        dress(scene, SETS[scene]() if scene in SETS else None)


if __name__ == "__main__":
    main()
