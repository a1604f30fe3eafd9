#!/usr/bin/env python3
"""Writes the couple's animator controller and its clips into assets/anim/couple/.

The boy and the girl share one skeleton (assets/prefabs/characters/CharacterBody.json)
and one controller ("CoupleController"). Each clip below is a short list of poses
at set times; a pose names only the bones it turns, every other bone keeps the
clip's base pose or the body's rest pose. The model faces -Z: its left side is
+X. Angles are Euler degrees: for a hanging arm or leg, +x swings it forward,
+z swings it towards +X (the left arm outwards, the right arm inwards).

    python3 tools/gen_couple_clips.py [--out DIR]

The output is the same on every run. Only the standard library is used.
"""

import argparse
from tool_output import writing  # noqa: E402
import json
import os

HIPS = "Hips"
SPINE = "Hips/Spine"
NECK = "Hips/Spine/Neck"
HEAD = "Hips/Spine/Neck/Head"
L_ARM = "Hips/Spine/LeftArm"
L_FORE = L_ARM + "/LeftForeArm"
L_HAND = L_FORE + "/Hand_L"
R_ARM = "Hips/Spine/RightArm"
R_FORE = R_ARM + "/RightForeArm"
R_HAND = R_FORE + "/RightHand"
L_UPLEG = "Hips/LeftUpLeg"
L_LEG = L_UPLEG + "/LeftLeg"
L_FOOT = L_LEG + "/LeftFoot"
R_UPLEG = "Hips/RightUpLeg"
R_LEG = R_UPLEG + "/RightLeg"
R_FOOT = R_LEG + "/RightFoot"

# The body prefab's rest pose: arms a little away from the body.
REST = {L_ARM: (0, 0, 6), R_ARM: (0, 0, -6)}
HIPS_HEIGHT = 0.92
POS = "pos"  # key of a pose entry that moves the hips (x, y offset from rest, z)

SIT = {HIPS: (0, 0, 0), POS: (0, -0.42, 0.1), L_UPLEG: (88, 0, 4), R_UPLEG: (88, 0, -4),
       L_LEG: (-88, 0, 0), R_LEG: (-88, 0, 0), SPINE: (-4, 0, 0)}


def arms(left, right, left_fore=(0, 0, 0), right_fore=(0, 0, 0)):
    return {L_ARM: left, R_ARM: right, L_FORE: left_fore, R_FORE: right_fore}


def merged(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


# name: (length, loop, base pose, [(time, pose)], [(time, event)])
CLIPS = {
    "Idle": (2.0, True, {}, [
        (0.0, {SPINE: (0, 0, 0), L_ARM: (0, 0, 6), R_ARM: (0, 0, -6), HEAD: (0, 0, 0), POS: (0, 0, 0)}),
        (1.0, {SPINE: (-2, 0, 0), L_ARM: (2, 0, 9), R_ARM: (2, 0, -9), HEAD: (2, 0, 2), POS: (0, -0.008, 0)}),
        (2.0, {SPINE: (0, 0, 0), L_ARM: (0, 0, 6), R_ARM: (0, 0, -6), HEAD: (0, 0, 0), POS: (0, 0, 0)}),
    ], []),
    "Walk": (0.8, True, {}, [
        (0.0, {L_UPLEG: (28, 0, 0), R_UPLEG: (-24, 0, 0), L_LEG: (-6, 0, 0), R_LEG: (-30, 0, 0),
               L_ARM: (-22, 0, 8), R_ARM: (22, 0, -8), L_FORE: (10, 0, 0), R_FORE: (25, 0, 0),
               POS: (0, 0, 0), SPINE: (-4, 4, 0)}),
        (0.2, {L_UPLEG: (0, 0, 0), R_UPLEG: (0, 0, 0), L_LEG: (-10, 0, 0), R_LEG: (-50, 0, 0),
               L_ARM: (0, 0, 8), R_ARM: (0, 0, -8), L_FORE: (15, 0, 0), R_FORE: (15, 0, 0),
               POS: (0, 0.025, 0), SPINE: (-4, 0, 0)}),
        (0.4, {L_UPLEG: (-24, 0, 0), R_UPLEG: (28, 0, 0), L_LEG: (-30, 0, 0), R_LEG: (-6, 0, 0),
               L_ARM: (22, 0, 8), R_ARM: (-22, 0, -8), L_FORE: (25, 0, 0), R_FORE: (10, 0, 0),
               POS: (0, 0, 0), SPINE: (-4, -4, 0)}),
        (0.6, {L_UPLEG: (0, 0, 0), R_UPLEG: (0, 0, 0), L_LEG: (-50, 0, 0), R_LEG: (-10, 0, 0),
               L_ARM: (0, 0, 8), R_ARM: (0, 0, -8), L_FORE: (15, 0, 0), R_FORE: (15, 0, 0),
               POS: (0, 0.025, 0), SPINE: (-4, 0, 0)}),
        (0.8, {L_UPLEG: (28, 0, 0), R_UPLEG: (-24, 0, 0), L_LEG: (-6, 0, 0), R_LEG: (-30, 0, 0),
               L_ARM: (-22, 0, 8), R_ARM: (22, 0, -8), L_FORE: (10, 0, 0), R_FORE: (25, 0, 0),
               POS: (0, 0, 0), SPINE: (-4, 4, 0)}),
    ], []),
    "Fall": (0.6, True, {SPINE: (8, 0, 0), HEAD: (10, 0, 0)}, [
        (0.0, merged(arms((0, 0, 150), (0, 0, -130)), {L_UPLEG: (30, 0, 10), R_UPLEG: (-10, 0, -10),
                                                       L_LEG: (-40, 0, 0), R_LEG: (-20, 0, 0)})),
        (0.3, merged(arms((0, 0, 130), (0, 0, -150)), {L_UPLEG: (-10, 0, 10), R_UPLEG: (30, 0, -10),
                                                       L_LEG: (-20, 0, 0), R_LEG: (-40, 0, 0)})),
        (0.6, merged(arms((0, 0, 150), (0, 0, -130)), {L_UPLEG: (30, 0, 10), R_UPLEG: (-10, 0, -10),
                                                       L_LEG: (-40, 0, 0), R_LEG: (-20, 0, 0)})),
    ], []),
    "Dance": (1.2, True, {}, [
        (0.0, merged(arms((0, 0, 150), (0, 0, -40), (0, 0, 20), (0, 0, -60)),
                     {HIPS: (0, 12, 4), POS: (0.04, 0, 0), HEAD: (0, 0, -10), L_UPLEG: (0, 0, 8), R_UPLEG: (10, 0, 0),
                      R_LEG: (-25, 0, 0)})),
        (0.3, merged(arms((0, 0, 60), (0, 0, -60), (40, 0, 0), (40, 0, 0)),
                     {HIPS: (0, 0, 0), POS: (0, -0.04, 0), HEAD: (0, 0, 0), L_UPLEG: (10, 0, 0), R_UPLEG: (10, 0, 0),
                      L_LEG: (-20, 0, 0), R_LEG: (-20, 0, 0)})),
        (0.6, merged(arms((0, 0, 40), (0, 0, -150), (0, 0, 60), (0, 0, -20)),
                     {HIPS: (0, -12, -4), POS: (-0.04, 0, 0), HEAD: (0, 0, 10), L_UPLEG: (10, 0, 0), R_UPLEG: (0, 0, -8),
                      L_LEG: (-25, 0, 0), R_LEG: (0, 0, 0)})),
        (0.9, merged(arms((0, 0, 60), (0, 0, -60), (40, 0, 0), (40, 0, 0)),
                     {HIPS: (0, 0, 0), POS: (0, -0.04, 0), HEAD: (0, 0, 0), L_UPLEG: (10, 0, 0), R_UPLEG: (10, 0, 0),
                      L_LEG: (-20, 0, 0), R_LEG: (-20, 0, 0)})),
        (1.2, merged(arms((0, 0, 150), (0, 0, -40), (0, 0, 20), (0, 0, -60)),
                     {HIPS: (0, 12, 4), POS: (0.04, 0, 0), HEAD: (0, 0, -10), L_UPLEG: (0, 0, 8), R_UPLEG: (10, 0, 0),
                      L_LEG: (0, 0, 0), R_LEG: (-25, 0, 0)})),
    ], []),
    "Dead": (0.6, False, {}, [
        (0.0, {HIPS: (0, 0, 0), POS: (0, 0, 0), L_ARM: (0, 0, 6), R_ARM: (0, 0, -6), HEAD: (0, 0, 0)}),
        (0.35, {HIPS: (0, 0, 70), POS: (0, -0.55, 0), L_ARM: (10, 0, 30), R_ARM: (50, 0, -10), HEAD: (0, 0, 10)}),
        (0.6, {HIPS: (0, 0, 90), POS: (0, -0.76, 0.05), L_ARM: (20, 0, 20), R_ARM: (75, 0, -10), HEAD: (0, 0, 15),
               L_UPLEG: (0, 0, 10), R_LEG: (-20, 0, 0)}),
    ], []),
    "Attack": (0.5, True, {SPINE: (-6, 0, 0), L_UPLEG: (15, 0, 0), R_UPLEG: (-10, 0, 0), R_LEG: (-15, 0, 0)}, [
        (0.0, merged(arms((40, 0, 20), (-20, 0, -20), (90, 0, 0), (110, 0, 0)), {SPINE: (-6, 25, 0)})),
        (0.2, merged(arms((30, 0, 25), (95, 0, 0), (100, 0, 0), (0, 0, 0)), {SPINE: (-10, -30, 0)})),
        (0.5, merged(arms((40, 0, 20), (-20, 0, -20), (90, 0, 0), (110, 0, 0)), {SPINE: (-6, 25, 0)})),
    ], []),
    "Talking": (1.6, True, {}, [
        (0.0, merged(arms((0, 0, 6), (0, 0, -6)), {HEAD: (0, 0, 0)})),
        (0.35, merged(arms((0, 0, 6), (60, 0, 20), (0, 0, 0), (130, 0, 0)), {HEAD: (-5, 0, 0)})),
        (0.75, merged(arms((0, 0, 6), (100, 0, -10), (0, 0, 0), (5, 0, 0)), {HEAD: (0, 0, 0), SPINE: (-8, 0, 0)})),
        (1.1, merged(arms((0, 0, 6), (80, 0, -10), (0, 0, 0), (10, 0, 0)), {SPINE: (-4, 0, 0)})),
        (1.6, merged(arms((0, 0, 6), (0, 0, -6)), {HEAD: (0, 0, 0), SPINE: (0, 0, 0)})),
    ], [(0.35, "OnPick"), (0.75, "OnRelease")]),
    "FistPump": (0.8, True, {L_ARM: (0, 0, 10)}, [
        (0.0, {R_ARM: (10, 0, -150), R_FORE: (0, 0, -60), HEAD: (-8, 0, 0), POS: (0, 0, 0)}),
        (0.4, {R_ARM: (10, 0, -120), R_FORE: (0, 0, -100), HEAD: (0, 0, 0), POS: (0, -0.03, 0)}),
        (0.8, {R_ARM: (10, 0, -150), R_FORE: (0, 0, -60), HEAD: (-8, 0, 0), POS: (0, 0, 0)}),
    ], []),
    "KnockedDown": (0.8, False, {}, [
        (0.0, {HIPS: (0, 0, 0), POS: (0, 0, 0), L_ARM: (0, 0, 6), R_ARM: (0, 0, -6), HEAD: (0, 0, 0)}),
        (0.3, {HIPS: (0, 0, -40), POS: (0.1, -0.2, 0), L_ARM: (30, 0, 60), R_ARM: (0, 0, -60), HEAD: (0, 0, -20)}),
        (0.8, {HIPS: (0, 0, -90), POS: (0.1, -0.76, 0.05), L_ARM: (75, 0, 10), R_ARM: (20, 0, -20), HEAD: (0, 0, -10),
               L_UPLEG: (20, 0, 0), L_LEG: (-40, 0, 0)}),
    ], []),
    "Kiss": (1.5, True, {}, [
        (0.0, merged(arms((35, 0, -20), (35, 0, 20), (70, 0, 0), (70, 0, 0)),
                     {SPINE: (-8, 0, 0), HEAD: (-6, 0, 12), R_UPLEG: (0, 0, 0), R_LEG: (0, 0, 0)})),
        (0.75, merged(arms((40, 0, -22), (40, 0, 22), (75, 0, 0), (75, 0, 0)),
                      {SPINE: (-12, 0, 0), HEAD: (-10, 0, 14), R_UPLEG: (-15, 0, 0), R_LEG: (-60, 0, 0)})),
        (1.5, merged(arms((35, 0, -20), (35, 0, 20), (70, 0, 0), (70, 0, 0)),
                     {SPINE: (-8, 0, 0), HEAD: (-6, 0, 12), R_UPLEG: (0, 0, 0), R_LEG: (0, 0, 0)})),
    ], []),
    "HappyIdle": (1.0, True, {}, [
        (0.0, merged(arms((0, 0, 30), (0, 0, -30), (20, 0, 0), (20, 0, 0)), {POS: (0, 0, 0), HEAD: (0, 0, 8)})),
        (0.25, merged(arms((0, 0, 45), (0, 0, -45), (30, 0, 0), (30, 0, 0)), {POS: (0, 0.05, 0), HEAD: (0, 0, 0)})),
        (0.5, merged(arms((0, 0, 30), (0, 0, -30), (20, 0, 0), (20, 0, 0)), {POS: (0, 0, 0), HEAD: (0, 0, -8)})),
        (0.75, merged(arms((0, 0, 45), (0, 0, -45), (30, 0, 0), (30, 0, 0)), {POS: (0, 0.05, 0), HEAD: (0, 0, 0)})),
        (1.0, merged(arms((0, 0, 30), (0, 0, -30), (20, 0, 0), (20, 0, 0)), {POS: (0, 0, 0), HEAD: (0, 0, 8)})),
    ], []),
    "CrossPunch": (0.6, False, {}, [
        (0.0, merged(arms((20, 0, 10), (30, 0, -10), (110, 0, 0), (120, 0, 0)), {SPINE: (0, 20, 0)})),
        (0.15, merged(arms((20, 0, 10), (-10, 0, -20), (110, 0, 0), (130, 0, 0)), {SPINE: (0, 35, 0)})),
        (0.35, merged(arms((20, 0, 20), (90, 20, 10), (110, 0, 0), (0, 0, 0)), {SPINE: (-10, -30, 0),
                                                                                L_UPLEG: (15, 0, 0)})),
        (0.6, merged(arms((20, 0, 20), (85, 20, 10), (110, 0, 0), (5, 0, 0)), {SPINE: (-10, -28, 0),
                                                                               L_UPLEG: (15, 0, 0)})),
    ], []),
    "SittingIdle": (3.0, True, SIT, [
        (0.0, merged(arms((30, 0, 0), (30, 0, 0), (40, 0, 0), (40, 0, 0)), {HEAD: (0, 0, 0)})),
        (1.5, merged(arms((32, 0, 2), (32, 0, -2), (45, 0, 0), (45, 0, 0)), {HEAD: (3, 5, 0), SPINE: (-6, 0, 0)})),
        (3.0, merged(arms((30, 0, 0), (30, 0, 0), (40, 0, 0), (40, 0, 0)), {HEAD: (0, 0, 0)})),
    ], []),
    "ThrowingIdle": (2.0, True, {R_FORE: (70, 0, 0), R_ARM: (15, 0, -8)}, [
        (0.0, {SPINE: (0, 0, 0), L_ARM: (0, 0, 6), POS: (0, 0, 0)}),
        (1.0, {SPINE: (-2, 0, 0), L_ARM: (2, 0, 9), POS: (0, -0.008, 0)}),
        (2.0, {SPINE: (0, 0, 0), L_ARM: (0, 0, 6), POS: (0, 0, 0)}),
    ], []),
    "ThrowingCan": (1.2, False, {L_ARM: (20, 0, 15)}, [
        (0.0, {R_ARM: (15, 0, -8), R_FORE: (70, 0, 0), SPINE: (0, 0, 0), L_UPLEG: (0, 0, 0)}),
        (0.35, {R_ARM: (-70, 0, -25), R_FORE: (60, 0, 0), SPINE: (6, 25, 0), L_UPLEG: (20, 0, 0)}),
        (0.6, {R_ARM: (120, 0, -10), R_FORE: (10, 0, 0), SPINE: (-12, -25, 0), L_UPLEG: (20, 0, 0)}),
        (1.2, {R_ARM: (80, 0, -10), R_FORE: (10, 0, 0), SPINE: (-8, -15, 0), L_UPLEG: (10, 0, 0)}),
    ], [(0.1, "OnPick"), (0.55, "OnRelease")]),
    "ThrowingFork": (1.2, False, {}, [
        (0.0, merged(arms((0, 0, 6), (0, 0, -6)), {SPINE: (0, 0, 0), HEAD: (0, 0, 0)})),
        (0.25, merged(arms((0, 0, 6), (45, 0, -5), (0, 0, 0), (20, 0, 0)), {SPINE: (-20, 0, 0), HEAD: (-15, 0, 0)})),
        (0.6, merged(arms((10, 0, 20), (160, 0, -10), (0, 0, 0), (60, 0, 0)), {SPINE: (6, 15, 0), HEAD: (5, 0, 0)})),
        (0.85, merged(arms((10, 0, 20), (70, 0, -10), (0, 0, 0), (5, 0, 0)), {SPINE: (-10, -15, 0), HEAD: (0, 0, 0)})),
        (1.2, merged(arms((10, 0, 15), (60, 0, -10), (0, 0, 0), (10, 0, 0)), {SPINE: (-6, -10, 0), HEAD: (0, 0, 0)})),
    ], [(0.25, "OnPick"), (0.8, "OnRelease")]),
    "Driving": (2.0, True, merged(SIT, arms((65, 0, -12), (65, 0, 12), (25, 0, 0), (25, 0, 0))), [
        (0.0, {SPINE: (-4, 0, 0), HEAD: (0, 0, 0)}),
        (1.0, {SPINE: (-4, 4, 2), HEAD: (0, -4, 0)}),
        (2.0, {SPINE: (-4, 0, 0), HEAD: (0, 0, 0)}),
    ], []),
    "SittingPose": (3.0, True, SIT, [
        (0.0, merged(arms((25, 0, -4), (25, 0, 4), (55, 0, 0), (55, 0, 0)), {HEAD: (0, 0, 4)})),
        (1.5, merged(arms((27, 0, -4), (27, 0, 4), (57, 0, 0), (57, 0, 0)), {HEAD: (2, 0, -4), SPINE: (-6, 0, 0)})),
        (3.0, merged(arms((25, 0, -4), (25, 0, 4), (55, 0, 0), (55, 0, 0)), {HEAD: (0, 0, 4)})),
    ], []),
    "Texting": (2.0, True, arms((25, 0, -12), (25, 0, 12), (80, 0, 0), (80, 0, 0)), [
        (0.0, {HEAD: (-22, 0, 0), L_HAND: (0, 0, 0), R_HAND: (0, 0, 0)}),
        (0.5, {HEAD: (-22, 0, 0), L_HAND: (10, 0, 0), R_HAND: (0, 0, 0)}),
        (1.0, {HEAD: (-24, 4, 0), L_HAND: (0, 0, 0), R_HAND: (10, 0, 0)}),
        (1.5, {HEAD: (-22, 0, 0), L_HAND: (10, 0, 0), R_HAND: (0, 0, 0)}),
        (2.0, {HEAD: (-22, 0, 0), L_HAND: (0, 0, 0), R_HAND: (0, 0, 0)}),
    ], []),
    "GiftPose": (2.0, True, arms((55, 0, -14), (55, 0, 14), (30, 0, 0), (30, 0, 0)), [
        (0.0, {SPINE: (-4, 0, 0), HEAD: (-6, 0, 6)}),
        (1.0, {SPINE: (-6, 0, 0), HEAD: (-8, 0, -6)}),
        (2.0, {SPINE: (-4, 0, 0), HEAD: (-6, 0, 6)}),
    ], []),
    "LeftArmUp": (1.5, True, {R_ARM: (0, 0, -10), HEAD: (4, 0, -6)}, [
        (0.0, {L_ARM: (0, 0, 160), L_FORE: (0, 0, 10), L_HAND: (0, 0, 0)}),
        (0.75, {L_ARM: (0, 0, 150), L_FORE: (0, 0, 30), L_HAND: (0, 0, 20)}),
        (1.5, {L_ARM: (0, 0, 160), L_FORE: (0, 0, 10), L_HAND: (0, 0, 0)}),
    ], []),
    # The relation dramas: one celebration per relation level, played by both.
    "Relation01": (2.0, True, arms((-20, 0, -10), (-20, 0, 10), (30, 0, 0), (30, 0, 0)), [
        (0.0, {HEAD: (-8, 0, 12), L_UPLEG: (0, 0, 0)}),
        (1.0, {HEAD: (-10, 0, 16), L_UPLEG: (8, 0, -6)}),
        (2.0, {HEAD: (-8, 0, 12), L_UPLEG: (0, 0, 0)}),
    ], []),
    "Relation02": (1.2, True, {L_ARM: (0, 0, 8), HEAD: (0, 0, -6)}, [
        (0.0, {R_ARM: (0, 0, -150), R_FORE: (0, 0, -20)}),
        (0.3, {R_ARM: (0, 0, -140), R_FORE: (0, 0, 25)}),
        (0.6, {R_ARM: (0, 0, -150), R_FORE: (0, 0, -20)}),
        (0.9, {R_ARM: (0, 0, -140), R_FORE: (0, 0, 25)}),
        (1.2, {R_ARM: (0, 0, -150), R_FORE: (0, 0, -20)}),
    ], []),
    "Relation03": (2.0, True, {}, [
        (0.0, merged(arms((70, 0, 30), (70, 0, -30), (20, 0, 0), (20, 0, 0)), {SPINE: (-6, 0, 0)})),
        (1.0, merged(arms((75, 0, 40), (75, 0, -40), (10, 0, 0), (10, 0, 0)), {SPINE: (-10, 0, 0)})),
        (2.0, merged(arms((70, 0, 30), (70, 0, -30), (20, 0, 0), (20, 0, 0)), {SPINE: (-6, 0, 0)})),
    ], []),
    "Relation04": (0.8, True, {}, [
        (0.0, merged(arms((0, 0, 40), (0, 0, -40)), {POS: (0, -0.05, 0), L_UPLEG: (20, 0, 0), R_UPLEG: (20, 0, 0),
                                                     L_LEG: (-40, 0, 0), R_LEG: (-40, 0, 0)})),
        (0.4, merged(arms((0, 0, 160), (0, 0, -160)), {POS: (0, 0.25, 0), L_UPLEG: (0, 0, 5), R_UPLEG: (0, 0, -5),
                                                       L_LEG: (-10, 0, 0), R_LEG: (-10, 0, 0)})),
        (0.8, merged(arms((0, 0, 40), (0, 0, -40)), {POS: (0, -0.05, 0), L_UPLEG: (20, 0, 0), R_UPLEG: (20, 0, 0),
                                                     L_LEG: (-40, 0, 0), R_LEG: (-40, 0, 0)})),
    ], []),
    "Relation05": (1.6, True, arms((0, 0, 150), (0, 0, -150), (0, 0, 70), (0, 0, -70)), [
        (0.0, {HIPS: (0, 0, 4), HEAD: (0, 0, 6)}),
        (0.8, {HIPS: (0, 0, -4), HEAD: (0, 0, -6)}),
        (1.6, {HIPS: (0, 0, 4), HEAD: (0, 0, 6)}),
    ], []),
    # The engagement: he kneels and holds the ring box out in his right hand.
    "Relation06": (1.2, False, {}, [
        (0.0, merged(arms((0, 0, 6), (0, 0, -6)), {POS: (0, 0, 0), L_UPLEG: (0, 0, 0), L_LEG: (0, 0, 0),
                                                   R_UPLEG: (0, 0, 0), R_LEG: (0, 0, 0), HEAD: (0, 0, 0)})),
        (1.2, merged(arms((20, 0, 10), (80, 0, 10), (40, 0, 0), (10, 0, 0)),
                     {POS: (0, -0.38, 0), L_UPLEG: (85, 0, 0), L_LEG: (-85, 0, 0), R_UPLEG: (-10, 0, 0),
                      R_LEG: (-100, 0, 0), HEAD: (8, 0, 0)})),
    ], []),
    "Relation07": (1.0, True, {}, [
        (0.0, merged(arms((0, 0, 80), (0, 0, -80)), {HIPS: (0, 0, 0), POS: (0, 0, 0)})),
        (0.5, merged(arms((0, 0, 95), (0, 0, -95)), {HIPS: (0, 180, 0), POS: (0, 0.06, 0)})),
        (1.0, merged(arms((0, 0, 80), (0, 0, -80)), {HIPS: (0, 359, 0), POS: (0, 0, 0)})),
    ], []),
    "Relation08": (2.0, True, {}, [
        (0.0, merged(arms((0, 0, 6), (40, 0, 20), (0, 0, 0), (90, 0, 0)), {SPINE: (0, 0, 0), HEAD: (0, 0, 0)})),
        (0.8, merged(arms((20, 0, 6), (40, 0, 20), (0, 0, 0), (90, 0, 0)), {SPINE: (-35, 0, 0), HEAD: (-10, 0, 0)})),
        (1.4, merged(arms((20, 0, 6), (40, 0, 20), (0, 0, 0), (90, 0, 0)), {SPINE: (-35, 0, 0), HEAD: (-10, 0, 0)})),
        (2.0, merged(arms((0, 0, 6), (40, 0, 20), (0, 0, 0), (90, 0, 0)), {SPINE: (0, 0, 0), HEAD: (0, 0, 0)})),
    ], []),
}

# State name -> clip name. The pin puzzle's "state" integer switches the first six
# through transitions from any state. "state" starts at -1 (not driven), so that a
# state played by name is never pulled back to the one the integer names.
STATE_PARAMETER = [("Idle", 0), ("Move", 1), ("Attack", 2), ("Dead", 3), ("Fall", 4), ("Dance", 5)]
STATES = {"Idle": "Idle", "Move": "Walk", "Walk": "Walk"}
STATES.update({name: name for name in CLIPS if name not in STATES})


def rounded(values):
    return [round(v, 4) + 0.0 for v in values]


def clip_json(length, loop, base, keys, events):
    bones = set(base) | {b for _, pose in keys for b in pose}
    curves = []
    for bone in sorted(bones):
        values = []
        for time, pose in keys:
            value = pose.get(bone, base.get(bone, REST.get(bone, (0, 0, 0))))
            values.append((time, value))
        if bone == POS:
            path, prop = HIPS, "localPosition"
            values = [(t, (v[0], HIPS_HEIGHT + v[1], v[2])) for t, v in values]
        else:
            path, prop = bone, "localEulerAngles"
        curves.append({"path": path, "property": prop, "interpolation": "Smooth",
                       "keys": [{"time": t, "value": rounded(v)} for t, v in values]})
    clip = {"type": "AnimationClip", "length": length, "loop": loop, "curves": curves}
    if events:
        clip["events"] = [{"time": t, "name": n} for t, n in events]
    return clip


def controller_json():
    states = [{"name": state, "clip": "Couple_" + clip} for state, clip in STATES.items()]
    transitions = [{"anyState": True, "to": state, "duration": 0.15,
                    "conditions": [{"parameter": "state", "mode": "Equals", "threshold": value}]}
                   for state, value in STATE_PARAMETER]
    return {
        "type": "AnimatorController",
        "parameters": [{"name": "state", "kind": "Int", "default": -1}],
        "entry": "Idle",
        "states": states,
        "transitions": transitions,
    }


def dumps(value, indent=0, width=110):
    """JSON with every list or object that fits in `width` columns on one line."""
    compact = json.dumps(value, separators=(", ", ": "))
    if len(compact) + indent <= width or not isinstance(value, (list, dict)) or not value:
        return compact
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, list):
        items = [inner + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [inner + json.dumps(k) + ": " + dumps(v, indent + 2, width).lstrip() for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def write(path, data):
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(data) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "anim", "couple"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, (length, loop, base, keys, events) in CLIPS.items():
        write(os.path.join(args.out, "Couple_" + name + ".json"), clip_json(length, loop, base, keys, events))
    write(os.path.join(args.out, "CoupleController.json"), controller_json())


if __name__ == "__main__":
    main()
