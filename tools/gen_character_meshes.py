#!/usr/bin/env python3
"""Writes the few character meshes the primitives do not give into
assets/meshes/characters/: a frustum (skirts, dresses, flared sleeves) and a
wedge-shaped tuft (hair spikes and fringes).

    python3 tools/gen_character_meshes.py [--out DIR]

Triangles face outwards (cross(b - a, c - a) points out), as the engine's
meshes do. The output is the same on every run; standard library only.
"""

import argparse
from tool_output import writing  # noqa: E402
import json
import math
import os


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def outward(positions, tri, centre):
    a, b, c = (positions[i] for i in tri)
    face = cross(sub(b, a), sub(c, a))
    mid = [(a[i] + b[i] + c[i]) / 3 for i in range(3)]
    return tri if dot(face, sub(mid, centre)) >= 0 else [tri[0], tri[2], tri[1]]


def frustum(segments=12, top=0.7, bottom=1.0):
    """Height 1 (y from 0.5 to -0.5), radius `top` at the top and `bottom` at the foot, both ends closed."""
    positions = []
    for y, r in ((0.5, top), (-0.5, bottom)):
        for i in range(segments):
            a = 2 * math.pi * i / segments
            positions.append([round(r * 0.5 * math.cos(a), 5), y, round(r * 0.5 * math.sin(a), 5)])
    positions += [[0, 0.5, 0], [0, -0.5, 0]]
    top_centre, bottom_centre = len(positions) - 2, len(positions) - 1
    tris = []
    for i in range(segments):
        j = (i + 1) % segments
        tris.append([i, j, segments + i])
        tris.append([j, segments + j, segments + i])
        tris.append([top_centre, i, j])
        tris.append([bottom_centre, segments + i, segments + j])
    centre = [0, 0, 0]
    triangles = [k for t in tris for k in outward(positions, t, centre)]
    return {"type": "Mesh", "positions": positions, "triangles": triangles}


def tuft():
    """A four-sided spike: a square base of side 1 at y = 0 and a tip at y = 1, slightly forward."""
    positions = [[-0.5, 0, -0.5], [0.5, 0, -0.5], [0.5, 0, 0.5], [-0.5, 0, 0.5], [0, 1, -0.15]]
    tris = [[0, 1, 4], [1, 2, 4], [2, 3, 4], [3, 0, 4], [0, 1, 2], [0, 2, 3]]
    centre = [0, 0.3, 0]
    triangles = [k for t in tris for k in outward(positions, t, centre)]
    return {"type": "Mesh", "positions": positions, "triangles": triangles}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "meshes", "characters"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, mesh in (("SkirtFrustum", frustum()), ("HairTuft", tuft())):
        writing(os.path.join(args.out, name + ".json"))
        with open(os.path.join(args.out, name + ".json"), "w", encoding="utf-8") as f:
            f.write("{\n  \"type\": \"Mesh\",\n")
            f.write("  \"positions\": " + json.dumps(mesh["positions"]) + ",\n")
            f.write("  \"triangles\": " + json.dumps(mesh["triangles"]) + "\n}\n")


if __name__ == "__main__":
    main()
