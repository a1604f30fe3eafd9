#!/usr/bin/env python3
"""Writes the level interface every level scene instantiates:
assets/prefabs/flow/LevelInterface.json, a canvas with the room and skip
buttons, the goal hint, the game-over panel and the result interface with
its plain and relation variants, laid out for portrait play (1080 x 1920
reference) with the texts from the text table.

A level scene places it with { "prefab": "LevelInterface", "name": "Interface" }
and points its frame at "Interface/Room", "Interface/Skip", "Interface/Purpose",
"Interface/GameOver" and "Interface/Result"; the goal hint's text key is set
with an override of "Purpose" (LocalizeUIText).

Run from anywhere:  python3 tools/gen_level_interface.py [--out ASSETS_DIR]
"""

import argparse
import json
import os

TEXT = "#3A2E39"
PRIMARY = "#FF5C8A"
SECONDARY = "#5CC8FF"
COIN = "#FFC83D"
COIN_RIM = "#E08A00"
PANEL = "#FFFFFFEB"
BORDER = "#F2C9D6"


def rect(size, position=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    r = {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(position)}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        r.update({"anchorMin": list(anchor), "anchorMax": list(anchor)})
    r["pivot"] = list(pivot)
    return r


def node(name, components, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def text(name, size, position, font_size, color, key=None, raycast=False, active=True, value=""):
    components = [rect(size, position),
                  {"type": "Text", "text": value, "fontSize": font_size, "alignment": "MiddleCenter",
                   "horizontalOverflow": "Overflow", "color": color, "raycastTarget": raycast}]
    if key:
        components.append({"type": "LocalizeUIText", "key": key})
    return node(name, components, active=active)


def image(name, size, position, color, raycast=False, **extra):
    i = {"type": "Image", "color": color, "raycastTarget": raycast}
    i.update(extra)
    return node(name, [rect(size, position), i])


def button(name, size, position, color, label_key, label_size=52, label_color="#FFFFFF", extra=None,
           path=None):
    border = image("Border", (size[0] + 12, size[1] + 12), (0, 0), "#00000022")
    label = node("Label", [rect((0, 0), stretch=True),
                           {"type": "Text", "text": "", "fontSize": label_size, "alignment": "MiddleCenter",
                            "horizontalOverflow": "Overflow", "color": label_color, "raycastTarget": False}]
                 + ([{"type": "LocalizeUIText", "key": label_key}] if label_key else []))
    return node(name, [rect(size, position), {"type": "Image", "color": color},
                       {"type": "Button", "targetGraphic": path, "colors": {"pressedColor": "#E0E0E0"}}],
                [border, label] + (extra or []))


def result_variant(name, relation=False):
    base = "Result/" + name
    first = node("First", [rect((600, 460), (0, 20))], [
        node("Gift", [rect((360, 360), (0, 40))], [
            image("Base", (360, 360), (0, 0), BORDER),
            image("Fill", (360, 360), (0, 0), PRIMARY, imageType="Filled", fillMethod="Vertical", fillAmount=0),
            text("Percent", (320, 90), (0, -230), 64, TEXT, value="0 %"),
        ]),
    ])
    second = node("Second", [rect((900, 760), (0, -470))], [
        # The rim first: children draw after their parent and earlier siblings.
        image("BarRim", (776, 86), (0, 250), COIN_RIM),
        node("Bar", [rect((760, 70), (0, 250)), {"type": "Image", "color": COIN, "raycastTarget": False}],
             [image("Arrow", (44, 120), (0, 0), TEXT)]),
        text("Coins", (400, 110), (0, 130), 96, COIN_RIM, value="10"),
        button("Claim", (620, 160), (0, -40), PRIMARY, None, path=base + "/Second/Claim",
               extra=[image("Movie", (64, 64), (262, 52), "#FFFFFF")]),
        text("NoThanks", (420, 100), (0, -230), 44, "#8A7A88", key="RESULT_NO_THANKS", raycast=True),
        text("Bonus", (700, 100), (0, 370), 64, PRIMARY, key="RESULT_BONUS", active=False),
    ])
    children = [
        text("RelationLevel", (160, 100), (-330, 540), 64, PRIMARY, value="0"),
        text("RelationName", (560, 100), (90, 540), 64, TEXT),
        node("RelationGauge", [rect((760, 44), (0, 450)), {"type": "Slider", "fillRect": base + "/RelationGauge/Fill"}],
             [node("Back", [rect((0, 0), stretch=True), {"type": "Image", "color": BORDER, "raycastTarget": False}]),
              node("Fill", [rect((0, 0), stretch=True), {"type": "Image", "color": PRIMARY, "raycastTarget": False}])]),
        button("RelationReward", (560, 150), (0, 320), SECONDARY, "RESULT_RELATION_BOOST",
               path=base + "/RelationReward"),
        first,
        second,
    ]
    fields = {
        "currentGiftPercentText": base + "/First/Gift/Percent",
        "coinText": base + "/Second/Coins",
        "claimText": base + "/Second/Claim/Label",
        "skinFillImage": base + "/First/Gift/Fill",
        "skinBaseImage": base + "/First/Gift/Base",
        "noThanksText": base + "/Second/NoThanks",
        "claimButton": base + "/Second/Claim",
        "claimMovieIcon": base + "/Second/Claim/Movie",
        "relationRewardButton": base + "/RelationReward",
        "gaugeImageRect": base + "/Second/Bar",
        "gaugeArrowImage": base + "/Second/Bar/Arrow",
        "firstPageRoot": base + "/First",
        "secondPageRoot": base + "/Second",
        "relationLevelText": base + "/RelationLevel",
        "relationNameText": base + "/RelationName",
        "relationGauge": base + "/RelationGauge",
        "bonusText": base + "/Second/Bonus",
    }
    kind = "ResultObjectController"
    if relation:
        kind = "ResultObjectController_Relation"
        children.append(text("Next", (420, 110), (0, -860), 64, PRIMARY, key="RESULT_NEXT", raycast=True))
        fields["relationNextLabel"] = base + "/Next"
        fields["giftGaugeRoot"] = base + "/First/Gift"
    return node(name, [rect((0, 0), stretch=True), dict({"type": kind}, **fields)], children)


def interface():
    room = button("Room", (300, 140), (48, -48), "#FFFFFF", None, 44, TEXT, path="Room")
    room["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]})
    room["components"].append({"type": "RoomButton", "roomButton": "Room", "text": "Room/Label"})
    skip = button("Skip", (300, 140), (-48, -48), SECONDARY, "LEVEL_SKIP", path="Skip")
    skip["components"][0].update({"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1]})
    skip["components"].append({"type": "SkipButton", "button": "Skip"})
    purpose = node("Purpose", [rect((960, 90), (0, -250), anchor=(0.5, 1)),
                               {"type": "Text", "text": "", "fontSize": 44, "alignment": "MiddleCenter",
                                "horizontalOverflow": "Overflow", "color": TEXT, "raycastTarget": False},
                               {"type": "LocalizeUIText", "key": "LEVEL_PURPOSE"}])
    game_over = node("GameOver", [rect((0, 0), stretch=True), {"type": "Image", "color": "#3A2E39D9"}], [
        image("Panel", (900, 520), (0, 40), PANEL),
        text("Caption", (840, 140), (0, 150), 96, "#FF6B5C", key="LEVEL_FAILED"),
        text("Hint", (840, 90), (0, -60), 44, TEXT, key="LEVEL_TAP_TO_RETRY"),
    ], active=False)
    result = node("Result", [rect((0, 0), stretch=True), {"type": "Image", "color": "#FFE3EC"},
                             {"type": "ResultUIController", "objectCtrls": ["Result/Plain", "Result/Relation"]}], [
        image("Panel", (984, 1500), (0, -60), PANEL),
        node("Level", [rect((900, 150), (0, 760)),
                       {"type": "Text", "text": "", "fontSize": 96, "alignment": "MiddleCenter",
                        "horizontalOverflow": "Overflow", "color": PRIMARY, "raycastTarget": False},
                       {"type": "ClearLevelUI"}]),
        result_variant("Plain"),
        result_variant("Relation", relation=True),
    ], active=False)
    return node("LevelInterface", [{"type": "Canvas", "sortingOrder": 10}], [room, skip, purpose, game_over, result])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    out = os.path.abspath(parser.parse_args().out)
    path = os.path.join(out, "prefabs", "flow", "LevelInterface.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(interface(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
