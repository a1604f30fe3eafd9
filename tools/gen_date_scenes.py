#!/usr/bin/env python3
"""Writes the scenes and props of the shopping and flower dates: the scenes
assets/scenes/Shopping.json and PickFlower.json, the shop's intro cut-scene
(assets/anim/shopping/ShoppingIntroTimeline.json) and the flower templates
(assets/prefabs/pick_flower/). The stage tables and stage solutions are
written by hand beside them.

    python3 tools/gen_date_scenes.py [--assets DIR]

The output is the same on every run. Standard library only.
"""

import argparse
from tool_output import writing  # noqa: E402
import json
import math
import os

INK = "#3A2E39"
PINK = "#FF5C8A"


def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos),
            "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot)}


def full():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def text(key, size, color=INK, raycast=False):
    return [{"type": "Text", "text": "", "fontSize": size, "alignment": "MiddleCenter",
             "horizontalOverflow": "Overflow", "color": color, "raycastTarget": raycast},
            {"type": "LocalizeUIText", "key": key}]


def label(name, key, size, rt, color=INK, raycast=False):
    return {"name": name, "components": [rt] + text(key, size, color, raycast)}


def image(color, picture=None, raycast=True):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if picture:
        c["picture"] = picture
    return c


def mesh(name, kind, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, children=None, extra=None):
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "mesh": kind, "color": color}] + (extra or [])}
    if rot:
        o["rotation"] = list(rot)
    if children:
        o["children"] = children
    return o


def group(name, pos=(0, 0, 0), children=None, rot=None, components=None, active=True):
    o = {"name": name, "position": list(pos)}
    if rot:
        o["rotation"] = list(rot)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    o["children"] = children or []
    return o


def camera(name, pos, rot, fov, priority=0):
    return {"name": name, "position": list(pos), "rotation": list(rot),
            "components": [{"type": "VirtualCamera", "priority": priority, "fieldOfView": fov}]}


def hearts(name, color, height):
    return {"name": name, "active": False, "position": [0, height, 0],
            "components": [{"type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True,
                            "rateOverTime": 12, "startLifetime": [1.0, 1.6], "startSpeed": [0.5, 0.9],
                            "startSize": [0.12, 0.22], "startColor": color, "endColor": color[:7] + "00",
                            "endSize": 0.06, "gravityModifier": -0.05, "shape": "Cone", "angle": 25,
                            "radius": 0.2}]}


def character(kind, name, path, pos, rot, auto, start_z=None, receiver=True, effects=False):
    comps = [{"type": kind, "animCtrl": "CoupleController", "skinParent": path + "/Skin",
              "updateSkinAutomatically": auto, "applyRootMotion": False}]
    if effects:
        comps[0]["heartEffect"] = path + "/Hearts"
        comps[0]["angryEffect"] = path + "/Anger"
    if receiver:
        comps.append({"type": "ModelAnimationMarkerReceiver", "modelCtrl": path})
    p = list(pos)
    if start_z is not None:
        p[2] = start_z
    children = [{"name": "Skin"}, mesh("Shadow", "Cylinder", "#00000022", (0, 0.01, 0), (0.55, 0.005, 0.55))]
    if effects:
        children += [hearts("Hearts", "#FF5C8A", 1.75), hearts("Anger", "#E0303A", 1.75)]
    return {"name": name, "position": p, "rotation": list(rot), "components": comps, "children": children}


def common(camera_pos, camera_rot, fov, top, bottom):
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": list(camera_pos), "rotation": list(camera_rot),
         "components": [{"type": "Camera", "fieldOfView": fov, "backgroundColor": top}]},
        {"name": "Light", "rotation": [46, -30, 0], "components": [{"type": "Light", "intensity": 0.95}]},
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "ambientColor": "#9A8FA3",
                                                  "backgroundTop": top, "backgroundBottom": bottom}]},
        {"prefab": "SoundsManager"},
    ]


def button(name, key, size, pos, color=PINK, movie=False, font=56):
    children = [label("Label", key, font, rect(size), "#FFFFFF")]
    if movie:
        children.append({"name": "Movie", "components": [rect((64, 64), (size[0] / 2 - 70, 0)),
                                                         image("#FFFFFF", "result_movie.png", False),
                                                         {"type": "AdsIconEnable"}]})
    return {"name": name, "components": [rect(size, pos), image(color, "result_button.png"),
                                         {"type": "Button", "targetGraphic": "SELF",
                                          "colors": {"pressedColor": "#E0E0E0"}}],
            "children": children}


def fix_self(obj, path):
    """Button target graphics name their own object."""
    here = path + "/" + obj["name"] if path else obj["name"]
    for c in obj.get("components", []):
        if c.get("targetGraphic") == "SELF":
            c["targetGraphic"] = here
    for child in obj.get("children", []):
        if "name" in child:
            fix_self(child, here)


def offer(name, title_key, claim_key, no_key, claimed_name, claimed_key, next_key):
    panel = {"name": name, "active": False, "components": [full(), image("#3A2E3999")], "children": [
        {"name": "Panel", "components": [rect((900, 760), (0, 40)), image("#FFFFFF", "result_panel.png", False)]},
        label("Title", title_key, 64, rect((860, 120), (0, 300)), PINK),
        {"name": "Heart", "components": [rect((200, 200), (0, 100)), image("#FFB3C4", "heart.png", False)]},
        button("Claim", claim_key, (620, 150), (0, -120), movie=True),
        label("NoThanks", no_key, 44, rect((420, 100), (0, -300)), "#8A7A88", raycast=True),
    ]}
    claimed = {"name": claimed_name, "active": False, "components": [full(), image("#FFFFFF00")], "children": [
        label("Title", claimed_key, 72, rect((960, 140), (0, 520)), PINK),
        label("Next", next_key, 48, rect((700, 100), (0, -700)), "#8A7A88"),
    ]}
    return panel, claimed


# ---------------------------------------------------------------- shopping

# The answers she hears after the reveal: one of four is the right one.
ANSWERS = 4


def shopping_scene():
    objs = common((-0.2, 1.6, -7.5), (7, 0, 0), 40, "#FFE9F1", "#FFF6E9")
    objs.append({"name": "Cameras",
                 "components": [{"type": "VirtualCameraManager", "cameras": ["Cameras/Shop", "Cameras/Reveal"]}],
                 "children": [camera("Shop", (-0.2, 1.6, -7.5), (7, 0, 0), 40, 99),
                              camera("Reveal", (0.55, 0.5, -4.8), (-10, 0, 0), 42)]})
    rack_clothes = []
    for i, color in enumerate(["#5CC8FF", "#FFC83D", "#4CD28A", "#B8A0D8", "#FF8FB1"]):
        rack_clothes.append(mesh("Cloth%d" % (i + 1), "Box", color, (-0.5 + 0.25 * i, 1.15, 0), (0.2, 0.6, 0.05),
                                 rot=(0, 80, 0)))
    shelf_boxes = [mesh("Box%d" % (i + 1), "Box", c, (-0.35 + 0.35 * (i % 3), 0.55 + 0.55 * (i // 3), 0),
                        (0.25, 0.2, 0.25)) for i, c in enumerate(["#FF8FB1", "#FFF3B0", "#8ED1FC", "#C9D6E8",
                                                                    "#FFB3C7", "#E8C15A"])]
    booth_x = 0.55
    objs.append(group("Shop", children=[
        mesh("Floor", "Box", "#F3D9C4", (0, -0.05, 0.5), (9, 0.1, 7)),
        mesh("BackWall", "Box", "#FFE0EA", (0, 2.0, 2.8), (9, 4.2, 0.1)),
        mesh("Stripe", "Box", "#FFC2D4", (0, 0.45, 2.74), (9, 0.9, 0.02)),
        group("Rack", (-2.0, 0, 1.2), [
            mesh("Rail", "Cylinder", "#C9B8A8", (0, 1.5, 0), (0.04, 0.7, 0.04), rot=(0, 0, 90)),
            mesh("PoleL", "Cylinder", "#C9B8A8", (-0.7, 0.75, 0), (0.04, 0.75, 0.04)),
            mesh("PoleR", "Cylinder", "#C9B8A8", (0.7, 0.75, 0), (0.04, 0.75, 0.04)),
        ] + rack_clothes),
        group("Shelf", (2.2, 0, 2.2), [mesh("Board", "Box", "#E8C8A8", (0, 0.9, 0.1), (1.2, 1.8, 0.35))] +
              [dict(b, position=[b["position"][0], b["position"][1], -0.15]) for b in shelf_boxes]),
        group("Mirror", (-1.0, 0, 2.6), [mesh("Frame", "Box", "#E8C15A", (0, 1.2, 0), (0.7, 1.6, 0.06)),
                                         mesh("Glass", "Box", "#DDEFFF", (0, 1.2, -0.04), (0.6, 1.5, 0.02))]),
        group("Booth", (booth_x, 0, 0), [
            mesh("Back", "Box", "#F2C9D6", (0, 1.2, 2.3), (1.4, 2.4, 0.08)),
            mesh("Left", "Box", "#F2C9D6", (-0.7, 1.2, 1.4), (0.06, 2.4, 1.8)),
            mesh("Right", "Box", "#F2C9D6", (0.7, 1.2, 1.4), (0.06, 2.4, 1.8)),
            mesh("Top", "Box", "#E8A9BD", (0, 2.45, 1.4), (1.5, 0.12, 1.9)),
            mesh("Rail", "Cylinder", "#C9B8A8", (0, 2.32, 0.48), (0.03, 0.7, 0.03), rot=(0, 0, 90)),
            mesh("Sign", "Box", PINK, (0, 2.62, 0.45), (0.7, 0.22, 0.04)),
        ]),
        group("Curtain", (booth_x - 0.68, 0, 0.5), [
            mesh("Cloth", "Box", "#B23A63", (0.68, 1.15, 0), (1.36, 2.3, 0.04)),
            mesh("Fold1", "Box", "#9E2F55", (0.34, 1.15, -0.03), (0.05, 2.3, 0.02)),
            mesh("Fold2", "Box", "#9E2F55", (1.02, 1.15, -0.03), (0.05, 2.3, 0.02)),
        ]),
    ]))
    # She changes in the booth: the booth's own axis points out of it (local -z
    # is deeper in), and she stands behind the curtain until the reveal.
    objs.append(group("ChangingRoom", (booth_x, 0, 0), rot=(0, 180, 0), children=[
        character("GirlController", "Girl", "ChangingRoom/Girl", (0, 0, 0), (0, 180, 0), False,
                  start_z=-1.5, effects=True)]))
    objs.append(character("BoyController", "Boy", "Boy", (-1.05, 0, -0.2), (0, 28, 0), True))
    objs.append({"name": "Intro", "components": [
        {"type": "CutscenePlayer", "timeline": "ShoppingIntroTimeline", "playOnAwake": True,
         "bindings": {"Girl": "ChangingRoom/Girl", "Boy": "Boy"}}]})

    answers = []
    for i in range(ANSWERS):
        b = {"name": "Answer%d" % (i + 1), "active": False,
             "components": [rect((920, 150), (0, 100 + 175 * (ANSWERS - 1 - i)), (0.5, 0)),
                            image("#FFFFFF", "result_pill.png"),
                            {"type": "Button", "targetGraphic": "Canvas/Answers/Answer%d" % (i + 1),
                             "colors": {"pressedColor": "#FFE3EC"}},
                            {"type": "MessageButton", "button": "Canvas/Answers/Answer%d" % (i + 1),
                             "label": "Canvas/Answers/Answer%d/Label" % (i + 1),
                             "good": "Canvas/Answers/Answer%d/Good" % (i + 1),
                             "bad": "Canvas/Answers/Answer%d/Bad" % (i + 1)}],
             "children": [
                 {"name": "Good", "active": False, "components": [rect((920, 150)),
                                                                  image("#4CD28A66", "result_pill.png", False)]},
                 {"name": "Bad", "active": False, "components": [rect((920, 150)),
                                                                 image("#8A7A8866", "result_pill.png", False)]},
                 {"name": "Label", "components": [rect((860, 130)),
                                                  {"type": "Text", "text": "", "fontSize": 48,
                                                   "alignment": "MiddleCenter", "horizontalOverflow": "Wrap",
                                                   "color": INK, "raycastTarget": False}]},
             ]}
        answers.append(b)
    claim, claimed = offer("ClothesClaim", "SHOPPING_CLAIM_TITLE", "SHOPPING_CLAIM", "SHOPPING_NO_THANKS",
                           "ClothesClaimed", "SHOPPING_CLAIMED", "SHOPPING_TAP_TO_NEXT")
    canvas = {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "GrayOut", "components": [full(), image("#2B2230B3", raycast=False)]},
        {"name": "Answers", "components": [full()], "children": answers},
        claim, claimed,
    ]}
    fix_self(canvas, "")
    objs.append(canvas)
    objs.append({"prefab": "LevelInterface", "name": "Interface",
                 "overrides": [{"path": "Purpose", "type": "LocalizeUIText", "key": "SHOPPING_PURPOSE"}]})
    objs.append({"name": "ShoppingScene", "components": [{
        "type": "ShoppingScene", "stageMaster": "ShoppingStageMaster", "cameraMgr": "Cameras",
        "director": "Intro", "girlCtrl": "ChangingRoom/Girl", "grayOut": "Canvas/GrayOut",
        "curtain": "Shop/Curtain",
        "selectButtons": ["Canvas/Answers/Answer%d" % (i + 1) for i in range(ANSWERS)],
        "clothesClaimUI": "Canvas/ClothesClaim", "clothesClaimedUI": "Canvas/ClothesClaimed",
        "clothesClaimButton": "Canvas/ClothesClaim/Claim", "noThanksLabel": "Canvas/ClothesClaim/NoThanks",
        "roomButton": "Interface/Room", "skipButton": "Interface/Skip", "purposeUI": "Interface/Purpose",
        "gameOverUI": "Interface/GameOver", "resultUIController": "Interface/Result",
        "confetti": "Interface/Confetti"}]})
    return {"objects": objs}


def shopping_timeline():
    def marker(t, state, fade):
        return {"time": t, "name": "ModelAnimationMarker", "data": {"animationState": state, "fadeDuration": fade}}
    return {"type": "Timeline", "duration": 2.5, "tracks": [
        {"name": "Boy", "binding": "Boy",
         "markers": [marker(0.0, "Talking", 0.0), marker(1.4, "Texting", 0.3), marker(2.3, "Idle", 0.2)]},
        {"name": "Girl", "binding": "Girl", "markers": [marker(0.0, "Idle", 0.0)]},
    ]}


# ---------------------------------------------------------------- flowers

PETAL, HEART = "#FFFFFF", "#FFC83D"
FLOWERS = {
    # name: (petals, heart); the first is her wish.
    "FlowerPinkGold": ("#FF8FB1", "#FFC83D"),
    "FlowerBlue": ("#5CC8FF", "#FFFFFF"),
    "FlowerOrange": ("#FF9F43", "#6B4226"),
    "FlowerPurple": ("#B8A0D8", "#FFF3B0"),
    "FlowerRed": ("#E8384F", "#2E2630"),
    "FlowerWhite": ("#FFFFFF", "#FFC83D"),
    "FlowerPinkWhite": ("#FF8FB1", "#FFFFFF"),
    "FlowerPeach": ("#FFC2A8", "#FFC83D"),
    "FlowerMagenta": ("#D9367A", "#FFC83D"),
    "FlowerPinkBrown": ("#FF8FB1", "#6B4226"),
}


def flower_base():
    petals = []
    for i in range(6):
        a = math.radians(90 + 60 * i)
        petals.append(mesh("Petal%d" % (i + 1), "Sphere", PETAL,
                           (round(0.075 * math.cos(a), 4), round(0.075 * math.sin(a), 4), 0.0),
                           (0.11, 0.11, 0.03)))
    return {"name": "FlowerBase", "components": [
        {"type": "FlowerController"},
        {"type": "BoxCollider", "center": [0, 0.28, 0], "size": [0.3, 0.62, 0.3]}],
        "children": [
            mesh("Stem", "Cylinder", "#4CA86A", (0, 0.2, 0), (0.022, 0.2, 0.022)),
            mesh("LeafL", "Sphere", "#5CC07A", (-0.05, 0.14, 0), (0.1, 0.03, 0.05), rot=(0, 0, 25)),
            mesh("LeafR", "Sphere", "#5CC07A", (0.05, 0.24, 0), (0.1, 0.03, 0.05), rot=(0, 0, -25)),
            group("Head", (0, 0.44, 0), petals + [mesh("Heart", "Sphere", HEART, (0, 0, -0.02), (0.07, 0.07, 0.04))]),
        ]}


def flower(name, colors):
    petals, heart = colors
    swaps = []
    if petals != PETAL:
        swaps.append({"from": PETAL, "to": petals})
    if heart != HEART:
        swaps.append({"from": HEART, "to": heart})
    o = {"prefab": "FlowerBase", "name": name}
    if name == "FlowerPinkGold":
        o["tag"] = "CorrectFlower"
    if swaps:
        o["components"] = [{"type": "SkinPalette", "swaps": swaps}]
    return o


def pick_flower_scene():
    objs = common((0, 1.7, -6.6), (8, 0, 0), 45, "#E8F6FF", "#F4FFF0")
    objs.append({"name": "Cameras", "components": [
        {"type": "VirtualCameraManager", "cameras": ["Cameras/Meet", "Cameras/Flowers", "Cameras/Result"]}],
        "children": [camera("Meet", (0, 1.7, -6.6), (8, 0, 0), 45, 99),
                     camera("Flowers", (0, 0.75, -3.4), (0, 0, 0), 50),
                     camera("Result", (0.7, 1.0, -6.0), (5, 0, 0), 45)]})
    bushes = [mesh("Bush%d" % (i + 1), "Sphere", c, (x, 0.35, z), (0.9, 0.7, 0.7))
              for i, (x, z, c) in enumerate([(-2.6, 2.2, "#7BC67E"), (-1.7, 2.6, "#5CB870"), (2.4, 2.4, "#7BC67E"),
                                             (3.2, 1.8, "#5CB870")])]
    objs.append(group("Garden", children=[
        mesh("Lawn", "Box", "#BDE8A8", (0, -0.05, 1.0), (10, 0.1, 8)),
        mesh("Path", "Box", "#F3E3C4", (0, -0.04, -0.6), (10, 0.1, 1.2)),
        mesh("Fence", "Box", "#FFFFFF", (0, 0.45, 3.2), (10, 0.9, 0.08)),
        mesh("Planter", "Box", "#B07A52", (0, 0.24, 0.1), (2.3, 0.48, 0.4)),
        mesh("Earth", "Box", "#6B4226", (0, 0.485, 0.1), (2.2, 0.02, 0.32)),
    ] + bushes))
    objs.append(group("FlowerRoot", (0, 0.5, 0.1)))
    # The pot's local z is its depth in front of the flower camera: a dragged
    # flower moves at that depth.
    objs.append(group("PotAnchor", (0, 0, -3.4), children=[
        {"name": "Pot", "active": False, "position": [0, 0.26, 2.9],
         "components": [{"type": "BoxCollider", "center": [0, -0.1, 0], "size": [0.5, 0.4, 0.5]}],
         "children": [mesh("Body", "Cylinder", "#D9774A", (0, -0.12, 0), (0.34, 0.12, 0.34)),
                      mesh("Rim", "Cylinder", "#E88A5A", (0, 0.0, 0), (0.4, 0.025, 0.4)),
                      mesh("Soil", "Cylinder", "#6B4226", (0, 0.02, 0), (0.33, 0.01, 0.33))]}]))
    objs.append(character("GirlController", "Girl", "Girl", (1.3, 0, -0.4), (0, -25, 0), True, receiver=False,
                          effects=True))
    objs.append(character("BoyController", "Boy", "Boy", (-1.3, 0, -0.4), (0, 25, 0), True, receiver=False))
    claim, claimed = offer("FlowerClaim", "FLOWER_CLAIM_TITLE", "FLOWER_CLAIM", "FLOWER_NO_THANKS",
                           "FlowerClaimed", "FLOWER_CLAIMED", "FLOWER_TAP_TO_NEXT")
    canvas = {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Balloon", "components": [rect((760, 200), (0, -420), (0.5, 1)),
                                           image("#FFFFFF", "result_pill.png", False)],
         "children": [label("Wish", "FLOWER_WISH", 44, rect((700, 160)), PINK)]},
        {"name": "Tutorial", "active": False, "components": [rect((760, 110), (0, 300), (0.5, 0)),
                                                             image("#3A2E39B3", "result_pill.png", False)],
         "children": [label("Label", "FLOWER_TUTORIAL", 48, rect((700, 100)), "#FFFFFF")]},
        {"name": "TapToStart", "active": False, "components": [full(), image("#FFFFFF00")],
         "children": [label("Label", "FLOWER_TAP_TO_START", 64, rect((700, 120), (0, -560)), INK)]},
        claim, claimed,
    ]}
    fix_self(canvas, "")
    objs.append(canvas)
    objs.append({"prefab": "LevelInterface", "name": "Interface",
                 "overrides": [{"path": "Purpose", "type": "LocalizeUIText", "key": "FLOWER_PURPOSE"}]})
    objs.append({"name": "PickFlowerScene", "components": [{
        "type": "PickFlowerScene", "stageMaster": "PickFlowerStageMaster", "cameraMgr": "Cameras",
        "girlCtrl": "Girl", "pot": "PotAnchor/Pot", "flowerRoot": "FlowerRoot",
        "tapToStartUI": "Canvas/TapToStart", "balloonUI": "Canvas/Balloon", "tutorialUI": "Canvas/Tutorial",
        "flowerClaimUI": "Canvas/FlowerClaim", "flowerClaimedUI": "Canvas/FlowerClaimed",
        "flowerClaimButton": "Canvas/FlowerClaim/Claim", "noThanksLabel": "Canvas/FlowerClaim/NoThanks",
        "roomButton": "Interface/Room", "skipButton": "Interface/Skip", "purposeUI": "Interface/Purpose",
        "gameOverUI": "Interface/GameOver", "resultUIController": "Interface/Result",
        "confetti": "Interface/Confetti"}]})
    return {"objects": objs}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "assets"))
    args = parser.parse_args()
    a = args.assets
    write(os.path.join(a, "scenes", "Shopping.json"), shopping_scene())
    write(os.path.join(a, "anim", "shopping", "ShoppingIntroTimeline.json"), shopping_timeline())
    write(os.path.join(a, "scenes", "PickFlower.json"), pick_flower_scene())
    write(os.path.join(a, "prefabs", "pick_flower", "FlowerBase.json"), flower_base())
    for name, colors in FLOWERS.items():
        write(os.path.join(a, "prefabs", "pick_flower", name + ".json"), flower(name, colors))


if __name__ == "__main__":
    main()
