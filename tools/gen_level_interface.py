#!/usr/bin/env python3
"""Writes the level interface every level scene instantiates:
assets/prefabs/flow/LevelInterface.json, a canvas with the room and skip
buttons, the goal hint, the game-over panel, the result interface with its
plain and relation variants (coin display, flying bills, multiplier bar with
its labels, gift and relation gauges, the page change), and the confetti,
laid out for portrait play (1080 x 1920 reference) with the texts from the
text table; and assets/prefabs/flow/ResultBill.json, one bill of a claim.
The pictures come from tools/gen_result_pictures.py.

A level scene places it with { "prefab": "LevelInterface", "name": "Interface" }
and points its frame at "Interface/Room", "Interface/Skip", "Interface/Purpose",
"Interface/GameOver", "Interface/Result" and "Interface/Confetti"; the goal
hint's text key is set with an override of "Purpose" (LocalizeUIText).

Run from anywhere:  python3 tools/gen_level_interface.py [--out ASSETS_DIR]
"""

import argparse
from tool_output import writing  # noqa: E402
import json
import os

TEXT = "#3A2E39"
MUTED = "#8A7A88"
PRIMARY = "#FF5C8A"
SECONDARY = "#5CC8FF"
COIN = "#FFC83D"
COIN_RIM = "#E08A00"
FAILURE = "#FF6B5C"
BORDER = "#F2C9D6"
WHITE = "#FFFFFF"

# The multiplier bar: half its width, and each segment's outer edge with its
# colour, from the middle out (the thresholds of the result screen: 80, 160, 220).
BAR_WIDTH = 760
BAR_SCALE = 1.25
SEGMENTS = [(80, "#FF5C8A"), (160, "#FF8FB0"), (220, "#FFB14A"), (BAR_WIDTH // 2, "#FFD66B")]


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


def label(font_size, color, key=None, value="", raycast=False, align="MiddleCenter"):
    components = [{"type": "Text", "text": value, "fontSize": font_size, "alignment": align,
                   "horizontalOverflow": "Overflow", "color": color, "raycastTarget": raycast}]
    if key:
        components.append({"type": "LocalizeUIText", "key": key})
    return components


def text(name, size, position, font_size, color, key=None, raycast=False, active=True, value="",
         align="MiddleCenter"):
    return node(name, [rect(size, position)] + label(font_size, color, key, value, raycast, align), active=active)


def image(name, size, position, color=WHITE, picture=None, raycast=False, children=None, pivot=(0.5, 0.5), **extra):
    i = {"type": "Image", "color": color, "raycastTarget": raycast}
    if picture:
        i["picture"] = picture
    i.update(extra)
    return node(name, [rect(size, position, pivot=pivot), i], children)


def button(name, size, position, color, picture, label_key, path, label_size=52, label_color=WHITE,
           label_offset=0, extra=None):
    caption = node("Label", [rect((size[0], size[1]), (label_offset, 0))] + label(label_size, label_color, label_key))
    return node(name, [rect(size, position), {"type": "Image", "picture": picture, "color": color},
                       {"type": "Button", "targetGraphic": path, "colors": {"pressedColor": "#E0E0E0"}}],
                [caption] + (extra or []))


def movie_mark(position, size=60, follow_switch=True):
    """The video mark of a button that plays a rewarded video; it follows the remote icon switch unless the
    screen drives it itself (the claim's is hidden while the claim is free)."""
    mark = image("Movie", (size, size), position, picture="result_movie.png")
    if follow_switch:
        mark["components"].append({"type": "AdsIconEnable"})
    return mark


def multiplier_bar():
    """The bar the arrow runs along: one segment per multiplier, mirrored about the middle, each labelled."""
    segments = []
    inner = 0
    for reduce_num, (outer, colour) in enumerate(SEGMENTS):
        width = outer - inner
        for side in ((0,) if inner == 0 else (-1, 1)):
            centre = 0 if side == 0 else side * (inner + width / 2)
            span = width * 2 if side == 0 else width
            name = "x{}".format(6 - reduce_num) + ("" if side == 0 else ("L" if side < 0 else "R"))
            segments.append(node(name, [rect((span, 70), (centre, 0)),
                                        {"type": "Image", "color": colour, "raycastTarget": False}], [
                node("Label", [rect((span, 70))] + label(44 if span >= 80 else 36, WHITE if reduce_num < 2 else TEXT)
                     + [{"type": "ScoreMultiplyText", "reduceNum": reduce_num}]),
            ]))
        inner = outer
    return segments


def result_variant(name, relation=False):
    base = "Result/" + name
    header = [
        image("BoyIcon", (130, 130), (-330, 600), picture=None, preserveAspect=True),
        image("GirlIcon", (130, 130), (330, 600), picture=None, preserveAspect=True),
        image("Heart", (130, 130), (0, 605), PRIMARY, picture="heart.png"),
        text("RelationLevel", (130, 100), (0, 600), 60, WHITE, value="0"),
        text("RelationName", (520, 80), (0, 490), 56, TEXT),
        node("RelationGauge", [rect((600, 40), (0, 425)), {"type": "Slider", "fillRect": base + "/RelationGauge/Fill"}],
             [node("Back", [rect((0, 0), stretch=True), {"type": "Image", "color": BORDER, "raycastTarget": False}]),
              node("Fill", [rect((0, 0), stretch=True), {"type": "Image", "color": PRIMARY, "raycastTarget": False}])]),
        # The relation variant's next label shares this row: the first step opens the square native ad
        # over the bottom of the screen (nearly half of a tall phone), and the ad takes the taps it covers.
        button("RelationReward", (560, 140) if not relation else (460, 140), (0, 315) if not relation else (-235, 315),
               SECONDARY, "result_boost_button.png", "RESULT_RELATION_BOOST", base + "/RelationReward",
               extra=[movie_mark((210, 0) if not relation else (165, 0))]),
    ]
    # The gift gauge: the gift's picture dimmed, filled in full colour from the bottom.
    first = node("First", [rect((0, 0), stretch=True)], [
        node("Gift", [rect((260, 260), (0, 100))], [
            image("Base", (260, 260), (0, 0), "#FFFFFF59", preserveAspect=True),
            image("Fill", (260, 260), (0, 0), WHITE, imageType="Filled", fillMethod="Vertical", fillAmount=0,
                  preserveAspect=True),
            text("Percent", (320, 90), (0, -175), 64, TEXT, value="0 %"),
        ]),
        node("Reward", [rect((760, 360), (0, -430)), {"type": "CanvasGroup"}], [
            text("Caption", (760, 80), (0, 120), 56, MUTED, key="RESULT_REWARD"),
            image("CoinIcon", (160, 160), (-130, -40), picture="result_coin.png"),
            node("Coins", [rect((320, 180), (150, -40))] + [dict(label(140, COIN_RIM, value="10", align="MiddleLeft")[0],
                                                                  verticalOverflow="Overflow")]),
        ]),
    ])
    # The bar is drawn a quarter larger than its own units (the multipliers' thresholds are in those units), so
    # that every label reads at 44 units and more; the pointer stands above it, clear of the labels.
    bar = node("Bar", [rect((BAR_WIDTH, 70), (0, -340)), {"type": "Image", "color": COIN, "raycastTarget": False}],
               multiplier_bar() + [image("Arrow", (48, 72), (0, 44), picture="result_arrow.png", pivot=(0.5, 0))])
    bar["scale"] = [BAR_SCALE, BAR_SCALE, 1]
    rim = image("BarRim", (BAR_WIDTH + 16, 86), (0, -340), COIN_RIM)
    rim["scale"] = [BAR_SCALE, BAR_SCALE, 1]
    second = node("Second", [rect((0, 0), stretch=True), {"type": "CanvasGroup"}], [
        text("Bonus", (700, 60), (0, -160), 52, PRIMARY, key="RESULT_BONUS", active=False),
        rim,
        bar,
        image("CoinIcon", (110, 110), (-95, -460), picture="result_coin.png"),
        node("Coins", [rect((240, 120), (90, -460))] + [dict(label(100, COIN_RIM, value="10", align="MiddleLeft")[0],
                                                              verticalOverflow="Overflow")]),
        button("Claim", (700, 170), (0, -605), PRIMARY, "result_button.png", None, base + "/Second/Claim",
               label_size=64, extra=[movie_mark((280, 0), 68, follow_switch=False)]),
        text("NoThanks", (460, 90), (0, -745), 52, MUTED, key="RESULT_NO_THANKS", raycast=True),
    ])
    children = header + [first, second]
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
        "transitionAnimator": base,
        "firstPageRoot": base + "/First",
        "secondPageRoot": base + "/Second",
        "relationLevelText": base + "/RelationLevel",
        "relationNameText": base + "/RelationName",
        "relationGauge": base + "/RelationGauge",
        "boyIcon": base + "/BoyIcon",
        "girlIcon": base + "/GirlIcon",
        "moneyGetEffect": "Result/Bills",
        "bonusText": base + "/Second/Bonus",
    }
    kind = "ResultObjectController"
    if relation:
        kind = "ResultObjectController_Relation"
        # A pill the player can see is to be pressed; the label inside takes no pointer.
        children.append(node("Next", [rect((400, 140), (250, 315)),
                                      {"type": "Image", "picture": "result_next_button.png", "color": PRIMARY}],
                             [node("Label", [rect((400, 140))] + label(60, WHITE, "RESULT_NEXT"))]))
        fields["relationNextLabel"] = base + "/Next"
        fields["giftGaugeRoot"] = base + "/First/Gift"
    return node(name, [rect((0, 0), stretch=True), {"type": "Animator", "controller": "ResultPages"},
                       dict({"type": kind}, **fields)], children)


def coin_display():
    """The coins the player has, top right; the claim's bills land on its coin."""
    pill = node("Coins", [rect((300, 96), (-48, -48), anchor=(1, 1), pivot=(1, 1)),
                          {"type": "Image", "picture": "result_pill.png", "color": WHITE, "raycastTarget": False},
                          {"type": "MoneyCounter", "coinLabel": "Result/Coins/Label", "locater": "Result/Coins/Icon"}], [
        image("Icon", (84, 84), (-100, 0), picture="result_coin.png"),
        text("Label", (180, 90), (40, 0), 52, TEXT, value="0", align="MiddleRight"),
    ])
    return pill


def bills():
    return node("Bills", [rect((0, 0), (0, -425)),
                          {"type": "MoneyGetEffectController", "moneyCounter": "Result/Coins", "billPrefab": "ResultBill",
                           "billNum": 12, "radius": 220, "explodeDuration": 0.45, "adsorbDuration": 0.55}])


def confetti():
    """Three colours of paper raining from above the top edge for a few seconds when the result shows."""
    emitters = []
    for i, colour in enumerate((PRIMARY, COIN, SECONDARY)):
        emitters.append(node("Paper{}".format(i + 1), [
            rect((0, 0), (0, 40), anchor=(0.5, 1)),
            {"type": "ParticleSystem", "duration": 2.5, "looping": False, "playOnAwake": True, "maxParticles": 300,
             "rateOverTime": 16, "bursts": [{"time": 0, "count": 24}],
             "startLifetime": [4.0, 5.0], "startSpeed": [80, 260], "startSize": [16, 30],
             "startColor": colour, "endColor": colour + "66", "gravityModifier": 28,
             "shape": "Cone", "angle": 70, "radius": 600, "randomSeed": 11 + i},
            {"type": "UIParticles"},
        ]))
    return node("Confetti", [rect((0, 0), stretch=True)], emitters, active=False)


def interface():
    room = button("Room", (300, 140), (48, -48), WHITE, "result_level_button.png", None, "Room", 44, TEXT,
                  label_offset=30, extra=[image("House", (60, 60), (-95, 0), PRIMARY, picture="result_house.png")])
    room["components"][0].update({"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]})
    room["components"].append({"type": "RoomButton", "roomButton": "Room", "text": "Room/Label"})
    skip = button("Skip", (300, 140), (-48, -48), SECONDARY, "result_level_button.png", "LEVEL_SKIP", "Skip",
                  extra=[movie_mark((100, 0), 56)])
    skip["components"][0].update({"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1]})
    skip["components"].append({"type": "SkipButton", "button": "Skip"})
    purpose = node("Purpose", [rect((960, 90), (0, -250), anchor=(0.5, 1))] + label(44, TEXT, "LEVEL_PURPOSE"))
    # The dim and the backdrop hold their edges on the window's (ScreenEdges), whatever its shape.
    game_over = node("GameOver", [rect((0, 0), stretch=True), {"type": "Image", "color": "#3A2E39D9"},
                                  {"type": "ScreenEdges"}], [
        image("Panel", (900, 700), (0, 40), picture="result_gameover_panel.png"),
        text("Caption", (840, 140), (0, 270), 96, FAILURE, key="LEVEL_FAILED"),
        image("Heart", (200, 200), (0, 80), FAILURE, picture="heart_broken.png"),
        # The retry button: a tap on it, as anywhere on the panel, plays the level again.
        button("Retry", (560, 150), (0, -165), PRIMARY, "result_button.png", "LEVEL_RETRY", "GameOver/Retry",
               label_size=56),
    ], active=False)
    result = node("Result", [rect((0, 0), stretch=True),
                             {"type": "ResultUIController", "objectCtrls": ["Result/Plain", "Result/Relation"]}], [
        node("Backdrop", [rect((0, 0), stretch=True), {"type": "Image", "color": "#FFE3EC"}, {"type": "ScreenEdges"}]),
        image("Panel", (984, 1490), (0, -65), picture="result_panel.png"),
        # A win's headline at the result's 96 units, the level's caption under it.
        node("Headline", [rect((380, 110), (0, 800))] + [dict(label(96, PRIMARY, "RESULT_HEADLINE")[0],
                                                               verticalOverflow="Overflow")] + label(96, PRIMARY, "RESULT_HEADLINE")[1:]),
        node("Level", [rect((560, 70), (0, 708))] + [dict(label(52, TEXT)[0], verticalOverflow="Overflow")] +
             [{"type": "ClearLevelUI"}]),
        result_variant("Plain"),
        result_variant("Relation", relation=True),
        coin_display(),
        bills(),
    ], active=False)
    # The canvas reaches the top and bottom of a tall phone: the buttons sit at the screen's edges.
    return node("LevelInterface", [{"type": "Canvas", "sortingOrder": 10, "stretch": "Vertical"}],
                [room, skip, purpose, game_over, result, confetti()])


def bill():
    return node("Bill", [rect((110, 64)), {"type": "Image", "picture": "result_bill.png", "raycastTarget": False}],
                active=False)


# The second page comes in: it fades in and settles from a little smaller, while the first page's
# reward line folds away (the second page's bar and claim take its place).
PAGES = {"type": "AnimatorController",
         "parameters": [{"name": "next_page", "kind": "Trigger"}],
         "entry": "FirstPage",
         "states": [{"name": "FirstPage"}, {"name": "SecondPage", "clip": "ResultSecondPage", "loop": False}],
         "transitions": [{"from": "FirstPage", "to": "SecondPage", "duration": 0,
                          "conditions": [{"parameter": "next_page", "mode": "If"}]}]}
SECOND_PAGE = {"type": "AnimationClip", "loop": False, "length": 0.3,
               "curves": [
                   {"path": "Second", "property": "CanvasGroup.alpha", "interpolation": "Linear",
                    "keys": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}]},
                   {"path": "Second", "property": "localScale", "interpolation": "Smooth",
                    "keys": [{"time": 0, "value": [0.92, 0.92, 1]}, {"time": 0.3, "value": [1, 1, 1]}]},
                   {"path": "First/Reward", "property": "CanvasGroup.alpha", "interpolation": "Linear",
                    "keys": [{"time": 0, "value": 1}, {"time": 0.15, "value": 0}]},
                   {"path": "First/Reward", "property": "localScale", "interpolation": "Linear",
                    "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.15, "value": [0, 0, 1]}]}]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    out = os.path.abspath(parser.parse_args().out)
    write(os.path.join(out, "prefabs", "flow", "LevelInterface.json"), interface())
    write(os.path.join(out, "prefabs", "flow", "ResultBill.json"), bill())
    write(os.path.join(out, "anim", "ResultPages.json"), PAGES)
    write(os.path.join(out, "anim", "ResultSecondPage.json"), SECOND_PAGE)


if __name__ == "__main__":
    main()
