#!/usr/bin/env python3
"""Writes the phone-unlock errand: the "UnLock" scene (the boy texting, the
passcode shown in six digit texts, the phone's lock screen with six slots of
dots and its number keys, the home screen and a message behind it), the
lock screen's animations, and each stage's solution with its losing lines.
A stage is a passcode of the scene's `passes`: four to six digits, with 0
and with repeats. The level cannot be lost, so its losing lines (wrong
entries) must end without a clear.

    python3 tools/gen_unlock_assets.py
"""

from errand_nodes import (ACCENT, TEXT, box, cameras, centred, effect, frame_fields, image, interface, node,
                          person, rect, stage_view_objects, text, write_json, write_solution)

PASSES = ["1357", "2580", "90417", "33093", "608152", "770700"]
SLOTS = 6


def clip(name, length, curves, loop=False):
    write_json("anim/unlock/%s.json" % name, {"type": "AnimationClip", "loop": loop, "length": length,
                                              "curves": curves})


def curve(path, prop, keys, interpolation="Smooth"):
    return {"path": path, "property": prop, "interpolation": interpolation,
            "keys": [{"time": t, "value": v} for t, v in keys]}


def animations():
    # The lock screen: still, shaking its dots for a wrong code, fading up and away when it opens.
    clip("UnlockLocked", 0.1, [curve("", "CanvasGroup.alpha", [(0, 1)]), curve("", "localScale", [(0, [1, 1, 1])])])
    clip("UnlockIncorrect", 0.4, [curve("Dots", "localEulerAngles", [
        (0, [0, 0, 0]), (0.08, [0, 0, 7]), (0.16, [0, 0, -7]), (0.24, [0, 0, 5]), (0.32, [0, 0, -3]), (0.4, [0, 0, 0])])])
    clip("UnlockOpen", 0.5, [curve("", "CanvasGroup.alpha", [(0, 1), (0.5, 0)]),
                             curve("", "localScale", [(0, [1, 1, 1]), (0.5, [1.15, 1.15, 1])])])
    write_json("anim/unlock/UnlockLockScreenController.json", {
        "type": "AnimatorController",
        "parameters": [{"name": "OpenTrigger", "kind": "Trigger"}, {"name": "IncorrectedTrigger", "kind": "Trigger"}],
        "entry": "Locked",
        "states": [{"name": "Locked", "clip": "UnlockLocked"}, {"name": "Incorrect", "clip": "UnlockIncorrect"},
                   {"name": "Open", "clip": "UnlockOpen"}],
        "transitions": [
            {"from": "Locked", "to": "Open", "conditions": [{"parameter": "OpenTrigger", "mode": "If"}]},
            {"from": "Incorrect", "to": "Open", "conditions": [{"parameter": "OpenTrigger", "mode": "If"}]},
            {"from": "Locked", "to": "Incorrect", "conditions": [{"parameter": "IncorrectedTrigger", "mode": "If"}]},
            {"from": "Incorrect", "to": "Incorrect", "canTransitionToSelf": True,
             "conditions": [{"parameter": "IncorrectedTrigger", "mode": "If"}]},
            {"from": "Incorrect", "to": "Locked", "exitTime": 1.0},
        ]})
    # The home screen and the message behind it: hidden, then shown.
    clip("UnlockHidden", 0.1, [curve("", "CanvasGroup.alpha", [(0, 0)]), curve("", "localScale", [(0, [0.85, 0.85, 1])])])
    clip("UnlockReveal", 0.45, [curve("", "CanvasGroup.alpha", [(0, 0), (0.45, 1)]),
                                curve("", "localScale", [(0, [0.85, 0.85, 1]), (0.45, [1, 1, 1])])])
    write_json("anim/unlock/UnlockRevealController.json", {
        "type": "AnimatorController", "parameters": [{"name": "OpenTrigger", "kind": "Trigger"}],
        "entry": "Hidden",
        "states": [{"name": "Hidden", "clip": "UnlockHidden"}, {"name": "Reveal", "clip": "UnlockReveal"}],
        "transitions": [{"from": "Hidden", "to": "Reveal", "conditions": [{"parameter": "OpenTrigger", "mode": "If"}]}]})


def key(digit, x, y):
    name = "Key%d" % digit
    path = "Canvas/Phone/Screen/LockScreen/Keys/" + name
    return node(name, components=[centred((170, 170), (x, y)), image("#FFFFFF", "key_circle.png"),
                                  {"type": "Button", "targetGraphic": path, "colors": {"pressedColor": "#C8C8D8"}}],
                children=[node("Label", components=[rect((0, 0), (1, 1), (0, 0), (0, 0))]
                               + text(76, "#2B2B3A", value=str(digit)))])


def lock_screen():
    keys = []
    for digit in range(1, 10):
        row, column = divmod(digit - 1, 3)
        keys.append(key(digit, (column - 1) * 210, 260 - row * 200))
    keys.insert(0, key(0, 0, 260 - 3 * 200))
    slots = []
    for j in range(SLOTS):
        slots.append(node("Slot%d" % (j + 1), components=[centred((64, 64), (0, 0))], children=[
            node("Off", components=[rect((0, 0), (1, 1), (0, 0), (0, 0)), image("#FFFFFF", "dot_off.png", raycast=False)]),
            node("On", active=False, components=[rect((0, 0), (1, 1), (0, 0), (0, 0)),
                                                 image("#FFFFFF", "dot_on.png", raycast=False)]),
        ]))
    return node("LockScreen", components=[
        rect((0, 0), (1, 1), (0, 0), (0, 0)), {"type": "CanvasGroup"},
        {"type": "Animator", "controller": "UnlockLockScreenController"},
    ], children=[
        node("Shade", components=[rect((0, 0), (1, 1), (0, 0), (0, 0)), image("#1E2240B3", raycast=False)]),
        node("Clock", components=[centred((600, 150), (0, 520))] + text(120, "#FFFFFF", value="21:08")),
        node("Title", components=[centred((600, 80), (0, 400))] + text(46, "#FFFFFF", key="UNLOCK_ENTER")),
        node("Dots", components=[centred((600, 80), (0, 300)),
                                 {"type": "HorizontalLayoutGroup", "spacing": 26, "childAlignment": "MiddleCenter",
                                  "childControlWidth": False, "childControlHeight": False}],
             children=slots),
        node("Keys", components=[centred((640, 820), (0, -200))], children=keys),
    ])


def phone():
    icons = []
    palette = ["#FF6B6B", "#FFC83D", "#4CB868", "#5CC8FF", "#B39DDB", "#FF8FB1", "#7ED6DF", "#F8A5C2"]
    for i, colour in enumerate(palette):
        row, column = divmod(i, 4)
        icons.append(node("App%d" % (i + 1), components=[centred((120, 120), ((column - 1.5) * 150, 480 - row * 170)),
                                                          image(colour, raycast=False)]))
    home = node("Home", components=[rect((0, 0), (1, 1), (0, 0), (0, 0)), {"type": "CanvasGroup", "alpha": 0},
                                    {"type": "Animator", "controller": "UnlockRevealController"}], children=icons)
    message = node("Message", components=[centred((600, 220), (0, -150)), {"type": "CanvasGroup", "alpha": 0},
                                          {"type": "Animator", "controller": "UnlockRevealController"},
                                          image("#FFFFFF", raycast=False)],
                   children=[node("Heart", components=[centred((120, 120), (-200, 0)),
                                                       image("#FFFFFF", "heart.png", raycast=False)]),
                             node("Label", components=[centred((380, 160), (70, 0))]
                                  + text(44, TEXT, key="UNLOCK_MESSAGE"))])
    return node("Phone", active=False, components=[centred((780, 1500), (0, -110)), image("#2B2B3A", raycast=False)],
                children=[node("Screen", components=[centred((720, 1420), (0, 0)), image("#8EC5FC", raycast=False)],
                               children=[home, message, lock_screen()])])


def scene():
    objects = stage_view_objects("#E8F0FF", "#FFF6FA")
    boy = person("Boy", "BoyController", (0, 0, 0), 0)
    boy["children"].append(box("DummyPhone", (0.25, 1.0, -0.25), (0.07, 0.13, 0.012), "#2B2B3A", rotation=(-30, 0, 0)))
    digits = [node("Digit%d" % (j + 1), components=[centred((120, 170), (0, 0))] + text(130, ACCENT, value=""))
              for j in range(SLOTS)]
    lock = "Canvas/Phone/Screen/LockScreen/"
    objects += [
        cameras([
            ("Wide", (0, 1.35, -3.6), (6, 0, 0), 45),
            ("Close", (0.1, 1.3, -2.7), (8, 0, 0), 40),
            ("Phone", (0.15, 1.25, -2.4), (8, 0, 0), 40),
            ("Couple", (0, 1.2, -3.0), (5, 0, 0), 45),
        ]),
        box("Floor", (0, -0.05, 0), (8, 0.1, 8), "#D9E4F5"),
        box("Wall", (0, 2.0, 1.5), (8, 4.0, 0.1), "#F4F7FF"),
        box("Sofa", (0, 0.25, 0.55), (1.6, 0.5, 0.6), "#8E7CC3"),
        node("Boy", (0, 0, 0), components=boy["components"], children=boy["children"]),
        effect("HappyEffect", "#FF5C8A", "#FF8FB100", position=(0, 1.9, 0)),
        node("Canvas", components=[
            {"type": "Canvas"},
            dict({"type": "Velmora.UnLock.UnLockScene", "cameraManager": "Cameras", "phone": "Canvas/Phone",
                  "dummyPhone": "Boy/DummyPhone",
                  "buttons": [lock + "Keys/Key%d" % d for d in range(10)],
                  "ons": [lock + "Dots/Slot%d/On" % (j + 1) for j in range(SLOTS)],
                  "offs": [lock + "Dots/Slot%d/Off" % (j + 1) for j in range(SLOTS)],
                  "passes": PASSES,
                  "openAnimators": [lock[:-1], "Canvas/Phone/Screen/Home", "Canvas/Phone/Screen/Message"],
                  "happyEffectObject": "HappyEffect",
                  "numberTexts": ["Canvas/Passcode/Digits/Digit%d" % (j + 1) for j in range(SLOTS)],
                  "passcordLayout": "Canvas/Passcode/Digits", "boyController": "Boy"},
                 **{k: v for k, v in frame_fields().items() if k != "gameOverUI"}),
        ], children=[
            node("Passcode", components=[centred((960, 420), (0, 120)), image("#FFFFFFE6", raycast=False)], children=[
                node("Hint", components=[centred((900, 90), (0, 130))] + text(50, TEXT, key="UNLOCK_REMEMBER")),
                node("Digits", components=[centred((900, 200), (0, -40)),
                                           {"type": "HorizontalLayoutGroup", "spacing": 10,
                                            "childAlignment": "MiddleCenter"}], children=digits),
            ]),
            phone(),
        ]),
        interface("UNLOCK_PURPOSE"),
    ]
    objects[-3]["active"] = False  # the effect shows when the phone opens
    return {"comment": "Unlocking his phone: remember the passcode, then type it on the lock screen.",
            "objects": objects}


def key_taps(code):
    return [{"do": "tap", "object": "Canvas/Phone/Screen/LockScreen/Keys/Key%s" % d} for d in code]


def solution(number, code):
    intro = {"do": "wait", "seconds": 1.9, "note": "the digits show, then the lock screen"}
    wrong = "".join(str((int(c) + 1) % 10) for c in code)
    return {"type": "StageSolution", "scene": "UnLock", "stage": number, "settleSeconds": 4,
            "solution": {"ending": "clear", "steps": [intro] + key_taps(code), "facts": {"opened": True}},
            "losing": [
                {"name": "wrong entries", "ending": "none",
                 "steps": [intro] + key_taps(wrong) + [{"do": "wait", "seconds": 0.3}] + key_taps(code[::-1])
                 + [{"do": "wait", "seconds": 0.3}],
                 "facts": {"opened": False, "entered": ""}},
                {"name": "one digit short", "ending": "none", "steps": [intro] + key_taps(code[:-1]),
                 "facts": {"opened": False, "entered": code[:-1]}},
            ]}


def main():
    animations()
    write_json("scenes/UnLock.json", scene())
    for number, code in enumerate(PASSES, start=1):
        write_solution("data/unlock/UnLockStage%02dSolution.json" % number, solution(number, code))


if __name__ == "__main__":
    main()
