#!/usr/bin/env python3
"""Writes the vending machine errand: the "Vendor" scene, one machine per
stage (its drink buttons, each with the picture of its can, and the can it
drops), the stage table and each stage's solution with one losing line per
wrong drink. Stages grow from two buttons to eight, the blue drink moves
about and the wrong ones repeat.

    python3 tools/gen_vendor_assets.py
"""

from errand_nodes import (ACCENT, TEXT, box, cameras, centred, effect, frame_fields, image, interface, node,
                          person, rect, stage_view_objects, text, write_json, write_solution)

# Each stage: the drinks of its buttons, row by row (three to a row).
STAGES = [
    ["Blue", "Red"],
    ["Red", "Green", "Blue"],
    ["Orange", "Green", "Red", "Blue"],
    ["Red", "Green", "Orange", "Red", "Blue", "Green"],
    ["Green", "Orange", "Red", "Orange", "Green", "Red", "Blue", "Red"],
]

COLOURS = {"Blue": "#3D7BF0", "Red": "#E8413C", "Green": "#3DBE5A", "Orange": "#FF9A2E"}
PER_ROW = 3
COLUMN = 0.3
ROW = 0.3
TOP_ICON = 1.66


def button_places(count):
    """(x, y of the icon) of each button, rows centred, on the machine's front."""
    places = []
    for index in range(count):
        row, column = divmod(index, PER_ROW)
        in_row = min(PER_ROW, count - row * PER_ROW)
        places.append(((column - (in_row - 1) / 2.0) * COLUMN, TOP_ICON - row * ROW))
    return places


def stage_prefab(number, drinks):
    name = "VendorStage%02d" % number
    children = [
        box("Body", (0, 1.0, 0), (1.1, 2.0, 0.8), "#F07A96"),
        box("Crown", (0, 2.04, 0), (1.16, 0.1, 0.86), "#D95C7C"),
        box("Sign", (0, 1.93, -0.406), (0.9, 0.12, 0.01), "#FFF3B0", unlit=True),
        box("Glass", (0, 1.34, -0.404), (0.98, 1.0, 0.01), "#34405A"),
        box("Tray", (0, 0.38, -0.404), (0.6, 0.24, 0.01), "#1E1E26"),
        box("TrayLip", (0, 0.27, -0.44), (0.64, 0.03, 0.08), "#C8CCD4"),
        box("Slot", (0.36, 0.85, -0.404), (0.12, 0.2, 0.01), "#C8CCD4"),
        node("CanRoot", rotation=(0, 180, 0), children=[
            node("Can", (0, 0.78, 0.25), scale=(0.11, 0.1, 0.11), components=[
                {"type": "MeshRenderer", "mesh": "Cylinder", "color": "#FFFFFF"},
                {"type": "Velmora.Game.Vendor.Can", "meshRenderer": "CanRoot/Can",
                 "mainTexture_Blue": "can_blue.png", "mainTexture_Red": "can_red.png",
                 "mainTexture_Green": "can_green.png", "mainTexture_Orange": "can_orange.png"},
            ]),
        ]),
    ]
    for index, (drink, (x, y)) in enumerate(zip(drinks, button_places(len(drinks))), start=1):
        children.append(box("Icon%d" % index, (x, y, -0.412), (0.12, 0.2, 1), "#FFFFFF", shape="Quad",
                            picture="can_%s_icon.png" % drink.lower(), renderMode="Transparent", unlit=True))
        children.append(node("Drink%d" % index, (x, y - 0.145, -0.42), scale=(0.17, 0.065, 0.04), components=[
            {"type": "MeshRenderer", "mesh": "Box", "color": COLOURS[drink]},
            {"type": "BoxCollider"},
            {"type": "Velmora.Game.Vendor.DrinkButton", "can": "CanRoot/Can", "canColor": drink},
        ]))
    return name, node(name, children=children)


def scene():
    objects = stage_view_objects()
    objects += [
        cameras([
            ("Wide", (0.45, 1.75, -7.0), (6, 0, 0), 45),
            ("Buttons", (0, 1.32, -2.9), (0, 0, 0), 45),
            ("Tray", (0.0, 0.85, -1.9), (17, 0, 0), 45),
            ("Couple", (0.8, 1.3, -4.9), (5, 0, 0), 40),
        ]),
        box("Floor", (0, -0.05, -1.5), (8, 0.1, 8), "#EBD9CF"),
        box("Wall", (0, 2.0, 0.45), (8, 4.0, 0.1), "#F7EDE6"),
        person("Boy", "BoyController", (0.62, 0, -1.2), 60),
        person("Girl", "GirlController", (1.32, 0, -1.75), 40,
               {"heartEffect": "Girl/Hearts", "angryEffect": "Girl/Anger"}),
        node("Canvas", components=[
            {"type": "Canvas"},
            dict({"type": "Velmora.Game.Vendor.VendorScene", "stageMaster": "VendorStageMaster",
                  "cameraManager": "Cameras", "boyCtrl": "Boy", "girlCtrl": "Girl",
                  "tapToStartUI": "Canvas/TapToStart", "purchaseDrinkUI": "Canvas/PurchaseDrink",
                  "balloon": "Canvas/Balloon"}, **frame_fields()),
        ], children=[
            node("Balloon", components=[centred((460, 360), (250, 470)), image(picture="speech_balloon.png",
                                                                                raycast=False)],
                 children=[
                     # The balloon grows in mirrored; its content is mirrored back so that it reads.
                     node("Icon", scale=(-1, 1, 1), components=[centred((90, 150), (150, 25)),
                                                                image(picture="can_blue_icon.png", raycast=False)]),
                     node("Request", scale=(-1, 1, 1), components=[
                         rect((0.5, 0.5), (0.5, 0.5), (310, 200), (-70, 25)),
                     ] + text(38, key="VENDOR_REQUEST", overflow="Wrap")),  # the English line takes two
                 ]),
            node("TapToStart", active=False, components=[rect((0, 0), (1, 0.5), (0, 0), (0, 0)),
                                                          image("#FFFFFF00")],
                 children=[node("Label", components=[rect((0.5, 0), (0.5, 0), (800, 120), (0, 260))]
                                + text(64, ACCENT, key="VENDOR_TAP_TO_START"))]),
            node("PurchaseDrink", active=False, components=[rect((0.5, 0), (0.5, 0), (900, 110), (0, 230)),
                                                             image("#FFFFFFD9", raycast=False)],
                 children=[node("Label", components=[rect((0, 0), (1, 1), (0, 0), (0, 0))]
                                + text(52, TEXT, key="VENDOR_CHOOSE"))]),
        ]),
        interface("VENDOR_PURPOSE"),
    ]
    # The girl's effects above her head.
    girl = next(o for o in objects if o.get("name") == "Girl")
    girl["children"] += [effect("Hearts", "#FF5C8A", "#FF8FB100", position=(0, 1.9, 0)),
                         effect("Anger", "#FF3B30", "#FF3B3000", position=(0, 1.9, 0))]
    return {"comment": "The vending machine errand: buy her the blue drink.", "objects": objects}


def solution(number, drinks):
    name = "VendorStage%02d" % number

    def line(drink):
        index = drinks.index(drink) + 1
        return [
            {"do": "wait", "seconds": 0.5},
            {"do": "tap", "object": "Canvas/TapToStart/Label", "note": "tap to start"},
            {"do": "wait", "seconds": 1.0, "note": "the view moves to the buttons"},
            {"do": "tap", "object": "%s/Drink%d" % (name, index), "note": "the %s drink" % drink.lower()},
        ]

    losing = []
    for drink in dict.fromkeys(d for d in drinks if d != "Blue"):
        losing.append({"name": drink.lower(), "ending": "gameOver", "steps": line(drink),
                       "facts": {"can": drink}, "checks": [{"expect": "active", "object": "Interface/GameOver"}]})
    return {"type": "StageSolution", "scene": "Vendor", "stage": number, "settleSeconds": 8,
            "solution": {"ending": "clear", "steps": line("Blue"), "facts": {"can": "Blue"}},
            "losing": losing}


def main():
    names = []
    for number, drinks in enumerate(STAGES, start=1):
        name, prefab = stage_prefab(number, drinks)
        names.append(name)
        write_json("prefabs/vendor/%s.json" % name, prefab)
        write_solution("data/vendor/%sSolution.json" % name, solution(number, drinks))
    write_json("tables/VendorStageMaster.json", {"type": "Velmora.Game.Vendor.StageMaster", "stages": names})
    write_json("scenes/Vendor.json", scene())


if __name__ == "__main__":
    main()
