"""Shared helpers of the errand generators (gen_vendor_assets.py,
gen_meals_payment_assets.py, gen_unlock_assets.py): scene nodes, UI
rectangles and texts, and writing JSON and stage solutions in the house
layout. Standard library only."""

import json
from tool_output import writing  # noqa: E402
import os
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
TEXT = "#3A2E39"
ACCENT = "#FF5C8A"


def vec(*values):
    return [round(float(v), 4) for v in values]


def node(name, position=None, rotation=None, scale=None, components=None, children=None, **extra):
    n = {"name": name}
    n.update(extra)
    if position is not None:
        n["position"] = vec(*position)
    if rotation is not None:
        n["rotation"] = vec(*rotation)
    if scale is not None:
        n["scale"] = vec(*scale)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def box(name, position, scale, color, shape="Box", rotation=None, **material):
    renderer = {"type": "MeshRenderer", "mesh": shape, "color": color}
    renderer.update(material)
    return node(name, position, rotation, scale, [renderer])


def rect(anchor_min, anchor_max, size, position, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": vec(*anchor_min), "anchorMax": vec(*anchor_max),
            "sizeDelta": vec(*size), "anchoredPosition": vec(*position), "pivot": vec(*pivot)}


def centred(size, position):
    return rect((0.5, 0.5), (0.5, 0.5), size, position)


def text(size, color=TEXT, key=None, value=None, alignment="MiddleCenter", raycast=False, overflow="Overflow"):
    components = [{"type": "Text", "fontSize": size, "alignment": alignment, "horizontalOverflow": overflow,
                   "color": color, "raycastTarget": raycast}]
    if value is not None:
        components[0]["text"] = value
    if key is not None:
        components.append({"type": "LocalizeUIText", "key": key})
    return components


def image(color="#FFFFFF", picture=None, raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if picture:
        c["picture"] = picture
        c["preserveAspect"] = True
    c.update(extra)
    return c


def stage_view_objects(background_top="#FFE3EC", background_bottom="#FFF6E9"):
    return [
        node("Main Camera", (0, 1.5, -4.5), tag="MainCamera",
             components=[{"type": "Camera", "fieldOfView": 45, "backgroundColor": background_top}]),
        node("Light", rotation=(44, -24, 0), components=[{"type": "Light", "intensity": 0.95}]),
        node("RenderSettings", components=[{"type": "RenderSettings", "ambientColor": "#9A8FA3",
                                            "backgroundTop": background_top, "backgroundBottom": background_bottom}]),
        {"prefab": "SoundsManager"},
    ]


def cameras(views, blend=0.7):
    """views: (name, position, rotation, fov) in order; camera 1 is the first."""
    return node("Cameras", components=[
        {"type": "CameraBlend", "defaultBlend": blend},
        {"type": "VirtualCameraManager", "cameras": ["Cameras/" + v[0] for v in views]},
    ], children=[node(name, position, rotation, components=[
        {"type": "VirtualCamera", "priority": 99 if i == 0 else 0, "fieldOfView": fov}])
        for i, (name, position, rotation, fov) in enumerate(views)])


def person(name, kind, position, rotation_y, extra=None):
    component = {"type": kind, "animCtrl": "CoupleController", "skinParent": name + "/Skin",
                 "updateSkinAutomatically": True, "applyRootMotion": False}
    if extra:
        component.update(extra)
    return node(name, position, (0, rotation_y, 0), components=[component], children=[
        node("Skin"),
        box("Shadow", (0, 0.02, 0), (0.62, 0.004, 0.46), "#3A2E3938", shape="Cylinder"),
    ])


def effect(name, color, end_color, active=False, position=(0, 0, 0)):
    return node(name, position, active=active, components=[{
        "type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True, "rateOverTime": 12,
        "startLifetime": [0.9, 1.4], "startSpeed": [0.5, 0.9], "startSize": [0.08, 0.14],
        "startColor": color, "endColor": end_color, "endSize": 0.04, "gravityModifier": -0.05,
        "shape": "Cone", "angle": 25, "radius": 0.15}])


def interface(purpose_key):
    return {"prefab": "LevelInterface", "name": "Interface",
            "overrides": [{"path": "Purpose", "type": "LocalizeUIText", "key": purpose_key}]}


def frame_fields(**extra):
    fields = {"roomButton": "Interface/Room", "skipButton": "Interface/Skip", "purposeUI": "Interface/Purpose",
              "gameOverUI": "Interface/GameOver", "resultUIController": "Interface/Result",
              "confetti": "Interface/Confetti"}
    fields.update(extra)
    return fields


def write_json(relative, value):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")
    return path


def write_solution(relative, value):
    path = write_json(relative, value)
    tool = os.path.join(os.path.dirname(os.path.abspath(__file__)), "format_stage_solution.py")
    subprocess.run([sys.executable, tool, path], check=True)
