#!/usr/bin/env python3
"""Writes the level ladder, assets/tables/LevelMasterPack.json: the level
sequences of the game, each a list of dates of levels (docs/ladder.md).

Run from anywhere:  python3 tools/gen_ladder.py [--assets ASSETS_DIR] [--check]

Every stage of every mini-game comes once in each sequence, in its own
order (a mini-game's stages are written to grow harder from stage 1 on),
so difficulty rises within a mini-game and along the dates. A sequence is
written as:

  first      the scenes of its first date, in order: each mention plays that
             mini-game's next stage. The first date's size sets the relation
             gauge's step for the whole game (one relation level a first
             date's worth of levels), so keep it at FIRST_DATE levels.
  introduce  the mini-games introduced after it, in turn: each gets its
             first two stages with a level of an earlier mini-game between
             and after them (the one furthest behind), INTRO_DATE levels to
             a date, two mini-games a date.
  the rest   the stages still to play, mixed: each mini-game's remaining
             stages spread evenly over the rest of the ladder, never the same
             mini-game twice in a row where another can come between, in
             dates of MIX_DATE levels.

The stages come from the stage solutions under assets/data/ (one file per
stage, naming its scene and stage), so a new mini-game's stages are found by
themselves; the script stops with a message when a mini-game with stages has
no place in a sequence. The output is the same on every run; --check only
compares it with the file in place. Standard library only.
"""

import argparse
import json
import os
import sys

FIRST_DATE = 10
INTRO_DATE = 8
MIX_DATE = 8

# The sequences of the pack, in order: the first is the one the game plays
# (the level_master switch is 0); the second starts with the talking and
# kissing dates instead of the pins.
SEQUENCES = [
    {
        "name": "pins first",
        "first": ["Pin", "Pin", "Find", "Pin", "Shopping", "Pin", "PickFlower", "Pin", "Find", "Pin"],
        "introduce": ["Chat", "Talk", "Kiss", "PourDrinks", "Vendor", "ExitParking", "MealsPayment", "UnLock",
                      "Taxi", "TaxiToPark", "Can", "Bee"],
    },
    {
        "name": "words first",
        "first": ["Chat", "Talk", "Chat", "Kiss", "Talk", "Kiss", "Chat", "PourDrinks", "Talk", "Kiss"],
        "introduce": ["Pin", "Shopping", "PickFlower", "Find", "MealsPayment", "Vendor", "UnLock", "ExitParking",
                      "Can", "Bee", "TaxiToPark", "Taxi"],
    },
]


def find_stages(assets):
    """The stages of every level scene that has solutions: {scene: count}."""
    stages = {}
    for root, _dirs, files in os.walk(os.path.join(assets, "data")):
        for name in files:
            if not name.endswith("Solution.json"):
                continue
            with open(os.path.join(root, name), encoding="utf-8") as f:
                data = json.load(f)
            if data.get("type") != "StageSolution":
                continue
            stages.setdefault(data["scene"], set()).add(int(data["stage"]))
    counts = {}
    for scene, numbers in stages.items():
        expected = set(range(1, len(numbers) + 1))
        if numbers != expected:
            sys.exit(f"gen_ladder: {scene} has solutions for stages {sorted(numbers)}, not 1 to {len(numbers)}")
        counts[scene] = len(numbers)
    return counts


class Progress:
    """How far each mini-game of a sequence has come."""

    def __init__(self, counts):
        self.counts = counts
        self.next = {scene: 1 for scene in counts}

    def left(self, scene):
        return self.counts[scene] - self.next[scene] + 1

    def take(self, scene):
        if self.left(scene) <= 0:
            sys.exit(f"gen_ladder: {scene} has no stage {self.next[scene]} (it has {self.counts[scene]})")
        level = {"scene": scene, "stage": self.next[scene]}
        self.next[scene] += 1
        return level

    def behind(self, among, avoid):
        """The mini-game among `among` furthest behind (the largest share of its stages left), not `avoid`."""
        best = None
        for scene in among:
            if scene == avoid or self.left(scene) <= 0:
                continue
            share = self.left(scene) / self.counts[scene]
            if best is None or share > best[0]:
                best = (share, scene)
        return best[1] if best else None


def mixed(progress, order):
    """The remaining stages, each mini-game spread evenly, in its own order."""
    placed = []
    for rank, scene in enumerate(order):
        left = progress.left(scene)
        for k in range(left):
            placed.append(((k + 0.5) / left, rank, scene))
    placed.sort()
    scenes = [scene for _pos, _rank, scene in placed]
    # Never one mini-game twice running where a later level of another can be moved up between them.
    for i in range(1, len(scenes)):
        if scenes[i] != scenes[i - 1]:
            continue
        for j in range(i + 1, len(scenes)):
            if scenes[j] != scenes[i]:
                scenes.insert(i, scenes.pop(j))
                break
    return [progress.take(scene) for scene in scenes]


def in_dates(levels, sizes):
    dates = []
    at = 0
    for size in sizes:
        if at >= len(levels):
            break
        dates.append(levels[at:at + size])
        at += size
    while at < len(levels):
        dates.append(levels[at:at + MIX_DATE])
        at += MIX_DATE
    # A short last date joins the one before it.
    if len(dates) > 1 and len(dates[-1]) < MIX_DATE // 2:
        dates[-2].extend(dates.pop())
    return dates


def build(sequence, counts):
    present = [s for s in sequence["introduce"] if s in counts]
    named = set(sequence["first"]) | set(sequence["introduce"])
    missing = sorted(set(counts) - named)
    if missing:
        sys.exit(f"gen_ladder: the sequence '{sequence['name']}' has no place for {', '.join(missing)}: "
                 "add them to its 'introduce' list")
    if len(sequence["first"]) != FIRST_DATE:
        sys.exit(f"gen_ladder: the first date of '{sequence['name']}' must have {FIRST_DATE} levels")
    progress = Progress(counts)
    first = [progress.take(scene) for scene in sequence["first"]]
    known = list(dict.fromkeys(sequence["first"]))
    intro = []
    for scene in present:
        if scene in known:
            continue
        for _ in range(2):
            if progress.left(scene) > 0:
                intro.append(progress.take(scene))
            review = progress.behind(known, scene)
            if review:
                intro.append(progress.take(review))
        known.append(scene)
    rest = mixed(progress, known)
    sizes = [FIRST_DATE] + [INTRO_DATE] * ((len(intro) + INTRO_DATE - 1) // INTRO_DATE)
    # The introduction's last date is topped up from the mix, so that every date but the last is full.
    return in_dates(first + intro + rest, sizes)


def render(pack):
    out = ['{', '  "type": "LevelMasterPack",', '  "masters": [']
    for m, dates in enumerate(pack):
        out.append('    { "dates": [')
        for d, levels in enumerate(dates):
            items = ", ".join(f'{{ "scene": "{l["scene"]}", "stage": {l["stage"]} }}' for l in levels)
            out.append(f'      {{ "levels": [ {items} ] }}' + ("," if d + 1 < len(dates) else ""))
        out.append('    ] }' + ("," if m + 1 < len(pack) else ""))
    out += ['  ]', '}']
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default=os.path.join(here, "..", "assets"))
    parser.add_argument("--check", action="store_true", help="only compare with the file in place")
    args = parser.parse_args()
    counts = find_stages(args.assets)
    pack = [build(sequence, counts) for sequence in SEQUENCES]
    text = render(pack)
    path = os.path.join(args.assets, "tables", "LevelMasterPack.json")
    if args.check:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("gen_ladder: assets/tables/LevelMasterPack.json differs from what tools/gen_ladder.py writes")
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    for sequence, dates in zip(SEQUENCES, pack):
        total = sum(len(d) for d in dates)
        print(f"{sequence['name']}: {total} levels in {len(dates)} dates")


if __name__ == "__main__":
    main()
