#!/usr/bin/env python3
"""Writes the scenes, prefabs and animations of the two conversation dates.

- assets/scenes/Chat.json: her phone screen (header with her icon and the stage title, the scrolling
  list of balloons, her typing dots, the send hint, four answer buttons) over the level interface.
- assets/scenes/Talk.json: the couple seated face to face, her speech balloon, four answer buttons.
- assets/prefabs/chat/: the boy's and the girl's chat balloons.
- assets/prefabs/talk/: the five sets the talk stages are played in.
- assets/anim/chat/, assets/anim/talk/: the title's hiding, the typing dots, the balloon's pop and
  the girl's seated controller.

Usage: tools/gen_conversation_scenes.py (from the repository root)
"""
import json
from tool_output import writing  # noqa: E402
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

PINK = "#FF5C8A"
TEXT = "#3A2E39"
WHITE = "#FFFFFF"
GOOD = "#4CD28A"
BAD = "#FF6B5C"
BORDER = "#F2C9D6"


def write(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max if anchor_max is not None else anchor_min),
            "sizeDelta": list(size), "anchoredPosition": list(pos), "pivot": list(pivot)}


def stretch(left=0, right=0, top=0, bottom=0):
    """A rectangle filling its parent, inset by the margins."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-(left + right), -(top + bottom)],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "pivot": [0.5, 0.5]}


def image(color, picture=None, raycast=True):
    c = {"type": "Image", "color": color}
    if picture:
        c["picture"] = picture
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(size, color, alignment="MiddleCenter", value=None, overflow=None):
    c = {"type": "Text", "fontSize": size, "alignment": alignment, "color": color, "raycastTarget": False}
    if value is not None:
        c["text"] = value
    if overflow:
        c["horizontalOverflow"] = overflow
    return c


def obj(name, components, children=None, active=True, **extra):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    o.update(extra)
    return o


def answer_button(path, index, y, width):
    """One answer: a white card with a pink rim, its text, and the right-answer and wrong-answer marks."""
    name = f"Answer{index + 1}"
    me = f"{path}/{name}"
    return obj(name, [
        rect((0.5, 1), size=(width, 140), pos=(0, y), pivot=(0.5, 1)),
        image(PINK),
        {"type": "Button", "targetGraphic": f"{me}/Face", "colors": {"pressedColor": "#E0E0E0", "disabledColor": "#FFFFFF"}},
        {"type": "MessageButton", "button": me, "label": f"{me}/Face/Label", "good": f"{me}/Good", "bad": f"{me}/Bad"},
    ], [
        obj("Face", [stretch(5, 5, 5, 5), image("#FFF7FA")], [
            obj("Label", [stretch(40, 110, 6, 6), text(42, TEXT)]),
        ]),
        obj("Good", [rect((1, 0.5), size=(84, 84), pos=(-24, 0), pivot=(1, 0.5)), image(GOOD, raycast=False)], [
            obj("Mark", [stretch(), text(60, WHITE, value="✓")]),
        ], active=False),
        obj("Bad", [rect((1, 0.5), size=(84, 84), pos=(-24, 0), pivot=(1, 0.5)), image(BAD, raycast=False)], [
            obj("Mark", [stretch(), text(60, WHITE, value="✗")]),
        ], active=False),
    ])


def level_interface(purpose_key):
    return {"prefab": "LevelInterface", "name": "Interface",
            "overrides": [{"path": "Purpose", "type": "LocalizeUIText", "key": purpose_key}]}


# ---------------------------------------------------------------- chat

def chat_balloon(player):
    """A row of the chat list: her icon then her balloon on the left, or his balloon then his icon on the right.

    The balloon's own rectangle is its widest; its bubble grows with the text up to that width, then
    wraps; the row takes the height of the bubble."""
    name = "ChatBalloonBoy" if player else "ChatBalloonGirl"
    colour = "#FFD3E0" if player else WHITE
    corner = (1, 1) if player else (0, 1)
    icon = obj("Icon", [rect((0, 1), size=(110, 110), pivot=(0, 1)), image("#F2C9D6", raycast=False)])
    bubble = obj("Bubble", [
        rect(corner, size=(200, 100), pivot=corner),
        image(colour, raycast=False),
        {"type": "HorizontalLayoutGroup", "padding": {"left": 30, "right": 30, "top": 22, "bottom": 22},
         "childControlWidth": True, "childControlHeight": True},
        {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"},
    ], [obj("Text", [rect((0, 1), size=(100, 50), pivot=(0, 1)), text(44, TEXT, "UpperLeft")])])
    effects = []
    if not player:
        effects = [
            obj("Hearts", [rect((1, 1), size=(0, 0), pos=(-30, -10)),
                           {"type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True,
                            "maxParticles": 60, "rateOverTime": 10, "startLifetime": [1.0, 1.4],
                            "startSpeed": [90, 160], "startSize": [26, 40], "startColor": PINK,
                            "endColor": "#FF5C8A00", "gravityModifier": -20, "shape": "Cone", "angle": 35,
                            "radius": 40, "randomSeed": 5},
                           {"type": "UIParticles"}], active=False),
            obj("Anger", [rect((1, 1), size=(72, 72), pos=(20, 20), pivot=(1, 1)), image(BAD, raycast=False)], [
                obj("Mark", [stretch(), text(56, WHITE, value="!")]),
            ], active=False),
        ]
    balloon = obj("Balloon", [
        rect((0, 1), size=(700, 100), pivot=(0, 1)),
        {"type": "VerticalLayoutGroup", "childControlWidth": False, "childControlHeight": False,
         "childAlignment": "UpperRight" if player else "UpperLeft"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
        {"type": "MessageBalloon", "label": "Balloon/Bubble/Text", "balloonSizeFitter": "Balloon/Bubble"},
    ], [bubble] + effects)
    children = [balloon, icon] if player else [icon, balloon]
    return {
        "comment": ("The boy's" if player else "The girl's") + " message in the chat list, made by ChatBalloonCreator.",
        "name": name,
        "components": [
            rect((0, 1), size=(900, 110), pivot=(0, 1)),
            {"type": "HorizontalLayoutGroup", "spacing": 18, "childControlWidth": False, "childControlHeight": False,
             "childAlignment": "UpperRight" if player else "UpperLeft"},
            {"type": "ChatBalloon", "icon": "Icon", "messageBalloon": "Balloon",
             "heartEffect": "" if player else "Balloon/Hearts", "angryEffeft": "" if player else "Balloon/Anger"},
        ],
        "children": children,
    }


def chat_animations():
    write("anim/chat/ChatTitle.json", {
        "type": "AnimatorController",
        "parameters": [{"name": "hide", "kind": "Trigger"}],
        "entry": "Shown",
        "states": [{"name": "Shown", "clip": "ChatTitleShown"}, {"name": "Hidden", "clip": "ChatTitleHidden", "loop": False}],
        "transitions": [{"anyState": True, "to": "Hidden", "duration": 0, "conditions": [{"parameter": "hide", "mode": "If"}]}],
    })
    write("anim/chat/ChatTitleShown.json", {"type": "AnimationClip", "loop": True, "length": 1.0, "curves": [
        {"path": "", "property": "CanvasGroup.alpha", "interpolation": "Linear",
         "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}]})
    write("anim/chat/ChatTitleHidden.json", {"type": "AnimationClip", "loop": False, "length": 0.3, "curves": [
        {"path": "", "property": "CanvasGroup.alpha", "interpolation": "Linear",
         "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}]}]})
    write("anim/chat/ChatTyping.json", {"type": "AnimatorController", "entry": "Typing",
                                         "states": [{"name": "Typing", "clip": "ChatTypingDots"}]})
    dots = []
    for i in range(3):
        t = i * 0.2
        dots.append({"path": f"Dot{i + 1}", "property": "localScale", "interpolation": "Smooth",
                     "keys": [{"time": 0, "value": [0.7, 0.7, 1]}, {"time": t + 0.01, "value": [0.7, 0.7, 1]},
                              {"time": t + 0.2, "value": [1.2, 1.2, 1]}, {"time": t + 0.4, "value": [0.7, 0.7, 1]},
                              {"time": 0.9, "value": [0.7, 0.7, 1]}]})
    write("anim/chat/ChatTypingDots.json", {"type": "AnimationClip", "loop": True, "length": 0.9, "curves": dots})


def chat_scene():
    phone = "Canvas/Phone"
    screen = f"{phone}/Screen"
    answers = f"{screen}/Answers"
    answer_width = 940
    buttons = [answer_button(answers, i, -84 - i * 156, answer_width) for i in range(4)]
    dots = [obj(f"Dot{i + 1}", [rect((0.5, 0.5), size=(22, 22), pos=(-36 + 36 * i, 0)), image("#B9A8B6", raycast=False)])
            for i in range(3)]
    viewport = obj("Viewport", [
        stretch(0, 0, 170, 720),
        image("#FFF1F5"),
        {"type": "Mask", "showMaskGraphic": True},
    ], [
        obj("Content", [
            rect((0, 1), (1, 1), size=(0, 0), pivot=(0.5, 1)),
            {"type": "VerticalLayoutGroup", "padding": {"left": 24, "right": 24, "top": 24, "bottom": 120},
             "spacing": 26, "childControlWidth": True, "childControlHeight": True, "childForceExpandWidth": True},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
            {"type": "ChatBalloonCreator", "scrollView": f"{screen}/Viewport",
             "balloonPrefabs": ["ChatBalloonBoy", "ChatBalloonGirl"]},
        ]),
    ])
    typing = obj("Typing", [
        rect((0, 0), size=(150, 76), pos=(152, 740), pivot=(0, 0)),
        image(WHITE, raycast=False),
        {"type": "Animator", "controller": "ChatTyping"},
    ], dots, active=False)
    header = obj("Header", [rect((0, 1), (1, 1), size=(0, 170), pivot=(0.5, 1)), image(PINK, raycast=False)], [
        obj("Icon", [rect((0, 0.5), size=(124, 124), pos=(28, 0), pivot=(0, 0.5)), image(WHITE, raycast=False)]),
        obj("Title", [
            rect((0, 1), (1, 1), size=(-200, 90), pos=(80, -14), pivot=(0.5, 1)),
            {"type": "CanvasGroup"},
            text(56, WHITE, "MiddleLeft"),
            {"type": "Animator", "controller": "ChatTitle"},
            {"type": "TitleController", "label": f"{screen}/Header/Title", "animator": f"{screen}/Header/Title"},
        ]),
        obj("Status", [rect((0, 0), (1, 0), size=(-200, 60), pos=(80, 12), pivot=(0.5, 0)), text(36, "#FFE3EC", "MiddleLeft"),
                       {"type": "LocalizeUIText", "key": "CHAT_ONLINE"}]),
    ])
    hint = obj("TapToSend", [
        rect((0.5, 1), size=(answer_width, 70), pos=(0, -8), pivot=(0.5, 1)),
        text(38, PINK), {"type": "LocalizeUIText", "key": "CHAT_TAP_TO_SEND"},
    ], active=False)
    answer_panel = obj("Answers", [rect((0, 0), (1, 0), size=(0, 720), pivot=(0.5, 0)), image("#FFFFFF", raycast=False)],
                       [hint] + buttons)
    screen_obj = obj("Screen", [stretch(22, 22, 22, 22), image(WHITE, raycast=False)],
                     [header, viewport, typing, answer_panel])
    phone_obj = obj("Phone", [stretch(40, 40, 310, 40), image(TEXT, raycast=False)], [screen_obj])
    scene = {"objects": [
        {"name": "Main Camera", "position": [0, 0, -10], "tag": "MainCamera",
         "components": [{"type": "Camera", "fieldOfView": 40, "backgroundColor": "#FFE3EC"}]},
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "backgroundTop": "#FFE3EC",
                                                   "backgroundBottom": "#FFF6E9"}]},
        {"prefab": "SoundsManager"},
        {"name": "ChatScene", "components": [{
            "type": "ChatScene", "stageMaster": "ChatStageMaster",
            "titleCtrl": f"{screen}/Header/Title", "girlIcon": f"{screen}/Header/Icon",
            "buttons": [f"{answers}/Answer{i + 1}" for i in range(4)],
            "balloonCreator": f"{screen}/Viewport/Content", "typing": f"{screen}/Typing",
            "tapToSendMessage": f"{answers}/TapToSend",
            "roomButton": "Interface/Room", "skipButton": "Interface/Skip", "purposeUI": "Interface/Purpose",
            "gameOverUI": "Interface/GameOver", "resultUIController": "Interface/Result", "confetti": "Interface/Confetti"}]},
        obj("Canvas", [{"type": "Canvas"}], [phone_obj]),
        level_interface("CHAT_PURPOSE"),
    ]}
    write("scenes/Chat.json", scene)
    write("prefabs/chat/ChatBalloonBoy.json", chat_balloon(True))
    write("prefabs/chat/ChatBalloonGirl.json", chat_balloon(False))
    chat_animations()


# ---------------------------------------------------------------- talk

def box(name, pos, scale, colour, rotation=(0, 0, 0), mesh="Box"):
    """A primitive centred at `pos`, `scale` units across (the cylinder mesh is two units tall)."""
    if mesh == "Cylinder":
        scale = (scale[0], scale[1] / 2, scale[2])
    return {"name": name, "position": list(pos), "rotation": list(rotation), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "mesh": mesh, "color": colour}]}


def chair(name, x, facing, colour):
    """A chair whose seat faces +x (facing 90) or -x (facing -90)."""
    back = -0.24 if facing == 90 else 0.24
    return {"name": name, "position": [x, 0, 0], "children": [
        box("Seat", (0, 0.42, 0), (0.5, 0.08, 0.5), colour),
        box("Back", (back, 0.8, 0), (0.07, 0.7, 0.5), colour),
        box("LegA", (-0.2, 0.2, -0.2), (0.06, 0.4, 0.06), colour),
        box("LegB", (0.2, 0.2, -0.2), (0.06, 0.4, 0.06), colour),
        box("LegC", (-0.2, 0.2, 0.2), (0.06, 0.4, 0.06), colour),
        box("LegD", (0.2, 0.2, 0.2), (0.06, 0.4, 0.06), colour),
    ]}


def table(colour, top="#FFFFFF", round_top=True):
    return {"name": "Table", "position": [0, 0, 0.1], "children": [
        box("Top", (0, 0.72, 0), (0.9, 0.05, 0.9) if round_top else (1.0, 0.05, 0.7), top,
            mesh="Cylinder" if round_top else "Box"),
        box("Leg", (0, 0.36, 0), (0.1, 0.72, 0.1), colour, mesh="Cylinder"),
        box("Foot", (0, 0.02, 0), (0.5, 0.04, 0.5), colour, mesh="Cylinder"),
    ]}


def talk_set(name, comment, floor, wall, chairs, table_colour, table_top, props, round_top=True):
    return {
        "comment": comment,
        "name": name,
        "children": [
            box("Floor", (0, -0.05, 0.0), (30, 0.1, 16), floor),
            box("Wall", (0, 3.0, 3.0), (30, 6.2, 0.1), wall),
            chair("BoyChair", -0.62, 90, chairs),
            chair("GirlChair", 0.62, -90, chairs),
            table(table_colour, table_top, round_top),
        ] + props,
    }


def cup(name, x, colour):
    return box(name, (x, 0.8, 0.05), (0.09, 0.12, 0.09), colour, mesh="Cylinder")


def talk_sets():
    sets = [
        talk_set("TalkSet01", "A café: cream walls, a counter and a lamp.", "#D9B99B", "#FFF1DC", "#8C5A3C", "#6B4430",
                 "#FFFFFF", [cup("CupBoy", -0.2, "#FF8FB1"), cup("CupGirl", 0.2, "#5CC8FF"),
                             box("Counter", (-2.2, 0.55, 2.4), (2.2, 1.1, 0.6), "#A8714E"),
                             box("Lamp", (0, 2.6, 1.2), (0.5, 0.3, 0.5), "#FFC83D", mesh="Sphere"),
                             box("Frame", (1.6, 2.0, 2.9), (1.0, 0.7, 0.05), "#FF8FB1")]),
        talk_set("TalkSet02", "A park bench picnic: grass, trees and a pond.", "#8FD694", "#BDE8FF", "#C98B5E", "#C98B5E",
                 "#FFF6E9", [box("TreeL", (-1.9, 1.7, 2.0), (1.2, 1.4, 1.2), "#4CAF6A", mesh="Sphere"),
                             box("TrunkL", (-1.9, 0.6, 2.0), (0.2, 1.2, 0.2), "#8C5A3C", mesh="Cylinder"),
                             box("TreeR", (1.9, 1.9, 2.2), (1.4, 1.6, 1.4), "#5CC070", mesh="Sphere"),
                             box("TrunkR", (1.9, 0.6, 2.2), (0.2, 1.2, 0.2), "#8C5A3C", mesh="Cylinder"),
                             box("Pond", (1.6, 0.01, -1.2), (1.6, 0.02, 0.9), "#5CC8FF", mesh="Cylinder"),
                             cup("Juice", 0.15, "#FFC83D")]),
        talk_set("TalkSet03", "A restaurant at night: dark wall, candle and a window of stars.", "#6E4B5E", "#8E6A8E",
                 "#2E2433", "#2E2433", "#FFFFFF", [box("Candle", (0, 0.86, 0.1), (0.06, 0.22, 0.06), "#FFF6E9", mesh="Cylinder"),
                                                   box("Flame", (0, 1.01, 0.1), (0.06, 0.09, 0.06), "#FFC83D", mesh="Sphere"),
                                                   box("Window", (2.3, 1.7, 2.9), (1.6, 1.2, 0.05), "#1E2A5A"),
                                                   box("Moon", (2.7, 1.95, 2.85), (0.3, 0.3, 0.05), "#FFF6E9", mesh="Sphere"),
                                                   cup("WineBoy", -0.22, "#B03A5B"), cup("WineGirl", 0.22, "#B03A5B")]),
        talk_set("TalkSet04", "A beach café: sand, sea and a parasol.", "#F5DDA9", "#7FD3F5", "#FFFFFF", "#E8E8E8",
                 "#FFFFFF", [box("Sea", (0, 0.02, 2.6), (30, 0.04, 1.2), "#3FA9E0"),
                             box("Pole", (0, 1.3, 0.1), (0.05, 1.2, 0.05), "#FFFFFF", mesh="Cylinder"),
                             box("Parasol", (0, 2.05, 0.1), (1.8, 0.25, 1.8), "#FF5C8A", mesh="Sphere"),
                             box("Sun", (2.6, 3.4, 2.9), (0.7, 0.7, 0.05), "#FFC83D", mesh="Sphere"),
                             cup("Coconut", 0.18, "#8C5A3C")]),
        talk_set("TalkSet05", "A cosy living room: a rug, a plant and a bookshelf.", "#C7A4D9", "#F4B6CC", "#FFFFFF",
                 "#8C5A3C", "#F2C9D6", [box("Rug", (0, 0.005, 0.2), (2.4, 0.01, 1.6), "#FF8FB1", mesh="Cylinder"),
                                        box("Shelf", (2.3, 1.1, 2.6), (1.2, 2.2, 0.4), "#8C5A3C"),
                                        box("BooksA", (2.0, 1.5, 2.35), (0.4, 0.3, 0.1), "#5CC8FF"),
                                        box("BooksB", (2.5, 0.9, 2.35), (0.5, 0.3, 0.1), "#FFC83D"),
                                        box("Plant", (-2.3, 0.5, 2.4), (0.6, 1.0, 0.6), "#4CAF6A", mesh="Sphere"),
                                        cup("Tea", 0.2, "#FFFFFF")], round_top=False),
    ]
    for s in sets:
        write(f"prefabs/talk/{s['name']}.json", s)


def talk_animations():
    write("anim/talk/TalkBalloon.json", {"type": "AnimatorController", "entry": "Pop",
                                          "states": [{"name": "Pop", "clip": "TalkBalloonPop", "loop": False}]})
    write("anim/talk/TalkBalloonPop.json", {"type": "AnimationClip", "loop": False, "length": 0.3, "curves": [
        {"path": "", "property": "localScale", "interpolation": "Smooth",
         "keys": [{"time": 0, "value": [0.4, 0.4, 1]}, {"time": 0.18, "value": [1.06, 1.06, 1]},
                  {"time": 0.3, "value": [1, 1, 1]}]}]})
    # She sits as he does: the couple's seated clip as her entry state.
    write("anim/talk/TalkSeated.json", {"type": "AnimatorController", "entry": "SittingIdle",
                                         "states": [{"name": "SittingIdle", "clip": "Couple_SittingIdle"}]})


def talk_scene():
    answers = "Canvas/Answers"
    buttons = [answer_button(answers, i, -i * 156, 980) for i in range(4)]
    balloon = obj("Balloon", [
        rect((0.5, 1), size=(820, 120), pos=(70, -420), pivot=(0.5, 1)),
        {"type": "Animator", "controller": "TalkBalloon"},
        {"type": "MessageBalloon", "label": "Canvas/Balloon/Bubble/Text", "balloonSizeFitter": "Canvas/Balloon/Bubble"},
    ], [
        obj("Bubble", [
            rect((0.5, 1), size=(200, 100), pivot=(0.5, 1)),
            image("#FF8FB1", raycast=False),
            {"type": "HorizontalLayoutGroup", "padding": {"left": 36, "right": 36, "top": 26, "bottom": 26},
             "childControlWidth": True, "childControlHeight": True},
            {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"},
        ], [
            # A white face inside a pink rim, so that the balloon reads on a light wall.
            obj("Fill", [stretch(6, 6, 6, 6), image(WHITE, raycast=False), {"type": "LayoutElement", "ignoreLayout": True}]),
            obj("Text", [rect((0, 1), size=(100, 50), pivot=(0, 1)), text(48, TEXT, "UpperLeft")]),
        ]),
    ], active=False)
    couple = []
    for name, x, facing, controller, ctrl_type in (("Boy", -0.62, 90, "CoupleController", "BoyController"),
                                                    ("Girl", 0.62, -90, "TalkSeated", "GirlController")):
        component = {"type": ctrl_type, "animCtrl": controller, "skinParent": f"{name}/Skin",
                     "updateSkinAutomatically": False, "applyRootMotion": False}
        children = [{"name": "Skin"}]
        if ctrl_type == "GirlController":
            component["heartEffect"] = "Girl/Hearts"
            component["angryEffect"] = "Girl/Anger"
            children += [
                {"name": "Hearts", "position": [0, 1.9, 0], "active": False, "components": [{
                    "type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True, "rateOverTime": 12,
                    "startLifetime": [1.0, 1.6], "startSpeed": [0.6, 1.1], "startSize": [0.12, 0.2],
                    "startColor": PINK, "endColor": "#FF8FB100", "gravityModifier": -0.05, "shape": "Cone",
                    "angle": 30, "radius": 0.2}]},
                {"name": "Anger", "position": [0, 1.9, 0], "active": False, "components": [{
                    "type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True, "rateOverTime": 16,
                    "startLifetime": [0.5, 0.8], "startSpeed": [0.8, 1.4], "startSize": [0.08, 0.14],
                    "startColor": BAD, "endColor": "#3A2E3900", "gravityModifier": 0.0, "shape": "Sphere",
                    "radius": 0.15}]},
            ]
        couple.append({"name": name, "position": [x, 0, 0], "rotation": [0, facing, 0],
                       "components": [component], "children": children})
    scene = {"objects": [
        {"name": "Main Camera", "position": [0, 2.75, -5.0], "rotation": [27, 0, 0], "tag": "MainCamera",
         "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": "#FFE3EC"}]},
        {"name": "Light", "rotation": [45, -25, 0], "components": [{"type": "Light", "intensity": 0.95}]},
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "ambientColor": "#9A8FA3",
                                                   "backgroundTop": "#FFE3EC", "backgroundBottom": "#FFF6E9"}]},
        {"prefab": "SoundsManager"},
        {"name": "TalkScene", "components": [{
            "type": "TalkScene", "stageMaster": "TalkStageMaster", "boyCtrl": "Boy", "girlCtrl": "Girl",
            "messageBalloon": "Canvas/Balloon", "selectButtons": [f"{answers}/Answer{i + 1}" for i in range(4)],
            "roomButton": "Interface/Room", "skipButton": "Interface/Skip", "purposeUI": "Interface/Purpose",
            "gameOverUI": "Interface/GameOver", "resultUIController": "Interface/Result", "confetti": "Interface/Confetti"}]},
    ] + couple + [
        obj("Canvas", [{"type": "Canvas"}], [
            balloon,
            obj("Answers", [rect((0.5, 0), size=(980, 624), pos=(0, 48), pivot=(0.5, 0))], buttons),
        ]),
        level_interface("TALK_PURPOSE"),
    ]}
    write("scenes/Talk.json", scene)
    talk_sets()
    talk_animations()


if __name__ == "__main__":
    chat_scene()
    talk_scene()
