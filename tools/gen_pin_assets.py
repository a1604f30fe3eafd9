#!/usr/bin/env python3
"""Writes the pin puzzle's content: the figures (boy and girl holding the
player's skins, knife and gun enemies on the couple's shared body), their
animation controllers and the clips of their own, the stage props (blocks,
pins, thorns, coins, bonus money, effects), the
"Pin" scene, every stage template with its solution and losing lines, and
the pin stage table.

Run from anywhere:  python3 tools/gen_pin_assets.py [--out ASSETS_DIR]
Stages are described below as rows of blocks, pins and figures in stage
units (a storey is 3 units high, a figure 1.6); the output is the same on
every run. Only the standard library is used.
"""

import argparse
from tool_output import writing  # noqa: E402
import json
import os

from format_stage_solution import write_solution

# ------------------------------------------------------------------ palette
PIN = "#FF5C8A"
PIN_RIM = "#9E2A52"
COIN = "#FFC83D"
COIN_RIM = "#E08A00"
MONEY = "#4CB868"
TEXT = "#3A2E39"
BLOCK = "#B9A7D9"
BLOCK_TOP = "#D9CCEF"
THORN = "#6E6880"
THORN_TIP = "#FF6B5C"

FIGURE_HEIGHT = 1.6
# The couple's skin models stand a little taller than a pin figure.
SKIN_SCALE = 0.92
# A pin's ring handle: how far past the pin's end its centre sits, and its radius.
HANDLE_OFFSET = 0.34
HANDLE_RADIUS = 0.45
FIGURE_RADIUS = 0.25


def vec(*values):
    return [round(float(v), 4) for v in values]


def node(name, position=None, rotation=None, scale=None, components=None, children=None, **extra):
    n = {"name": name}
    if position is not None:
        n["position"] = vec(*position)
    if rotation is not None:
        n["rotation"] = vec(*rotation)
    if scale is not None:
        n["scale"] = vec(*scale)
    n.update(extra)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def mesh(name, shape, color, position=(0, 0, 0), scale=(1, 1, 1), rotation=None, **material):
    renderer = {"type": "MeshRenderer", "mesh": shape, "color": color}
    renderer.update(material)
    return node(name, position, rotation, scale, [renderer])


def box_collider(size, center=(0, 0, 0), trigger=False):
    c = {"type": "BoxCollider", "size": vec(*size), "center": vec(*center)}
    if trigger:
        c["isTrigger"] = True
    return c


# ------------------------------------------------------------------ figures

# The enemies wear the shared character body of the couple, recoloured (its placeholder colours:
# skin, top, bottom, shoes, hair, accent) and dressed with their own props; it faces -Z, the way a
# figure at rest faces the camera.
BODY_SKIN, BODY_TOP, BODY_BOTTOM, BODY_SHOES, BODY_ACCENT = "#F6CDB0", "#FFFFFF", "#4A5C8A", "#2E2630", "#E04F7A"
BODY_HAND = "Hips/Spine/RightArm/RightForeArm/RightHand"
BODY_HEAD = "Hips/Spine/Neck/Head"


def enemy_model(controller, colours, head, hand, spine=()):
    """colours: top, bottom, shoes, accent (the cap); head and hand: the props on them."""
    top, bottom, shoes, accent = colours
    return {"prefab": "CharacterBody", "name": "Model", "scale": vec(SKIN_SCALE, SKIN_SCALE, SKIN_SCALE),
            "components": [{"type": "SkinPalette", "swaps": [
                {"from": BODY_SKIN, "to": "#E8C3A8"}, {"from": BODY_TOP, "to": top},
                {"from": BODY_BOTTOM, "to": bottom}, {"from": BODY_SHOES, "to": shoes},
                {"from": BODY_ACCENT, "to": accent}]}],
            "overrides": [{"path": "", "type": "Animator", "controller": controller},
                          {"path": BODY_HEAD, "children": [{"prefab": "FaceBoy"}, {"prefab": "ClothCap"}] + head},
                          {"path": BODY_HAND, "children": hand}]
            + ([{"path": "Hips/Spine", "children": list(spine)}] if spine else [])}


KNIFE_MODEL = lambda: enemy_model(
    "PinKnifeController", ("#4A4458", "#2E2A36", "#1E1B24", "#2E2A36"),
    head=[mesh("Mask", "Box", "#1E1B24", (0, 0.19, -0.13), (0.35, 0.1, 0.12)),
          mesh("EyeGlowL", "Sphere", THORN_TIP, (0.065, 0.19, -0.196), (0.05, 0.05, 0.02), unlit=True),
          mesh("EyeGlowR", "Sphere", THORN_TIP, (-0.065, 0.19, -0.196), (0.05, 0.05, 0.02), unlit=True)],
    hand=[node("Knife", (0, -0.06, -0.05), (-90, 0, 0), children=[
        mesh("Grip", "Box", "#5A3A2A", (0, 0, 0), (0.05, 0.12, 0.05)),
        mesh("Blade", "Box", "#DDE3EC", (0, 0.19, 0), (0.035, 0.27, 0.09))])])
GUN_MODEL = lambda: enemy_model(
    "PinGunController", ("#4E6B57", "#2F3D33", "#1E1B24", "#2F3D33"),
    head=[mesh("Brows", "Box", TEXT, (0, 0.24, -0.165), (0.2, 0.03, 0.02))],
    hand=[node("Gun", (0, -0.05, -0.08), children=[
        mesh("Barrel", "Box", TEXT, (0, 0, -0.06), (0.07, 0.08, 0.32)),
        mesh("Grip", "Box", TEXT, (0, -0.08, 0.05), (0.06, 0.13, 0.06)),
        node("Muzzle", (0, 0, -0.24))])])


def detector(name, behaviour, size, center=(0, 0.8, 0), extra=None):
    components = [box_collider(size, center, trigger=True), {"type": behaviour}]
    return node(name, layer="Ignore Raycast", components=components, children=extra)


def body_components(tag_components):
    return [
        {"type": "Rigidbody", "mass": 1, "constraints": ["FreezeRotation", "FreezePositionZ"], "angularDrag": 0.05},
        {"type": "CapsuleCollider", "center": vec(0, FIGURE_HEIGHT / 2, 0), "radius": FIGURE_RADIUS,
         "height": FIGURE_HEIGHT},
    ] + tag_components


# The boxes a figure feels with, in its own space (front is -Z: the model faces the other way).
OBSTACLE_BOX = dict(size=(0.5, 0.8, 0.3), center=(0, 0.95, -0.4))
PIN_BOX = dict(size=(1.8, 1.9, 1.8), center=(0, 0.75, 0))
TOUCH_BOX = dict(size=(0.7, 1.5, 0.7), center=(0, 0.8, 0))
KNIFE_REACH_BOX = dict(size=(1.0, 1.5, 1.0), center=(0, 0.8, 0))


def boy_prefab():
    return node("Boy", tag="Player", layer="Player", components=body_components([
        {"type": "CharacterPhysics", "m_Rigidbody": "", "m_ObstacleDetector": "ObstacleDetector"},
        {"type": "Bodyguard", "m_CharacterPhysics": "", "m_SkinParent": "SkinParent",
         "m_RuntimeAnimatorController": "PinBoyController", "m_BaseSkins": ["BaseSkin"],
         "m_skinPrefab": "PinBoySkin", "m_PinDetector": "PinDetector", "m_AnyDetector": "AnyDetector",
         "m_Searcher": "Searcher", "m_bWaitPin": False, "m_Direction": "Right"},
        # He collects the bonus variant's money with his body.
        {"type": "PinBonusPlayer"},
    ]), children=[
        node("SkinParent"),
        mesh("BaseSkin", "Capsule", "#5CC8FF", (0, 0.8, 0), (0.5, 0.8, 0.5)),
        detector("ObstacleDetector", "ObstacleDetector", **OBSTACLE_BOX),
        detector("PinDetector", "PinDetector", **PIN_BOX),
        detector("AnyDetector", "AnyDetector", **TOUCH_BOX),
        node("Searcher", (0, 1.0, 0), components=[{"type": "Searcher", "m_LayerMast": ["Default"]}]),
    ])


def skin_prefab(name, character, rope=False):
    """The holder of the boy's or the girl's look: the skin the player chose, loaded by the
    character (`BoyController` or `GirlController`) under a turn that faces it the way the pin
    figures face (+Z; the skin models face -Z), a little smaller to stand in the figure's body."""
    children = [node("Turn", rotation=(0, 180, 0), scale=(SKIN_SCALE, SKIN_SCALE, SKIN_SCALE))]
    holder = {"type": "SkinController", "modelCtrl": "", "ragdoll": "", "layer": -1}
    if rope:
        children.append(node("Rope", (0, 1.0, 0), components=[
            {"type": "Animator", "controller": "PinRopeController"}, {"type": "Rope", "m_Animator": "Rope"}],
            children=[node("Coils", children=[
                mesh("CoilHigh", "Cylinder", "#B07A4A", (0, 0.12, 0), (0.5, 0.045, 0.36)),
                mesh("CoilLow", "Cylinder", "#B07A4A", (0, -0.08, 0), (0.52, 0.045, 0.38)),
                mesh("Knot", "Sphere", "#8C5A33", (0.05, 0.02, 0.19), (0.12, 0.12, 0.1))])]))
        holder["rope"] = "Rope"
    return node(name, components=[holder,
                                  {"type": character, "animCtrl": "CoupleController", "skinParent": "Turn",
                                   "applyRootMotion": False},
                                  {"type": "Ragdoll"}], children=children)


def girl_prefab():
    return node("Girl", tag="Vip", components=body_components([
        {"type": "CharacterPhysics", "m_Rigidbody": ""},
        {"type": "VIP", "m_SkinParent": "SkinParent", "m_RuntimeAnimatorController": "CoupleController",
         "m_BaseSkins": ["BaseSkin"], "m_MessageAnimator": "HelpBubble", "m_HelpMessage": "HelpBubble/Text",
         "m_CharacterPhysics": "", "m_SkinPrefab": "PinGirlSkin"},
    ]), children=[
        node("SkinParent"),
        mesh("BaseSkin", "Capsule", "#FF8FB1", (0, 0.8, 0), (0.5, 0.8, 0.5)),
        node("HelpBubble", (0.55, 2.25, 0), components=[{"type": "Animator", "controller": "PinBubbleController"}],
             children=[
                 node("Balloon", children=[
                     mesh("Rim", "Sphere", "#F2C9D6", (0, 0, 0.04), (1.36, 0.66, 0.08), unlit=True),
                     mesh("Fill", "Sphere", "#FFFFFF", (0, 0, 0), (1.26, 0.56, 0.1), unlit=True),
                     mesh("Tail", "Box", "#FFFFFF", (-0.32, -0.3, 0), (0.16, 0.16, 0.08), rotation=(0, 0, 45),
                          unlit=True)]),
                 node("Text", (0, 0, -0.08), components=[
                     {"type": "TextMesh", "text": "", "fontSize": 0.34, "color": PIN}]),
             ]),
    ])


def knife_prefab():
    return node("Knife", tag="Enemy", components=body_components([
        {"type": "CharacterPhysics", "m_Animator": "Model", "m_Rigidbody": "", "m_ObstacleDetector": "ObstacleDetector"},
        {"type": "EnemyKnife", "m_CharacterPhysics": "", "m_PinDetector": "PinDetector",
         "m_VipDetector": "VipDetector", "m_Searcher": "Searcher"},
    ]), children=[
        KNIFE_MODEL(),
        detector("ObstacleDetector", "ObstacleDetector", **OBSTACLE_BOX),
        detector("PinDetector", "PinDetector", **PIN_BOX),
        detector("VipDetector", "VipDetector", **KNIFE_REACH_BOX),
        node("Searcher", (0, 1.0, 0), components=[{"type": "Searcher", "m_LayerMast": ["Default", "Player"]}]),
    ])


def gun_prefab():
    return node("Gun", tag="Enemy", components=body_components([
        {"type": "CharacterPhysics", "m_Animator": "Model", "m_Rigidbody": ""},
        {"type": "EnemyGun", "m_CharacterPhysics": "", "m_Searcher": "Searcher", "m_AnyDetector": "AnyDetector",
         "m_Collider": "", "m_BulletPrefab": "PinBullet",
         "m_FirePosition": "Model/" + BODY_HAND + "/Gun/Muzzle"},
    ]), children=[
        GUN_MODEL(),
        detector("AnyDetector", "AnyDetector", **TOUCH_BOX),
        node("Searcher", (0, 1.0, 0), components=[{"type": "Searcher", "m_LayerMast": ["Default", "Player"]}]),
    ])


# ------------------------------------------------------------------ clips

def key(time, *value):
    return {"time": round(time, 4), "value": vec(*value)}


def curve(path, prop, keys, interpolation="Smooth"):
    return {"path": path, "property": prop, "interpolation": interpolation, "keys": keys}


def clip(loop, length, curves, events=None):
    c = {"type": "AnimationClip", "loop": loop, "length": length, "curves": curves}
    if events:
        c["events"] = events
    return c


# The shared body's rest pose (hips height), for the enemies' own clips; the rest of their clips
# are the couple's (assets/anim/couple).
BODY_REST_HIPS = (0, 0.92, 0)


def clips():
    out = {}
    # A knife enemy or the boy dies walking, turned sideways to the camera: he falls on his back, along
    # the stage, where a fall to his side would point his legs out of the picture at the camera.
    out["PinBodyDeadBack"] = clip(False, 0.5, [
        curve("Hips", "localPosition", [key(0, *BODY_REST_HIPS), key(0.5, 0, 0.2, 0.05)]),
        curve("Hips", "localEulerAngles", [key(0, 0, 0, 0), key(0.5, 86, 0, 0)]),
        curve("Hips/Spine", "localEulerAngles", [key(0, 0, 0, 0)]),
        curve(BODY_HEAD, "localEulerAngles", [key(0, 0, 0, 0), key(0.5, 10, 0, 0)]),
        curve("Hips/Spine/RightArm", "localEulerAngles", [key(0, 0, 0, -6), key(0.5, 0, 0, -50)]),
        curve("Hips/Spine/LeftArm", "localEulerAngles", [key(0, 0, 0, 6), key(0.5, 0, 0, 50)]),
        curve("Hips/LeftUpLeg", "localEulerAngles", [key(0, 0, 0, 0), key(0.5, -8, 0, 0)]),
        curve("Hips/RightUpLeg", "localEulerAngles", [key(0, 0, 0, 0), key(0.5, 6, 0, 0)]),
    ])
    out["PinRopeTied"] = clip(True, 1.0, [
        curve("Coils", "localPosition", [key(0, 0, 0, 0)]),
        curve("Coils", "localScale", [key(0, 1, 1, 1)]),
        curve("Coils", "active", [{"time": 0, "value": 1}], "Step")])
    out["PinRopeLoose"] = clip(False, 0.6, [
        curve("Coils", "localPosition", [key(0, 0, 0, 0), key(0.6, 0, -0.9, 0)]),
        curve("Coils", "localScale", [key(0, 1, 1, 1), key(0.45, 1.3, 1.3, 1.3), key(0.6, 0.1, 0.1, 0.1)]),
        curve("Coils", "active", [{"time": 0, "value": 1}, {"time": 0.6, "value": 0}], "Step")])
    out["PinBubbleFloat"] = clip(True, 1.2, [
        curve("Balloon", "localScale", [key(0, 1, 1, 1), key(0.6, 1.08, 1.08, 1), key(1.2, 1, 1, 1)]),
        curve("Text", "localScale", [key(0, 1, 1, 1), key(0.6, 1.08, 1.08, 1), key(1.2, 1, 1, 1)])])
    return out


def enemy_controller(dead_clip):
    """The couple's clips switched on "state" as every pin figure's are, with a death of the figure's own."""
    states = [("Idle", "Couple_Idle"), ("Move", "Couple_Walk"), ("Attack", "Couple_Attack"), ("Dead", dead_clip),
              ("Fall", "Couple_Fall"), ("Dance", "Couple_Dance")]
    return {
        "type": "AnimatorController",
        "parameters": [{"name": "state", "kind": "Int"}],
        "entry": "Idle",
        "states": [{"name": n, "clip": c} for n, c in states],
        "transitions": [{"anyState": True, "to": n, "duration": 0.12,
                         "conditions": [{"parameter": "state", "mode": "Equals", "threshold": i}]}
                        for i, (n, _) in enumerate(states)],
    }


def controllers():
    rope = {
        "type": "AnimatorController",
        "parameters": [{"name": "unlock", "kind": "Trigger"}],
        "entry": "Tied",
        "states": [{"name": "Tied", "clip": "PinRopeTied"}, {"name": "Loose", "clip": "PinRopeLoose"}],
        "transitions": [{"from": "Tied", "to": "Loose", "duration": 0,
                         "conditions": [{"parameter": "unlock", "mode": "If"}]}],
    }
    bubble = {"type": "AnimatorController", "states": [{"name": "Float", "clip": "PinBubbleFloat"}]}
    # The gun dies where it stands, facing the camera: the couple's fall to the side shows it.
    # The boy too dies walking (a shot, a thorn); the girl dies standing, tied, and keeps the couple's own.
    return {"PinGunController": enemy_controller("Couple_Dead"), "PinKnifeController": enemy_controller("PinBodyDeadBack"),
            "PinBoyController": enemy_controller("PinBodyDeadBack"),
            "PinRopeController": rope, "PinBubbleController": bubble}


# ------------------------------------------------------------------ props

def block_prefab():
    return node("Block", tag="Obstacle", components=[
        box_collider((1, 1, 1)), {"type": "MeshRenderer", "mesh": "Box", "color": BLOCK}])


def pin_prefab(length):
    """A pin lying along X; it slides out towards -X (its handle's end)."""
    half = length / 2
    return node("Pin", tag="Pin", components=[
        box_collider((length, 0.4, 1.3)), {"type": "Pin", "m_DirFrom": "DirFrom", "m_DirTo": "DirTo"}],
        children=[
            mesh("Rim", "Cylinder", PIN_RIM, (0, 0, 0.08), (0.5, half, 0.5), rotation=(0, 0, 90)),
            mesh("Shaft", "Cylinder", PIN, (0, 0, -0.02), (0.38, half, 0.38), rotation=(0, 0, 90)),
            mesh("Shine", "Box", "#FFB3C8", (0, 0.08, -0.2), (length - 0.2, 0.06, 0.02), unlit=True),
            # The handle sits in front of the walls the pin goes through, so that it always shows.
            node("Handle", (-half - HANDLE_OFFSET, 0, -0.62), children=[
                mesh("RingRim", "Cylinder", PIN_RIM, (0, 0, 0.06), (0.9, 0.07, 0.9), rotation=(90, 0, 0)),
                mesh("Ring", "Cylinder", PIN, (0, 0, 0), (0.76, 0.08, 0.76), rotation=(90, 0, 0)),
                mesh("Hole", "Cylinder", "#FFF6E9", (0, 0, -0.02), (0.34, 0.08, 0.34), rotation=(90, 0, 0),
                     unlit=True)]),
            # Where a finger on the handle finds the pin.
            node("Grip", (-half - HANDLE_OFFSET, 0, 0), layer="PinGrip",
                 components=[{"type": "SphereCollider", "radius": 0.5, "isTrigger": True}]),
            node("DirFrom", (half, 0, 0)),
            node("DirTo", (-half, 0, 0)),
        ])


def thorn_prefab(width):
    spikes = []
    count = max(2, int(round(width / 0.5)))
    step = width / count
    for i in range(count):
        x = -width / 2 + step * (i + 0.5)
        spikes.append(mesh("Spike%d" % (i + 1), "Box", THORN, (x, 0.22, 0), (0.3, 0.3, 0.7), rotation=(0, 0, 45)))
        spikes.append(mesh("Tip%d" % (i + 1), "Box", THORN_TIP, (x, 0.39, -0.05), (0.09, 0.09, 0.6),
                           rotation=(0, 0, 45)))
    spikes.append(mesh("Base", "Box", "#4E4A5C", (0, 0.06, 0), (width, 0.12, 0.9)))
    return node("Thorn", tag="Thorn", components=[box_collider((width, 0.5, 1.0), (0, 0.25, 0), trigger=True),
                                                  {"type": "Thorn"}], children=spikes)


def coin_prefab():
    return node("Coin", layer="Coin", components=[
        {"type": "SphereCollider", "radius": 0.35},
        {"type": "Coin", "m_Body": "Body", "m_WinEffectPrefab": "PinCoinBurst"}],
        children=[node("Body", children=[
            mesh("Rim", "Cylinder", COIN_RIM, (0, 0, 0), (0.66, 0.05, 0.66), rotation=(90, 0, 0)),
            mesh("Face", "Cylinder", COIN, (0, 0, 0), (0.54, 0.07, 0.54), rotation=(90, 0, 0)),
            mesh("Mark", "Box", COIN_RIM, (0, 0, 0), (0.08, 0.26, 0.16))])])


def money_prefab():
    """A bill of the bonus variant's money: a trigger on the coin layer, so only the boy meets it."""
    return node("Money", layer="Coin", components=[
        box_collider((0.5, 0.4, 0.6), trigger=True),
        {"type": "MoneyBonusObject", "particle": "Burst", "renderer": "Bill"}],
        children=[
            mesh("Bill", "Box", MONEY, (0, 0, 0), (0.46, 0.26, 0.05), rotation=(0, 0, 12)),
            node("Burst", active=False, components=[{
                "type": "ParticleSystem", "duration": 0.6, "looping": False, "playOnAwake": True,
                "startLifetime": [0.4, 0.7], "startSpeed": [1.5, 3.0], "startSize": 0.2, "startColor": MONEY,
                "endColor": "#7CD38A00", "endSize": 0.08, "gravityModifier": 0.5,
                "bursts": [{"time": 0, "count": 14}], "shape": "Sphere", "radius": 0.2}])])


def coin_burst_prefab():
    return node("CoinBurst", components=[{
        "type": "ParticleSystem", "duration": 0.6, "looping": False, "playOnAwake": False,
        "startLifetime": [0.4, 0.7], "startSpeed": [2.0, 3.5], "startSize": 0.22, "startColor": COIN,
        "endColor": "#FFC83D00", "endSize": 0.08, "gravityModifier": 0.6,
        "bursts": [{"time": 0, "count": 18}], "shape": "Sphere", "radius": 0.2}])


def bullet_prefab():
    return node("Bullet", children=[
        mesh("Slug", "Capsule", "#FFE08A", (0, 0, 0), (0.12, 0.18, 0.12), rotation=(90, 0, 0), unlit=True),
        mesh("Trail", "Capsule", "#FFF6E9", (0, 0, -0.25), (0.06, 0.25, 0.06), rotation=(90, 0, 0), unlit=True)])


# ------------------------------------------------------------------ the scene

def rect(anchor_min, anchor_max, size, position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": vec(*anchor_min), "anchorMax": vec(*anchor_max),
            "sizeDelta": vec(*size), "anchoredPosition": vec(*position), "pivot": vec(*pivot)}


def label(name, key, size, color, rect_component):
    return node(name, components=[rect_component,
                                  {"type": "Text", "fontSize": size, "alignment": "MiddleCenter",
                                   "horizontalOverflow": "Overflow", "color": color},
                                  {"type": "LocalizeUIText", "key": key}])


def pin_scene():
    canvas = node("Canvas", components=[{"type": "Canvas"}], children=[
        node("BonusBase", components=[rect((0, 0), (1, 0), (-96, 420), (0, 60), (0.5, 0)),
                                      {"type": "Image", "color": "#F2C9D6"}],
             children=[node("Panel", components=[rect((0, 0), (1, 1), (-12, -12)),
                                                 {"type": "Image", "color": "#FFFFFFEB"}])]),
        node("BonusRoot", components=[rect((0, 0), (1, 0), (-96, 420), (0, 60), (0.5, 0))], children=[
            label("Title", "PIN_BONUS_TITLE", 64, TEXT, rect((0, 1), (1, 1), (0, 90), (0, -70))),
            node("Watch", components=[rect((0.5, 0.5), (0.5, 0.5), (620, 150), (0, -10)),
                                      {"type": "Image", "color": PIN},
                                      {"type": "Button", "targetGraphic": "Canvas/BonusRoot/Watch",
                                       "colors": {"pressedColor": "#E0E0E0"}}],
                 children=[label("Label", "PIN_BONUS_WATCH", 52, "#FFFFFF", rect((0, 0), (1, 1), (0, 0)))]),
            node("NoThanks", components=[rect((0.5, 0), (0.5, 0), (360, 90), (0, 40), (0.5, 0)),
                                         {"type": "Text", "fontSize": 44, "alignment": "MiddleCenter",
                                          "horizontalOverflow": "Overflow", "color": "#8A7A88"},
                                         {"type": "LocalizeUIText", "key": "PIN_BONUS_NO_THANKS"}]),
        ]),
    ])
    heart = node("HeartEffect", active=False, components=[{
        "type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True, "rateOverTime": 14,
        "startLifetime": [1.0, 1.6], "startSpeed": [1.2, 2.0], "startSize": [0.3, 0.5], "startColor": PIN,
        "endColor": "#FF8FB100", "endSize": 0.15, "gravityModifier": -0.05, "shape": "Cone", "angle": 30,
        "radius": 0.4}])
    return {"objects": [
        node("Main Camera", (0, 2, -20), tag="MainCamera",
             components=[{"type": "Camera", "fieldOfView": 40, "backgroundColor": "#FFE3EC"}]),
        node("Light", rotation=(42, -28, 0), components=[{"type": "Light", "intensity": 0.95}]),
        node("RenderSettings", components=[{"type": "RenderSettings", "ambientColor": "#9A8FA3",
                                             "backgroundTop": "#FFE3EC", "backgroundBottom": "#FFF6E9"}]),
        {"prefab": "SoundsManager"},
        node("PinScene", components=[{
            "type": "PinScene", "stageMaster": "PinStageMaster", "heartEffect": "HeartEffect",
            "bonusRewardButton": "Canvas/BonusRoot/Watch", "bonusNoThanksButton": "Canvas/BonusRoot/NoThanks",
            "bonusRoot": "Canvas/BonusRoot", "bonusBase": "Canvas/BonusBase",
            "roomButton": "Interface/Room", "skipButton": "Interface/Skip", "purposeUI": "Interface/Purpose",
            "gameOverUI": "Interface/GameOver", "resultUIController": "Interface/Result",
            "confetti": "Interface/Confetti"}]),
        heart,
        canvas,
        {"prefab": "LevelInterface", "name": "Interface",
         "overrides": [{"path": "Purpose", "type": "LocalizeUIText", "key": "PIN_PURPOSE"}]},
    ]}


# ------------------------------------------------------------------ stages
# A stage is written in stage units with the floor of the lowest storey at
# y = 0. Blocks are given by their left, right, bottom and top; pins by their
# centre, length and which way they slide ("left", "right", "up").

PIN_LENGTHS = set()
THORN_WIDTHS = set()


def length_name(value):
    return ("%.1f" % value).replace(".", "_")


class StageBuilder:
    def __init__(self, name, left, right, bottom, top):
        self.name = name
        self.bounds = [left, right, bottom, top]
        self.children = []
        self.bonus = []
        self.normal = []
        self.counts = {}

    def _name(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        return "%s%d" % (kind, self.counts[kind])

    def block(self, x0, x1, y0, y1, name=None):
        self.children.append({"prefab": "PinBlock", "name": name or self._name("Block"),
                              "position": vec((x0 + x1) / 2, (y0 + y1) / 2, 0),
                              "scale": vec(x1 - x0, y1 - y0, 1)})
        return self

    def floor(self, x0, x1, top, thickness=0.5):
        return self.block(x0, x1, top - thickness, top)

    def pin(self, x, y, length, slide, name=None):
        PIN_LENGTHS.add(length)
        rotation = {"left": (0, 0, 0), "right": (0, 0, 180), "up": (0, 0, -90), "down": (0, 0, 90)}[slide]
        name = name or self._name("Pin")
        # The camera shows every handle whole, with a little room around it.
        reach = length / 2 + HANDLE_OFFSET + HANDLE_RADIUS + 0.35
        hx, hy = {"left": (x - reach, y), "right": (x + reach, y), "up": (x, y + reach), "down": (x, y - reach)}[slide]
        self.bounds = [min(self.bounds[0], hx), max(self.bounds[1], hx), min(self.bounds[2], hy),
                       max(self.bounds[3], hy)]
        self.children.append({"prefab": "PinStick" + length_name(length), "name": name, "position": vec(x, y, 0),
                              "rotation": vec(*rotation)})
        return name

    def gate(self, x, floor_top, length=3.1, name=None):
        """A vertical pin standing on a floor, sliding up out of the stage."""
        return self.pin(x, floor_top + length / 2, length, "up", name)

    def floor_pin(self, x0, x1, top, slide, name=None):
        """A horizontal pin whose top is just under a floor's top, bridging x0..x1."""
        return self.pin((x0 + x1) / 2, top - 0.22, x1 - x0, slide, name)

    def thorn(self, x0, x1, y, name=None, group=None):
        width = x1 - x0
        THORN_WIDTHS.add(width)
        item = {"prefab": "PinThorn" + length_name(width), "name": name or self._name("Thorn"),
                "position": vec((x0 + x1) / 2, y, 0)}
        (group if group is not None else self.children).append(item)
        return self

    def boy(self, x, y, wait=False, direction="Right"):
        self.children.append({"prefab": "PinBoy", "name": "Boy", "position": vec(x, y, 0),
                              "rotation": vec(*((0, 0, 0) if wait else (0, -90 if direction == "Right" else 90, 0))),
                              "overrides": [{"path": "", "type": "Bodyguard", "m_bWaitPin": wait,
                                             "m_Direction": direction}]})
        return self

    def girl(self, x, y, bubble="right"):
        """The girl; her help bubble floats to her right, her left or straight up, wherever it is clear."""
        item = {"prefab": "PinGirl", "name": "Girl", "position": vec(x, y, 0)}
        if bubble != "right":
            bx, tail_x, turn = {"left": (-0.55, 0.32, -45), "up": (0, 0, 45)}[bubble]
            item["overrides"] = [
                {"path": "HelpBubble", "position": vec(bx, 2.25 if bubble == "left" else 2.1, 0)},
                {"path": "HelpBubble/Balloon/Tail", "position": vec(tail_x, -0.3, 0), "rotation": vec(0, 0, turn)}]
        self.children.append(item)
        return self

    def knife(self, x, y, name=None):
        self.children.append({"prefab": "PinKnife", "name": name or self._name("Knife"), "position": vec(x, y, 0)})
        return self

    def gun(self, x, y, name=None):
        self.children.append({"prefab": "PinGun", "name": name or self._name("Gun"), "position": vec(x, y, 0)})
        return self

    def coin(self, x, y, name=None, group=None):
        item = {"prefab": "PinCoin", "name": name or self._name("Coin"), "position": vec(x, y, 0)}
        (group if group is not None else self.children).append(item)
        return self

    def money(self, x, y, name=None):
        """A bill of the bonus variant's money at (x, y), held in the bonus group."""
        self.bonus.append({"prefab": "PinMoney", "name": name or self._name("Money"), "position": vec(x, y, 0)})
        return self

    def build(self):
        left, right, bottom, top = self.bounds
        children = ([node("MinPos", (left, bottom, 0)), node("MaxPos", (right, top, 0))] + self.children
                    + [node("Bonus", children=self.bonus), node("Normal", children=self.normal)])
        return node(self.name, components=[{
            "type": "Stage", "m_Bodyguard": "Boy", "m_VIP": "Girl", "m_MinPos": "MinPos", "m_MaxPos": "MaxPos",
            "bonusGroup": "Bonus", "normalGroup": "Normal"}], children=children)


def frame(s, x0, x1, y0, y1):
    """The stage's outer walls and ground."""
    s.block(x0 - 0.5, x0, y0 - 0.5, y1, "WallLeft")
    s.block(x1, x1 + 0.5, y0 - 0.5, y1, "WallRight")
    return s


def move(pin, wait=0.6, gesture="Tap"):
    return {"pin": pin, "wait": wait, "gesture": gesture}


def line(moves, bonus="Decline", name=None, dead=None, money=None):
    """A way of playing the stage; `dead` (the figures dead at the end) and `money` (bills the boy
    collected) are checked when given."""
    l = {"bonus": bonus, "moves": moves}
    if name:
        l["name"] = name
    if dead is not None:
        l["dead"] = dead
    if money is not None:
        l["money"] = money
    return l


def win(moves, money, dead=()):
    """The solution: the bonus video watched, every bill collected on the way to the girl."""
    return line(moves, "Take", dead=list(dead), money=money)


STAGES = []


def stage(fn):
    STAGES.append(fn)
    return fn


@stage
def stage01():
    """A boy waiting behind a pin; the other pin holds him over thorns."""
    s = StageBuilder("PinStage01", -4.6, 4.6, -4.0, 5.5)
    frame(s, -4, 4, -2.5, 3.5)
    s.floor(-4, -3.4, 0)
    s.floor(-1.4, 4, 0)
    s.block(-4, -1.4, -2.5, -2.0)
    s.thorn(-3.4, -1.4, -2.0)
    under = s.floor_pin(-3.4, -1.4, 0, "left", "Pin2")
    gate = s.pin(-1.2, 1.55, 3.1, "up", "Pin1")
    s.boy(-2.2, 0, wait=True)
    s.girl(2.6, 0)
    s.money(0.2, 1.0)
    s.money(1.4, 1.0)
    return s, win([move(gate)], 2), [line([move(under)], name="thorns", dead=["Boy"])]


@stage
def stage02():
    """The boy walks from the start and paces between a wall and a pin; a coin on his way.
    The other pin holds back a knife enemy next to the girl."""
    s = StageBuilder("PinStage02", -4.6, 4.6, -3.0, 6.0)
    frame(s, -4, 4, -0.5, 3.5)
    s.floor(-4, 4, 0)
    way = s.gate(-0.4, 0, name="Pin1")
    knife = s.gate(2.1, 0, name="Pin2")
    s.boy(-2.6, 0, direction="Right")
    s.coin(-1.6, 0.75)
    s.girl(1.1, 0, bubble="left")
    s.knife(3.1, 0)
    s.money(0.3, 1.0)
    return s, win([move(way, 1.0)], 1), [line([move(knife, 0.5)], name="the knife walks to her", dead=["Girl"])]


@stage
def stage03():
    """The boy waits on a pin upstairs; dropped, he lands on a pin over thorns and stands again,
    sees the girl and walks to her. Pulling the lower pin first opens the thorns under him."""
    s = StageBuilder("PinStage03", -4.6, 4.6, -4.0, 7.5)
    frame(s, -4, 4, -2.5, 6.0)
    s.floor(-4, -3.0, 3)
    s.floor(-1.0, 0.0, 3)
    upper = s.floor_pin(-3.0, -1.0, 3, "left", "Pin1")
    s.floor(-4, -3.0, 0)
    s.floor(-1.0, 4, 0)
    s.block(-4, -1.0, -2.5, -2.0)
    s.thorn(-3.0, -1.0, -2.0)
    lower = s.floor_pin(-3.0, -1.0, 0, "left", "Pin2")
    s.boy(-2.0, 3, wait=True)
    s.girl(2.6, 0)
    s.money(-2.0, 1.9)
    s.money(0.5, 1.0)
    s.money(1.6, 1.0)
    return (s, win([move(upper, 0.6, "Swipe")], 3),
            [line([move(lower, 0.5), move(upper, 0.8)], name="thorns opened first", dead=["Boy"])])


@stage
def stage04():
    """The boy paces on a pin upstairs; pulled, he falls walking and lands by the girl.
    A knife waits on a ledge above her: its pin drops it by her side, however soon the
    boy's pin follows."""
    s = StageBuilder("PinStage04", -4.6, 4.6, -3.0, 8.0)
    frame(s, -4, 4, -0.5, 6.5)
    s.floor(-4, 4, 0)
    s.block(-2.5, -2.0, 2.5, 5.0)
    s.block(2.0, 2.5, 2.5, 5.0)
    floor = s.floor_pin(-2.0, 2.0, 3, "right", "Pin1")
    knife = s.floor_pin(-4.0, -2.5, 3, "left", "Pin2")
    s.boy(-1.0, 3, direction="Right")
    s.girl(-3.0, 0)
    s.knife(-3.3, 3)
    s.coin(-1.6, 0.75)
    s.coin(1.0, 3.75)
    s.money(-0.6, 1.0)
    s.money(-2.25, 1.0)
    return s, win([move(floor, 0.8)], 2), [line([move(knife, 0.5)], name="the knife drops by her", dead=["Girl"]),
                                           line([move(knife, 0.5), move(floor, 0.2)],
                                                name="the knife, and the boy just after", dead=["Girl"])]


@stage
def stage05():
    """The order decides: let the knife out towards the boy first (he stabs it), then open
    the way to the girl. Opening her side first lets the knife reach her; the pin at her
    back holds another knife."""
    s = StageBuilder("PinStage05", -4.6, 4.6, -3.0, 6.0)
    frame(s, -4, 4, -0.5, 3.5)
    s.floor(-4, 4, 0)
    boy_side = s.gate(-1.9, 0, name="Pin1")
    girl_side = s.gate(0.1, 0, name="Pin2")
    her_back = s.gate(2.9, 0, name="Pin3")
    s.boy(-2.8, 0, wait=True)
    s.knife(-0.9, 0)
    s.girl(1.9, 0, bubble="up")
    s.knife(3.5, 0)
    s.coin(1.3, 0.75)
    s.money(0.7, 1.0)
    return (s, win([move(boy_side, 0.5), move(girl_side, 2.5)], 1, ["Knife1"]),
            [line([move(girl_side, 0.5)], name="her side first", dead=["Girl"]),
             line([move(her_back, 0.5)], name="the knife at her back", dead=["Girl"])])


@stage
def stage06():
    """A gun guards the upper floor from a pin over thorns. Drop the gun on the thorns
    before the boy sets off, or it shoots him."""
    s = StageBuilder("PinStage06", -4.6, 4.6, -3.0, 8.5)
    frame(s, -4, 4, -0.5, 6.5)
    s.floor(-4, 2.4, 0)
    s.block(2.4, 4, -0.5, 0)
    s.thorn(2.6, 3.8, 0)
    s.floor(-4, 1.0, 3)
    gun_floor = s.floor_pin(2.4, 4.0, 3, "right", "Pin1")
    gate = s.gate(-2.3, 3, name="Pin2")
    her_back = s.gate(-3.0, 0, 1.4, name="Pin3")
    s.boy(-3.2, 3, wait=True)
    s.gun(3.2, 3)
    s.girl(-2.0, 0, bubble="up")
    s.knife(-3.55, 0)
    s.coin(0.0, 0.75)
    s.money(-1.0, 4.0)
    s.money(0.2, 4.0)
    s.money(-1.2, 1.0)
    return (s, win([move(gun_floor, 0.5), move(gate, 1.0)], 3, ["Gun1"]),
            [line([move(gate, 0.5)], name="the gun sees him", dead=["Boy"]),
             line([move(her_back, 0.5)], name="the knife at her back", dead=["Girl"])])


@stage
def stage07():
    """A gun holds its fire while the girl is the first thing it sees. Keep her standing
    between the gun and the boy; drop her first and the gun shoots him."""
    s = StageBuilder("PinStage07", -4.6, 4.6, -4.0, 6.5)
    frame(s, -4, 4, -2.5, 3.5)
    s.floor(-4, -0.7, 0)
    s.floor(0.7, 4, 0)
    s.floor(-4, 4, -2.0)
    her_floor = s.floor_pin(-0.7, 0.7, 0, "left", "Pin2")
    gate = s.gate(2.0, 0, name="Pin1")
    s.gun(-3.2, 0)
    s.girl(0.0, 0)
    s.boy(3.1, 0, wait=True)
    s.coin(1.3, 0.75)
    s.money(0.75, 1.0)
    return (s, win([move(gate, 0.5)], 1),
            [line([move(her_floor, 0.5), move(gate, 1.5)], name="she falls out of the gun's sight", dead=["Boy"])])


@stage
def stage08():
    """Drop the boy on the knife and let him stab it, then open the girl's door. Opening the
    gun's pin first lets it shoot the knife, and then the boy when he drops."""
    s = StageBuilder("PinStage08", -4.6, 4.6, -3.0, 8.5)
    frame(s, -4, 4, -0.5, 6.5)
    s.floor(-4, 4, 0)
    s.floor(-4, -1.8, 3)
    s.floor(0.0, 4, 3)
    drop = s.floor_pin(-1.8, 0.0, 3, "left", "Pin1")
    door = s.gate(-2.2, 0, 2.4, name="Pin2")
    guard = s.gate(0.8, 0, 2.4, name="Pin3")
    s.boy(-0.9, 3, wait=True)
    s.knife(-1.2, 0)
    s.girl(-3.2, 0, bubble="up")
    s.gun(2.8, 0)
    s.money(-0.9, 1.9)
    return (s, win([move(drop, 0.5), move(door, 2.0)], 1, ["Knife1"]),
            [line([move(door, 0.5)], name="the knife sees her", dead=["Girl"]),
             line([move(guard, 0.5), move(drop, 1.0)], name="the gun shoots the knife, then the boy",
                  dead=["Boy", "Knife1"])])


@stage
def stage09():
    """The boy walks on a pin upstairs; dropped, he lands walking on a pin over thorns, walks on
    into the knife and stabs it, and paces until the girl's pin goes."""
    s = StageBuilder("PinStage09", -4.6, 4.6, -4.0, 7.5)
    frame(s, -4, 4, -2.5, 5.5)
    s.block(-0.6, -0.1, 3.0, 5.5)
    high = s.floor_pin(-4.0, -0.6, 3, "left", "Pin1")
    s.floor(-1.0, 4, 0)
    s.block(-4, -1.0, -2.5, -2.0)
    s.thorn(-3.8, -1.2, -2.0)
    cover = s.floor_pin(-4.0, -1.0, 0, "left", "Pin2")
    door = s.gate(1.3, 0, 2.4, name="Pin3")
    s.boy(-2.4, 3, direction="Right")
    s.knife(0.3, 0)
    s.girl(3.0, 0, bubble="left")
    s.coin(-2.0, 3.75)
    s.money(2.1, 1.0)
    return (s, win([move(high, 0.8), move(door, 4.0)], 1, ["Knife1"]),
            [line([move(door, 0.5)], name="the knife walks to her", dead=["Girl"]),
             line([move(cover, 0.5), move(high, 0.5)], name="thorns under his landing", dead=["Boy"])])


@stage
def stage10():
    """Two knives between the boy and the girl: let them out one at a time towards the boy."""
    s = StageBuilder("PinStage10", -4.6, 4.6, -3.0, 6.0)
    frame(s, -4, 4, -0.5, 3.5)
    s.floor(-4, 4, 0)
    first = s.gate(-2.6, 0, name="Pin1")
    second = s.gate(-0.8, 0, name="Pin2")
    third = s.gate(1.0, 0, name="Pin3")
    her_back = s.gate(3.1, 0, name="Pin4")
    s.boy(-3.4, 0, wait=True)
    s.knife(-1.7, 0)
    s.knife(0.1, 0)
    s.girl(2.2, 0, bubble="up")
    s.knife(3.6, 0)
    s.money(1.4, 1.0)
    s.money(1.8, 1.0)
    return (s, win([move(first, 0.5), move(second, 3.0), move(third, 3.0)], 2, ["Knife1", "Knife2"]),
            [line([move(third, 0.5)], name="the second knife sees her", dead=["Girl"]),
             line([move(first, 0.5), move(third, 1.5)], name="her door before the second knife",
                  dead=["Girl", "Knife1"]),
             line([move(her_back, 0.5)], name="the knife at her back", dead=["Girl"])])


@stage
def stage11():
    """The gun holds its fire while it sees the girl. The boy stabs the knife, then walks to her
    past the gun's line. Drop her first and the gun sees the boy instead."""
    s = StageBuilder("PinStage11", -4.6, 4.6, -4.5, 6.0)
    frame(s, -4, 4, -3.0, 3.5)
    s.floor(-4, -2.2, 0)
    s.floor(-0.8, 4, 0)
    s.floor(-4, 4, -2.5)
    her_floor = s.floor_pin(-2.2, -0.8, 0, "left", "Pin3")
    door = s.gate(-0.4, 0, name="Pin2")
    gate = s.gate(1.5, 0, name="Pin1")
    s.gun(-3.3, 0)
    s.girl(-1.5, 0, bubble="left")
    s.knife(0.5, 0)
    s.boy(2.5, 0, wait=True)
    s.coin(3.3, 0.75)
    s.money(-0.9, 1.0)
    return (s, win([move(gate, 0.5), move(door, 2.5)], 1, ["Knife1"]),
            [line([move(door, 0.5)], name="the knife walks to her", dead=["Girl"]),
             line([move(her_floor, 0.5), move(gate, 1.0), move(door, 2.5)], name="she falls out of the gun's sight",
                  dead=["Boy", "Knife1"])])


@stage
def stage12():
    """Upstairs a gun waits on a pin over thorns, a knife stands on a pin over the girl and the
    boy waits behind a pin. Drop the gun, let the knife out to the boy, then drop the boy."""
    s = StageBuilder("PinStage12", -4.6, 4.6, -3.0, 9.0)
    frame(s, -4, 4, -0.5, 6.5)
    s.floor(-4, 4, 0)
    s.thorn(-3.8, -2.2, 0)
    gun_floor = s.floor_pin(-4.0, -2.0, 3, "left", "Pin1")
    s.floor(-2.0, -0.8, 3)
    knife_floor = s.floor_pin(-0.8, 0.8, 3, "left", "Pin3")
    s.floor(0.8, 4, 3)
    guard = s.gate(-1.4, 3, name="Pin4")
    gate = s.gate(1.0, 3, name="Pin2")
    her_back = s.gate(1.0, 0, 1.4, name="Pin5")
    s.gun(-3.0, 3)
    s.knife(0.1, 3)
    s.boy(1.9, 3, wait=True)
    s.girl(0.0, 0)
    s.knife(1.6, 0)
    s.coin(3.0, 3.75)
    s.coin(-1.5, 0.75)
    s.money(-0.65, 4.0)
    return (s, win([move(gun_floor, 0.5), move(gate, 1.5), move(knife_floor, 2.5)], 1, ["Knife1", "Gun1"]),
            [line([move(knife_floor, 0.5)], name="the knife drops by her", dead=["Girl"]),
             line([move(her_back, 0.5)], name="the knife at her back", dead=["Girl"]),
             line([move(guard, 0.5), move(gate, 1.0)], name="the gun shoots the knife, then the boy",
                  dead=["Boy", "Knife1"])])


@stage
def stage13():
    """Everything at once: drop the gun on its thorns, let the knife out to the boy, open the
    hole to the girl, and only then the last pin. Without the hole the boy walks on into the
    gun's pit; with the gun standing it shoots him."""
    s = StageBuilder("PinStage13", -4.6, 4.6, -3.0, 9.0)
    frame(s, -4, 4, -0.5, 6.5)
    s.floor(-4, 4, 0)
    s.thorn(2.5, 3.9, 0)
    s.floor(-4, -0.2, 3)
    hole = s.floor_pin(-0.2, 1.6, 3, "right", "Pin3")
    s.floor(1.6, 2.4, 3)
    gun_floor = s.floor_pin(2.4, 4.0, 3, "right", "Pin1")
    gate = s.gate(-2.4, 3, name="Pin2")
    guard = s.gate(-0.6, 3, name="Pin4")
    her_back = s.gate(1.6, 0, 1.4, name="Pin5")
    s.block(2.3, 2.5, 0, 2.4)
    s.boy(-3.3, 3, wait=True)
    s.knife(-1.5, 3)
    s.gun(3.2, 3)
    s.girl(0.7, 0)
    s.knife(2.0, 0)
    s.coin(1.0, 3.75)
    s.coin(-2.5, 0.75)
    s.money(0.1, 1.9)
    return (s, win([move(gun_floor, 0.5), move(gate, 1.5), move(hole, 2.5), move(guard, 0.8)], 1, ["Knife1", "Gun1"]),
            [line([move(gate, 0.5), move(guard, 2.5)], name="the gun shoots him", dead=["Boy", "Knife1"]),
             line([move(her_back, 0.5)], name="the knife at her back", dead=["Girl"]),
             line([move(gun_floor, 0.5), move(gate, 1.5), move(guard, 2.5)], name="no hole: into the gun's pit",
                  dead=["Boy", "Knife1", "Gun1"])])


# ------------------------------------------------------------------ writing

def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(content, f, indent=1, ensure_ascii=False)
        f.write("\n")


def script_line(stage_name, pin_line, ending):
    """A pin line (the bonus answer, then pins pulled in order) as the steps of a stage solution."""
    steps = []
    bonus = pin_line.get("bonus", "Decline")
    if bonus != "Ignore":
        taken = bonus == "Take"
        steps.append({"do": "wait", "seconds": 0.1})
        steps.append({"do": "tap", "object": "Canvas/BonusRoot/" + ("Watch" if taken else "NoThanks"),
                      "note": "the bonus offer " + ("taken" if taken else "declined")})
    for move in pin_line.get("moves", []):
        steps.append({"do": "wait", "seconds": move.get("wait", 0.5)})
        target = stage_name + "/" + move["pin"]
        if move.get("gesture", "Tap") == "Swipe":
            # Every swiped pin of the shipped stages slides out to the left.
            steps.append({"do": "drag", "fromObject": target, "toObject": target, "toOffset": [-60, 0],
                          "frames": 5, "note": "a swipe along the pin"})
        else:
            steps.append({"do": "tap", "object": target})
    result = {}
    if pin_line.get("name"):
        result["name"] = pin_line["name"]
    result["ending"] = ending
    result["steps"] = steps
    facts = {key: pin_line[key] for key in ("dead", "money") if key in pin_line}
    if facts:
        result["facts"] = facts
    return result


def stage_solution(stage_name, number, solution, losing):
    return {"type": "StageSolution", "scene": "Pin", "stage": number,
            "solution": script_line(stage_name, solution, "clear"),
            "losing": [script_line(stage_name, pin_line, "gameOver") for pin_line in losing]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    out = os.path.abspath(parser.parse_args().out)
    prefabs = os.path.join(out, "prefabs", "pin")
    anim = os.path.join(out, "anim", "pin")

    for name, content in clips().items():
        write(os.path.join(anim, name + ".json"), content)
    for name, content in controllers().items():
        write(os.path.join(anim, name + ".json"), content)

    write(os.path.join(prefabs, "PinBoy.json"), boy_prefab())
    write(os.path.join(prefabs, "PinGirl.json"), girl_prefab())
    write(os.path.join(prefabs, "PinKnife.json"), knife_prefab())
    write(os.path.join(prefabs, "PinGun.json"), gun_prefab())
    write(os.path.join(prefabs, "PinBoySkin.json"), skin_prefab("BoySkin", "BoyController"))
    write(os.path.join(prefabs, "PinGirlSkin.json"), skin_prefab("GirlSkin", "GirlController", rope=True))
    write(os.path.join(prefabs, "PinBlock.json"), block_prefab())
    write(os.path.join(prefabs, "PinCoin.json"), coin_prefab())
    write(os.path.join(prefabs, "PinCoinBurst.json"), coin_burst_prefab())
    write(os.path.join(prefabs, "PinMoney.json"), money_prefab())
    write(os.path.join(prefabs, "PinBullet.json"), bullet_prefab())

    names = []
    for number, fn in enumerate(STAGES, start=1):
        builder, solution, losing = fn()
        names.append(builder.name)
        write(os.path.join(prefabs, "stages", builder.name + ".json"), builder.build())
        path = os.path.join(out, "data", "pin", builder.name + "Solution.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_solution(path, stage_solution(builder.name, number, solution, losing))
    for length in sorted(PIN_LENGTHS):
        write(os.path.join(prefabs, "PinStick" + length_name(length) + ".json"), pin_prefab(length))
    for width in sorted(THORN_WIDTHS):
        write(os.path.join(prefabs, "PinThorn" + length_name(width) + ".json"), thorn_prefab(width))
    write(os.path.join(out, "tables", "PinStageMaster.json"),
          {"type": "Velmora.Game.Pin.StageMaster", "stages": names})
    write(os.path.join(out, "scenes", "Pin.json"), pin_scene())


if __name__ == "__main__":
    main()
