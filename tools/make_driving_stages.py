#!/usr/bin/env python3
"""Writes the driving games' content: the Taxi and TaxiToPark scenes, their
traffic, coin and stage prefabs and their stage tables. The stage solutions are
written by hand (assets/data/taxi/). Run from the project root."""
import json
from tool_output import writing  # noqa: E402
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def r(v, n=3):
    return round(v, n)


def mesh(name, mesh_type, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, **extra):
    o = {"name": name, "position": [r(p) for p in pos], "scale": [r(s) for s in scale],
         "components": [dict({"type": "MeshRenderer", "mesh": mesh_type, "color": color}, **extra)]}
    if rot is not None:
        o["rotation"] = [r(a) for a in rot]
    return o


def wheels(y, half_width, half_length, lift=0.0):
    out = []
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        out.append(mesh("Wheel%d" % (i + 1), "Cylinder", "#2E2A33",
                        (sx * half_width, y + lift, sz * half_length), (0.62, 0.22, 0.62), (0, 0, 90)))
    return out


# ---------------------------------------------------------------- traffic bodies
TRAFFIC = {
    "Sedan": {"size": [1.9, 1.5, 3.6], "body": lambda: [
        mesh("Body", "Box", "#4C8DFF", (0, 0.6, 0), (1.9, 0.6, 3.6)),
        mesh("Cabin", "Box", "#3A6FD1", (0, 1.15, -0.2), (1.6, 0.55, 1.9)),
        mesh("Windscreen", "Box", "#CDEBFF", (0, 1.15, 0.78), (1.5, 0.45, 0.06)),
        mesh("LampL", "Box", "#FFF3B0", (-0.6, 0.65, 1.81), (0.35, 0.18, 0.04)),
        mesh("LampR", "Box", "#FFF3B0", (0.6, 0.65, 1.81), (0.35, 0.18, 0.04)),
    ] + wheels(0.31, 0.9, 1.15)},
    "Van": {"size": [2.0, 2.0, 4.2], "body": lambda: [
        mesh("Body", "Box", "#FFC83D", (0, 1.05, 0), (2.0, 1.6, 4.2)),
        mesh("Windscreen", "Box", "#CDEBFF", (0, 1.45, 2.11), (1.7, 0.6, 0.04)),
        mesh("Stripe", "Box", "#E08A00", (0, 0.9, 0), (2.04, 0.22, 3.6)),
        mesh("LampL", "Box", "#FFF3B0", (-0.65, 0.6, 2.11), (0.35, 0.18, 0.04)),
        mesh("LampR", "Box", "#FFF3B0", (0.65, 0.6, 2.11), (0.35, 0.18, 0.04)),
    ] + wheels(0.31, 0.95, 1.4)},
    "Bus": {"size": [2.2, 2.6, 6.0], "body": lambda: [
        mesh("Body", "Box", "#5CC88A", (0, 1.4, 0), (2.2, 2.2, 6.0)),
        mesh("Windows", "Box", "#CDEBFF", (0, 1.9, 0), (2.24, 0.6, 5.2)),
        mesh("Windscreen", "Box", "#CDEBFF", (0, 1.8, 3.01), (1.9, 0.9, 0.04)),
    ] + wheels(0.31, 1.05, 2.2)},
}

GAMES = {
    "Taxi": {"prefix": "Taxi", "ns": "Taxi", "purpose": "TAXI_PURPOSE", "title": "TAXI_BONUS_TITLE"},
    "TaxiToPark": {"prefix": "TaxiToPark", "ns": "TaxiToPark", "purpose": "TAXI_TO_PARK_PURPOSE",
                   "title": "TAXI_TO_PARK_BONUS_TITLE"},
}


def traffic_prefabs():
    for kind, spec in TRAFFIC.items():
        write("assets/prefabs/taxi/Traffic%sBody.json" % kind, {"name": "Body", "children": spec["body"]()})
        w, h, l = spec["size"]
        for game, g in GAMES.items():
            write("assets/prefabs/taxi/%sTraffic%s.json" % (game, kind), {
                "name": "Traffic" + kind, "tag": "Enemy",
                "components": [
                    {"type": "Rigidbody", "isKinematic": True, "useGravity": False, "mass": 1},
                    {"type": "BoxCollider", "size": [w, h, l], "center": [0, r(h / 2), 0], "isTrigger": True},
                    {"type": g["ns"] + ".EnemyCarController"},
                ],
                "children": [{"prefab": "Traffic%sBody" % kind, "name": "Body"}]})


def coin_prefab():
    write("assets/prefabs/taxi/TaxiCoin.json", {
        "name": "Coin",
        "components": [
            {"type": "BoxCollider", "size": [1.2, 1.6, 1.2], "center": [0, 0.9, 0], "isTrigger": True},
            {"type": "MoneyBonusObject", "particle": "Burst", "renderer": "Face"}],
        "children": [
            mesh("Rim", "Cylinder", "#E08A00", (0, 1.0, 0), (0.9, 0.06, 0.9), (90, 0, 0)),
            mesh("Face", "Cylinder", "#FFC83D", (0, 1.0, 0), (0.76, 0.09, 0.76), (90, 0, 0),
                 emission="#3A2800"),
            {"prefab": "PinCoinBurst", "name": "Burst", "position": [0, 1.0, 0], "active": False}]})


# ---------------------------------------------------------------- roads
def sample(curve, z_end, step=0.5):
    pts = []
    z = 0.0
    while z < z_end + 1e-6:
        pts.append((curve(z), z))
        z += step
    return pts


def road_objects(points, width=5.0):
    """Asphalt tiles along a polyline of (x, z), one every 2 units, plus dashes."""
    tiles = []
    acc = 0.0
    last = points[0]
    n = 0
    for p in points[1:]:
        acc += math.hypot(p[0] - last[0], p[1] - last[1])
        last = p
        if acc < 2.0 and p is not points[-1]:
            continue
        acc = 0.0
        n += 1
    tiles = []
    spacing = 1.6
    d_total = 0.0
    seg = []
    for a, b in zip(points, points[1:]):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        seg.append((a, b, d_total, length))
        d_total += length
    d = 0.0
    i = 0
    while d <= d_total:
        while i < len(seg) - 1 and seg[i][2] + seg[i][3] < d:
            i += 1
        a, b, d0, length = seg[i]
        t = 0 if length == 0 else (d - d0) / length
        x = a[0] + (b[0] - a[0]) * t
        z = a[1] + (b[1] - a[1]) * t
        yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
        tiles.append(mesh("Tile%03d" % len(tiles), "Box", "#6B6470", (x, 0.0, z), (width, 0.04, spacing + 0.5),
                          (0, yaw, 0)))
        if len(tiles) % 3 == 0:
            tiles.append(mesh("Dash%03d" % len(tiles), "Box", "#FFF6E9", (x, 0.03, z), (0.22, 0.03, 1.2),
                              (0, yaw, 0)))
        d += spacing
    return tiles


def approach(points, length=30.0, step=0.5):
    """The road the car came along: straight on behind the start, so the ride does not begin at a road's
    end (the ride's camera sees a little behind the car, and more of it in a wide window)."""
    (x0, z0), (x1, z1) = points[0], points[1]
    d = math.hypot(x1 - x0, z1 - z0) or 1.0
    fx, fz = (x1 - x0) / d, (z1 - z0) / d
    n = int(length / step)
    return [(x0 - fx * step * (n - i), z0 - fz * step * (n - i)) for i in range(n)] + [(x0, z0)]


def lane_objects(origin, yaw, length):
    """The lane's asphalt strip from its emitter forward."""
    rad = math.radians(yaw)
    fx, fz = math.sin(rad), math.cos(rad)
    out = []
    step = 2.0
    k = 0
    d = -4.0
    while d < length:
        x = origin[0] + fx * d
        z = origin[2] + fz * d
        out.append(mesh("Lane%03d" % k, "Box", "#7A7280", (x, -0.01, z), (4.4, 0.03, step + 0.05), (0, yaw, 0)))
        if k % 2 == 0:
            out.append(mesh("Stripe%03d" % k, "Box", "#FFFFFF", (x, 0.02, z), (0.2, 0.02, 1.0), (0, yaw, 0)))
        k += 1
        d += step
    return out


def near_any(x, z, pts, radius):
    return any((x - px) ** 2 + (z - pz) ** 2 < radius * radius for px, pz in pts)


def scenery(points, lane_pts, z_end, seed):
    state = [seed * 7919 + 17]

    def rnd():
        state[0] = (state[0] * 1103515245 + 12345) % (1 << 31)
        return state[0] / float(1 << 31)

    out = []
    k = 0
    avoid = points + lane_pts
    z = -6.0
    while z < z_end + 14:
        for side in (-1, 1):
            for lane in range(2):
                x = side * (9 + lane * 7 + rnd() * 4)
                zz = z + rnd() * 4
                if near_any(x, zz, avoid, 6.0):
                    continue
                k += 1
                if rnd() < 0.6:
                    h = 1.2 + rnd() * 0.8
                    out.append({"name": "Tree%02d" % k, "position": [r(x), 0, r(zz)], "children": [
                        mesh("Trunk", "Cylinder", "#9A6B4F", (0, h / 2, 0), (0.4, h / 2, 0.4)),
                        mesh("Crown", "Sphere", ["#5CC88A", "#7ED36A", "#4FB07A"][k % 3], (0, h + 1.0, 0),
                             (2.4, 2.2, 2.4))]})
                else:
                    h = 3 + rnd() * 4
                    colour = ["#FFB6C8", "#FFE3A8", "#BFE3FF", "#D9C7FF"][k % 4]
                    out.append({"name": "House%02d" % k, "position": [r(x), 0, r(zz)], "children": [
                        mesh("Walls", "Box", colour, (0, h / 2, 0), (4, h, 4)),
                        mesh("Roof", "Box", "#C2577A", (0, h + 0.3, 0), (4.4, 0.6, 4.4))]})
        z += 8
    return out


def finish_objects(end, game):
    x, z = end
    if game == "TaxiToPark":
        return [{"name": "Park", "position": [r(x), 0, r(z + 9)], "children": [
            mesh("Lawn", "Box", "#8EDB7A", (0, 0.01, 0), (16, 0.04, 12)),
            mesh("Fountain", "Cylinder", "#BFE3FF", (0, 0.4, 0), (3, 0.4, 3)),
            mesh("Spout", "Cylinder", "#E8F6FF", (0, 1.2, 0), (0.5, 0.8, 0.5)),
            mesh("Bench", "Box", "#C28A5C", (4, 0.4, -2), (2.4, 0.2, 0.7)),
            mesh("GateL", "Box", "#FF8FB1", (-3.4, 2, -6), (0.5, 4, 0.5)),
            mesh("GateR", "Box", "#FF8FB1", (3.4, 2, -6), (0.5, 4, 0.5)),
            mesh("GateTop", "Box", "#FF5C8A", (0, 4.1, -6), (7.4, 0.6, 0.6))]}]
    return [{"name": "Cafe", "position": [r(x), 0, r(z + 8)], "children": [
        mesh("Walls", "Box", "#FFE3EC", (0, 2.5, 0), (10, 5, 6)),
        mesh("Awning", "Box", "#FF5C8A", (0, 3.2, -3.4), (10.4, 0.3, 1.4), (12, 0, 0)),
        mesh("Door", "Box", "#C2577A", (0, 1.2, -3.02), (1.8, 2.4, 0.05)),
        mesh("Sign", "Box", "#FFFFFF", (0, 4.4, -3.05), (4, 0.8, 0.05))]},
        mesh("StopLine", "Box", "#FFFFFF", (x, 0.03, z), (5, 0.03, 0.4))]


def coins(points, count, z_from, z_to):
    out = []
    usable = [p for p in points if z_from <= p[1] <= z_to]
    for i in range(count):
        p = usable[int((len(usable) - 1) * (i + 0.5) / count)]
        out.append({"prefab": "TaxiCoin", "name": "Coin%d" % (i + 1), "position": [r(p[0]), 0, r(p[1])]})
    return out


def smoothstep(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def jog(width, z):
    """A road that swings across to `width` and back, crossing a lane between twice, steeply."""
    return width * (smoothstep((z - 16) / 14) - smoothstep((z - 48) / 14))


# Each stage: the road's curve x(z) and its length, one lane (emitter pose), its traffic.
STAGES = {
    "Taxi": [
        dict(curve=lambda z: 0.0, length=64, emitter=(-18, 34, 90), lane=36, interval=[1.4, 2.1],
             speed=[0.15, 0.18], cars=["Sedan"]),
        dict(curve=lambda z: 3.5 * math.sin(z / 70 * 2 * math.pi), length=70, emitter=(18, 38, -90), lane=36,
             interval=[1.3, 1.9], speed=[0.17, 0.22], cars=["Sedan", "Van"]),
        dict(curve=lambda z: jog(12, z), length=80, emitter=(6, 100, 180), lane=124,
             interval=[1.2, 1.8], speed=[0.2, 0.24], cars=["Sedan", "Van"]),
        dict(curve=lambda z: 4 * math.sin(z / 84 * 2 * math.pi), length=84, emitter=(-18, 44, 90), lane=36,
             interval=[1.0, 1.5], speed=[0.14, 0.34], cars=["Sedan", "Van", "Bus"]),
    ],
    "TaxiToPark": [
        dict(curve=lambda z: 0.0, length=64, emitter=(-18, 34, 90), lane=36, interval=[1.4, 2.1],
             speed=[0.15, 0.18], cars=["Sedan"], onPlayStart=True),
        dict(curve=lambda z: -3.5 * math.sin(z / 70 * 2 * math.pi), length=70, emitter=(18, 36, -90), lane=36,
             interval=[1.3, 1.9], speed=[0.17, 0.22], cars=["Sedan", "Van"], onPlayStart=False),
        dict(curve=lambda z: jog(-12, z), length=80, emitter=(-6, 100, 180), lane=124,
             interval=[1.2, 1.8], speed=[0.2, 0.24], cars=["Sedan", "Van"], onPlayStart=True),
        dict(curve=lambda z: -4 * math.sin(z / 84 * 2 * math.pi), length=84, emitter=(18, 46, -90), lane=36,
             interval=[1.0, 1.5], speed=[0.14, 0.34], cars=["Sedan", "Van", "Bus"], onPlayStart=False),
    ],
}


def stage_prefab(game, number, spec):
    name = "%sStage%02d" % (game, number)
    pts = sample(spec["curve"], spec["length"])
    way = [{"position": [r(x), 0, r(z)]} for x, z in sample(spec["curve"], spec["length"], 4.0)]
    ex, ez, eyaw = spec["emitter"]
    emitter = {"type": GAMES[game]["ns"] + ".EnemyCarEmitter", "intervalRange": spec["interval"],
               "speedRange": spec["speed"],
               "enemyPrefabs": ["%sTraffic%s" % (game, c) for c in spec["cars"]]}
    if game == "TaxiToPark":
        emitter["onPlayStart"] = spec["onPlayStart"]
    rad = math.radians(eyaw)
    lane_pts = [(ex + math.sin(rad) * d, ez + math.cos(rad) * d) for d in range(-4, spec["lane"], 2)]
    data = {"name": name, "children": [
        {"name": "Road", "components": [{"type": "SmoothPath", "waypoints": way}]},
        {"name": "Asphalt", "children": road_objects(pts)},
        {"name": "Approach", "children": road_objects(approach(pts))},
        {"name": "Lane", "children": lane_objects((ex, 0, ez), eyaw, spec["lane"])},
        {"name": "Emitter", "position": [ex, 0, ez], "rotation": [0, eyaw, 0], "components": [emitter]},
        {"name": "Coins", "children": coins(pts, 5 + number, 8, spec["length"] - 6)},
        {"name": "Scenery", "children": scenery(pts, lane_pts, spec["length"], number + (10 if game != "Taxi" else 0))},
        {"name": "Finish", "children": finish_objects(pts[-1], game)},
    ]}
    write("assets/prefabs/taxi/stages/%s.json" % name, data)
    return name


# ---------------------------------------------------------------- scene
def rect(anchor_min, anchor_max, size, pos, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "sizeDelta": list(size), "anchoredPosition": list(pos), "pivot": list(pivot)}


def label(name, key, size, color, rt):
    return {"name": name, "components": [rt, {"type": "Text", "fontSize": size, "alignment": "MiddleCenter",
                                              "horizontalOverflow": "Overflow", "color": color},
                                         {"type": "LocalizeUIText", "key": key}]}


def seated(name, ctrl, x, path):
    return {"name": name, "position": [x, 0.25, -0.2], "components": [
        {"type": ctrl, "animCtrl": "CoupleController", "skinParent": path + "/Skin", "applyRootMotion": False,
         "updateSkinAutomatically": True}],
        "children": [{"name": "Skin", "rotation": [0, 180, 0], "scale": [0.85, 0.85, 0.85]}]}


def normal_body():
    return [
        mesh("Chassis", "Box", "#FF5C8A", (0, 0.55, 0), (2.0, 0.55, 3.8)),
        mesh("Hood", "Box", "#FF7BA0", (0, 0.9, 1.3), (1.9, 0.2, 1.2)),
        mesh("Boot", "Box", "#FF7BA0", (0, 0.9, -1.55), (1.9, 0.2, 0.7)),
        mesh("Windscreen", "Box", "#DFF3FF", (0, 1.25, 0.62), (1.8, 0.55, 0.06), (-18, 0, 0)),
        mesh("Seats", "Box", "#7A3A52", (0, 0.85, -0.45), (1.7, 0.3, 1.0)),
        mesh("TaxiSign", "Box", "#FFC83D", (0, 1.1, -1.75), (0.9, 0.32, 0.3)),
        mesh("LampL", "Box", "#FFF3B0", (-0.62, 0.62, 1.91), (0.35, 0.18, 0.04)),
        mesh("LampR", "Box", "#FFF3B0", (0.62, 0.62, 1.91), (0.35, 0.18, 0.04)),
    ] + wheels(0.31, 0.95, 1.2)


def bonus_body():
    # Carried 1.2 above the car's origin: its parts sit that much lower.
    return [
        mesh("Chassis", "Box", "#FFC83D", (0, -0.62, 0), (2.2, 0.6, 4.4), emission="#2A1E00"),
        mesh("Trim", "Box", "#FFFFFF", (0, -0.42, 0), (2.24, 0.08, 4.44)),
        mesh("Hood", "Box", "#FFD86B", (0, -0.25, 1.5), (2.0, 0.2, 1.3)),
        mesh("Windscreen", "Box", "#DFF3FF", (0, 0.1, 0.74), (1.9, 0.55, 0.06), (-18, 0, 0)),
        mesh("Seats", "Box", "#FF5C8A", (0, -0.3, -0.45), (1.9, 0.3, 1.1)),
        mesh("Heart", "Sphere", "#FF5C8A", (0, 0.1, -1.95), (0.6, 0.6, 0.2)),
    ] + wheels(-0.89, 1.05, 1.45)


def scene(game):
    g = GAMES[game]
    ns = g["ns"]
    car = "Car"
    objects = [
        {"name": "Main Camera", "position": [0, 12, -11], "rotation": [42, 0, 0], "tag": "MainCamera",
         "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": "#BFE3FF", "farClipPlane": 260}]},
        {"name": "Light", "rotation": [50, -30, 0], "components": [{"type": "Light", "intensity": 0.95}]},
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "ambientColor": "#9A8FA3",
                                                    "backgroundTop": "#9FD4FF", "backgroundBottom": "#FFF6E9"}]},
        {"prefab": "SoundsManager"},
        {"name": "Cameras", "components": [{"type": "VirtualCameraManager",
                                            "cameras": ["Cameras/Ride", "Cameras/Clear", "Cameras/Panel"]}],
         "children": [
             {"name": "Ride", "components": [{"type": "VirtualCamera", "priority": 99, "fieldOfView": 55,
                                              "follow": car, "lookAt": car + "/Ahead",
                                              "followOffset": [0, 19, -10]}]},
             {"name": "Clear", "components": [{"type": "VirtualCamera", "priority": 0, "fieldOfView": 45,
                                               "follow": car, "lookAt": car + "/Seats",
                                               "followOffset": [4.5, 3.2, 6.0]}]},
             {"name": "Panel", "components": [{"type": "VirtualCamera", "priority": 0, "fieldOfView": 45,
                                               "follow": car, "lookAt": car + "/Seats",
                                               "followOffset": [0, 5, -8]}]}]},
        {"name": "Ground", "position": [0, -0.08, 40], "scale": [220, 0.1, 240],
         "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#A8E08E"}, {"type": "BoxCollider"}]},
        {"name": game + "Scene", "components": [{
            "type": game + "Scene", "stageMaster": game + "StageMaster", "playerCarCtrl": car,
            "tutorialUI": "Canvas/Tutorial", "cameraManager": "Cameras", "bonusRoot": "Canvas/BonusRoot",
            "bonusRewardButton": "Canvas/BonusRoot/Watch", "bonusNoThanksButton": "Canvas/BonusRoot/NoThanks",
            "roomButton": "Interface/Room", "skipButton": "Interface/Skip", "purposeUI": "Interface/Purpose",
            "gameOverUI": "Interface/GameOver", "resultUIController": "Interface/Result",
            "confetti": "Interface/Confetti"}]},
        {"name": car, "tag": "Player", "components": [
            {"type": "DollyCart"},
            {"type": "BoxCollider", "size": [2.0, 1.6, 3.8], "center": [0, 0.8, 0], "isTrigger": True},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": True, "mass": 1},
            {"type": ns + ".PlayerCarController", "maxSpeed": 13, "acceleration": 0.3,
             "boyCtrl": car + "/NormalCar/Boy", "girlCtrl": car + "/NormalCar/Girl",
             "boyBonusCtrl": car + "/BonusCar/Boy", "girlBonusCtrl": car + "/BonusCar/Girl",
             "heartEffect": car + "/HeartEffect", "angryEffect": car + "/AngryEffect",
             "bonusCar": car + "/BonusCar", "normalCar": car + "/NormalCar"}],
         "children": [
             {"name": "Seats", "position": [0, 1.2, 0]},
             {"name": "Ahead", "position": [0, 0, 3]},
             {"name": "NormalCar", "children": normal_body() + [
                 seated("Boy", "BoyController", -0.45, car + "/NormalCar/Boy"),
                 seated("Girl", "GirlController", 0.45, car + "/NormalCar/Girl")]},
             {"name": "BonusCar", "active": False, "position": [0, 1.2, 0], "children": bonus_body() + [
                 dict(seated("Boy", "BoyController", -0.48, car + "/BonusCar/Boy"), position=[-0.48, -0.95, -0.2]),
                 dict(seated("Girl", "GirlController", 0.48, car + "/BonusCar/Girl"), position=[0.48, -0.95, -0.2])]},
             {"name": "HeartEffect", "active": False, "position": [0, 2.4, 0], "components": [
                 {"type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True,
                  "rateOverTime": 14, "startLifetime": [1.0, 1.6], "startSpeed": [1.2, 2.2],
                  "startSize": [0.35, 0.6], "startColor": "#FF5C8A", "endColor": "#FF8FB100", "endSize": 0.15,
                  "gravityModifier": -0.05, "shape": "Cone", "angle": 30, "radius": 0.6},
                 {"type": "ParticleEnhancer", "emission": car + "/HeartEffect"}]},
             {"name": "AngryEffect", "active": False, "position": [0, 1.0, 0], "components": [
                 {"type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True,
                  "rateOverTime": 10, "startLifetime": [0.6, 1.0], "startSpeed": [1.5, 2.5],
                  "startSize": [0.5, 0.8], "startColor": "#9A8FA3", "endColor": "#6B647000", "endSize": 1.2,
                  "gravityModifier": -0.1, "shape": "Cone", "angle": 25, "radius": 0.5}],
              "children": [mesh("Mark", "Box", "#E04848", (0, 2.2, 0), (0.9, 0.9, 0.2), (0, 0, 45)),
                           mesh("Mark2", "Box", "#E04848", (0, 2.2, 0), (0.9, 0.9, 0.2), (0, 0, -45))]}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "BonusRoot", "components": [rect((0, 0), (1, 0), (-80, 440), (0, 70), (0.5, 0)),
                                                 {"type": "Image", "color": "#FFFFFFEB"}],
             "children": [
                 label("Title", g["title"], 56, "#3A2E39", rect((0, 1), (1, 1), (-20, 90), (0, -70))),
                 label("Subtitle", "TAXI_BONUS_DETAIL", 34, "#8A7A88", rect((0, 1), (1, 1), (-20, 60), (0, -140))),
                 {"name": "Watch", "components": [rect((0.5, 0.5), (0.5, 0.5), (600, 140), (0, -30)),
                                                  {"type": "Image", "color": "#FF5C8A"},
                                                  {"type": "Button", "targetGraphic": "Canvas/BonusRoot/Watch",
                                                   "colors": {"pressedColor": "#E0E0E0"}}],
                  "children": [label("Label", "TAXI_BONUS_WATCH", 50, "#FFFFFF", rect((0, 0), (1, 1), (0, 0), (0, 0)))]},
                 label("NoThanks", "TAXI_BONUS_NO_THANKS", 42, "#8A7A88",
                       rect((0.5, 0), (0.5, 0), (360, 90), (0, 30), (0.5, 0)))]},
            {"name": "Tutorial", "active": False, "children": [
                label("Hint", "TAXI_HINT", 50, "#3A2E39", rect((0, 0), (1, 0), (-60, 100), (0, 300), (0.5, 0))),
                {"name": "Finger", "components": [rect((0.5, 0), (0.5, 0), (90, 90), (0, 200), (0.5, 0)),
                                                  {"type": "Image", "color": "#FFFFFFCC"}]}]}]},
        {"prefab": "LevelInterface", "name": "Interface",
         "overrides": [{"path": "Purpose", "type": "LocalizeUIText", "key": g["purpose"]}]},
    ]
    write("assets/scenes/%s.json" % game, {"objects": objects})


def main():
    traffic_prefabs()
    coin_prefab()
    for game, stages in STAGES.items():
        names = [stage_prefab(game, i + 1, s) for i, s in enumerate(stages)]
        write("assets/tables/%sStageMaster.json" % game,
              {"type": "Velmora.Game.Driving.StageMaster", "stages": names})
        scene(game)


if __name__ == "__main__":
    main()
