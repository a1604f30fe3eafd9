#!/usr/bin/env python3
"""Writes the payment errand: the "MealsPayment" scene (a counter with the
card terminal, its 3D keypad of nine digits, enter and clear, its display
and card reader, the couple), the card's animation, and each stage's
solution with its losing lines. A stage is a code of the scene's `secrets`:
from digits in order to scattered and repeated ones.

    python3 tools/gen_meals_payment_assets.py
"""

from errand_nodes import (ACCENT, TEXT, box, cameras, centred, effect, frame_fields, image, interface, node,
                          person, rect, stage_view_objects, text, write_json, write_solution)

SECRETS = ["1234", "2468", "7315", "9449", "5818"]

KEY_X = [-0.13, 0.0, 0.13]
KEY_Y = [1.44, 1.32, 1.20, 1.08]
KEY_Z = -0.065
KEY_SIZE = (0.11, 0.09, 0.03)


def key(name, x, y, label, face, label_color="#3A2E39", font=0.05):
    path = "Terminal/" + name
    return node(name, (x, y, KEY_Z), components=[
        {"type": "BoxCollider", "size": list(KEY_SIZE)},
        {"type": "PushButton3D", "cap": path + "/Cap", "capRenderer": path + "/Cap/Face", "pressDepth": 0.012,
         "pressTime": 0.05, "restColor": face, "pressedColor": "#FFB3C7"},
    ], children=[node("Cap", children=[
        box("Face", (0, 0, 0), KEY_SIZE, face),
        node("Label", (0, 0, -0.017), components=[
            {"type": "TextMesh", "text": label, "fontSize": font, "color": label_color}]),
    ])])


def terminal():
    keys = []
    for digit in range(1, 10):
        row, column = divmod(digit - 1, 3)
        keys.append(key("Key%d" % digit, KEY_X[column], KEY_Y[row], str(digit), "#F4EEF0"))
    keys.append(key("Clear", KEY_X[0], KEY_Y[3], "Clear", "#FFD7D2", "#B3261E", 0.03))
    keys.append(key("Enter", KEY_X[2], KEY_Y[3], "Enter", "#CFF3DA", "#1E7B3A", 0.03))
    fields = {"type": "Velmora.Game.MealsPayment.Scripts.Button_passwordTest",
              "generalButton": "Terminal/Enter", "cancelButton": "Terminal/Clear",
              "text": "Terminal/DisplayText", "girlCtrl": "Girl"}
    for digit in range(1, 10):
        fields["button%d" % digit] = "Terminal/Key%d" % digit
    return node("Terminal", components=[fields], children=[
        box("Body", (0, 1.32, 0), (0.46, 0.84, 0.1), "#4A4E69"),
        box("Bezel", (0, 1.6, -0.052), (0.42, 0.16, 0.01), "#2A2D3E"),
        box("Display", (0, 1.6, -0.056), (0.38, 0.12, 0.01), "#1F3A2E", unlit=True),
        node("DisplayText", (0, 1.6, -0.063), components=[
            {"type": "TextMesh", "text": "", "fontSize": 0.055, "color": "#7CFFB0"}]),
        box("Reader", (0, 1.77, 0), (0.3, 0.07, 0.12), "#2A2D3E"),
        node("CardHolder", (0, 1.77, 0), components=[
            {"type": "Animator", "controller": "MealsCardController"},
            {"type": "Velmora.Game.MealsPayment.Scripts.CardSwipe", "animator": "Terminal/CardHolder",
             "moveRange": 0.25},
        ], children=[box("Card", (0, 0.12, 0), (0.22, 0.14, 0.012), "#FFC83D")]),
    ] + keys)


def card_animation():
    write_json("anim/meals_payment/MealsCardIdle.json", {
        "type": "AnimationClip", "loop": False, "length": 0.1, "curves": [
            {"path": "Card", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0.12, 0]}]}]})
    write_json("anim/meals_payment/MealsCardMove.json", {
        "type": "AnimationClip", "loop": False, "length": 1.2, "curves": [
            {"path": "Card", "property": "localPosition", "interpolation": "Smooth", "keys": [
                {"time": 0, "value": [0, 0.12, 0]}, {"time": 0.5, "value": [0, 0.0, 0]},
                {"time": 0.7, "value": [0, 0.0, 0]}, {"time": 1.2, "value": [0, 0.12, 0]}]}]})
    write_json("anim/meals_payment/MealsCardController.json", {
        "type": "AnimatorController", "parameters": [], "entry": "Idle",
        "states": [{"name": "Idle", "clip": "MealsCardIdle"}, {"name": "Move", "clip": "MealsCardMove"}],
        "transitions": []})


def scene():
    objects = stage_view_objects("#FFF1E0", "#FFF8EE")
    girl = person("Girl", "GirlController", (1.0, 0, -0.6), -20,
                  {"heartEffect": "Girl/Hearts", "angryEffect": "Girl/Anger"})
    girl["components"].append({"type": "Velmora.Game.MealsPayment.Scripts.GirlParticles",
                               "heart": "Girl/Hearts", "angry": "Girl/Anger"})
    girl["children"] += [effect("Hearts", "#FF5C8A", "#FF8FB100", position=(0, 1.9, 0)),
                         effect("Anger", "#FF3B30", "#FF3B3000", position=(0, 1.9, 0))]
    objects += [
        cameras([
            ("Wide", (0, 1.55, -5.6), (5, 0, 0), 45),
            ("Side", (-1.6, 1.6, -2.6), (10, 30, 0), 45),
            ("Terminal", (0, 1.55, -2.1), (0, 0, 0), 40),
            ("Couple", (0.05, 1.3, -3.4), (4, 0, 0), 42),
        ]),
        box("Floor", (0, -0.05, -1.0), (8, 0.1, 8), "#E6D3C3"),
        box("Wall", (0, 2.0, 0.9), (8, 4.0, 0.1), "#FFF4E6"),
        box("Counter", (0, 0.45, 0.15), (1.6, 0.9, 0.7), "#B9826A"),
        box("CounterTop", (0, 0.91, 0.15), (1.7, 0.04, 0.76), "#F2E6DA"),
        terminal(),
        person("Boy", "BoyController", (-1.0, 0, -0.55), 25),
        girl,
        node("Canvas", components=[
            {"type": "Canvas"},
            dict({"type": "Velmora.Game.MealsPayment.Scripts.MealsPaymentScene", "cameraManager": "Cameras",
                  "swipeUI": "Canvas/SwipeHint", "tapToStartUI": "Canvas/TapToStart",
                  "purpose": "Interface/Purpose", "secretText": "Canvas/Secret/Label", "pass": "Terminal",
                  "girlCtrl": "Girl", "_cardSwipe": "Terminal/CardHolder", "secrets": SECRETS},
                 **frame_fields()),
        ], children=[
            node("Secret", components=[rect((0.5, 1), (0.5, 1), (900, 190), (0, -420)),
                                       image("#FFFFFFE0", raycast=False)],
                 children=[node("Label", components=[rect((0, 0), (1, 1), (0, 0), (0, 0))] + text(54, TEXT))]),
            node("SwipeHint", components=[rect((0.5, 0), (0.5, 0), (800, 110), (0, 220))]
                 + text(50, ACCENT, key="MEALS_SWIPE")),
            node("TapToStart", active=False, components=[rect((0.5, 0), (0.5, 0), (800, 120), (0, 260))]
                 + text(60, ACCENT, key="MEALS_TAP_TO_START")),
        ]),
        interface("MEALS_PURPOSE"),
    ]
    return {"comment": "Paying for the meal: type the code on the terminal's keypad.", "objects": objects}


def keys_for(code):
    return [{"do": "tap", "object": "Terminal/Key%s" % digit} for digit in code]


def solution(number, code):
    intro = {"do": "wait", "seconds": 2.3, "note": "the card goes in and the keypad takes keys"}
    enter = {"do": "tap", "object": "Terminal/Enter"}
    wrong_last = str(int(code[3]) % 9 + 1)
    wrong = code[:3] + wrong_last
    lost = {"display": "incorrect"}
    over = [{"expect": "active", "object": "Interface/GameOver"}]
    return {"type": "StageSolution", "scene": "MealsPayment", "stage": number, "settleSeconds": 6,
            "solution": {"ending": "clear", "steps": [intro] + keys_for(code) + [enter],
                         "facts": {"display": "CONFIRMED"}},
            "losing": [
                {"name": "wrong digit", "ending": "gameOver", "steps": [intro] + keys_for(wrong) + [enter],
                 "facts": lost, "checks": over},
                {"name": "enter after three", "ending": "gameOver", "steps": [intro] + keys_for(code[:3]) + [enter],
                 "facts": lost, "checks": over},
                {"name": "right after wrong", "ending": "gameOver",
                 "steps": [intro] + keys_for(wrong) + [enter, {"do": "wait", "seconds": 0.3}] + keys_for(code)
                 + [enter], "facts": lost, "checks": over},
            ]}


def main():
    card_animation()
    write_json("scenes/MealsPayment.json", scene())
    for number, code in enumerate(SECRETS, start=1):
        write_solution("data/meals_payment/MealsPaymentStage%02dSolution.json" % number, solution(number, code))


if __name__ == "__main__":
    main()
