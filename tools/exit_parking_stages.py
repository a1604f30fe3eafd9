#!/usr/bin/env python3
"""Writes the exit parking stage templates and their stage solutions from the layouts below.

    tools/exit_parking_stages.py          # assets/prefabs/exit_parking/stages/, assets/data/exit_parking/

Each layout is drawn as in tools/exit_parking_board.py. The par and a shortest line come from the
breadth-first search there (the game's own solver checks them again in `velmora validate`); the
stage solution drags each car of that line along its axis, and the losing line drags a car into
what blocks it and plays every slide of the line but the couple's last one.
"""
import json
from tool_output import writing  # noqa: E402
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exit_parking_board import SIZE, parse, slide, solve  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')
CELL = 2.5
CAR_HEIGHT = 0.6
DRAG_PIXELS = 150
INTRO_SECONDS = 2.7
SLIDE_WAIT = 1.2
COLOURS = ['#7FB7E6', '#F2B66D', '#9AD3A8', '#C7A3E0', '#F28B82', '#F6D365', '#8FD1D6', '#B8B0A8',
           '#E8A0BF', '#A3C4F3', '#CDE7B0', '#FFCFA8', '#B5A8F0', '#9EC9B4', '#E7C6A0', '#A0B8C8']

STAGES = [
    # 1: one slide, with the drag hint.
    ["########",
     "#..a...#",
     "#..a.bb#",
     "#DD....G",
     "#......#",
     "#.cc..e#",
     "#.....e#",
     "########"],
    # 2: c must first slide to the side wall so that a can make way.
    ["########",
     "#d.....#",
     "#d...#.#",
     "#.DD.a.G",
     "#....a.#",
     "#....cc#",
     "#......#",
     "########"],
    ["########",
     "#.#.gg.#",
     "#...c.##",
     "#.DDc.dG",
     "#ee#..d#",
     "#aa..ff#",
     "#bb....#",
     "########"],
    ["########",
     "#.#..#.#",
     "#b..hdi#",
     "#bDDhdiG",
     "#gg.ee##",
     "#c#faak#",
     "#c.fjjk#",
     "########"],
    ["########",
     "#i.dkk.#",
     "#i.df.j#",
     "#eDDf.jG",
     "#egllba#",
     "#.gccba#",
     "#...#hh#",
     "########"],
]
# The stages whose left and right walls the second tutorial counts.
SIDE_WALL_STAGES = {2}


def world(column, row):
    return ((column - SIZE / 2 + 0.5) * CELL, (row - SIZE / 2 + 0.5) * CELL)


def car_name(name):
    return 'DateCar' if name == 'D' else 'Car' + name.upper()


def wall_runs(walls):
    """Walls merged along each row into runs: (column, row, length)."""
    runs = []
    for row in range(SIZE):
        column = 0
        while column < SIZE:
            if (column, row) in walls:
                start = column
                while column < SIZE and (column, row) in walls:
                    column += 1
                runs.append((start, row, column - start))
            else:
                column += 1
    return runs


def stage_prefab(number, lines):
    walls, goals, cars = parse(lines)
    best, other, _ = solve(walls, goals, cars)
    assert best is not None and not other, number
    name = 'ExitParkingStage%02d' % number
    children = []
    for column, row, length in wall_runs(walls):
        x, z = world(column + (length - 1) / 2, row)
        node = {'prefab': 'ParkingWall', 'name': 'Wall_%d_%d' % (column, row), 'position': [x, 0.7, z],
                'scale': [length * CELL, 1.4, CELL]}
        side = number in SIDE_WALL_STAGES and length == 1 and column in (0, SIZE - 1) and 0 < row < SIZE - 1
        if side:
            node['components'] = [{'type': 'SideWall'}]
        children.append(node)
    for column, row in sorted(goals):
        x, z = world(column, row)
        children.append({
            'name': 'Exit', 'position': [x, 1.0, z],
            'components': [{'type': 'BoxCollider', 'isTrigger': True, 'size': [CELL, 2.0, CELL]},
                           {'type': 'Rigidbody', 'isKinematic': True, 'useGravity': False},
                           {'type': 'GoalObject'}],
            'children': [{'name': 'Mark', 'position': [0, -0.99, 0], 'scale': [CELL * 0.9, 0.02, CELL * 0.9],
                          'components': [{'type': 'MeshRenderer', 'mesh': 'Box', 'color': '#FF5C8A'}]}]})
    for i, car in enumerate(cars):
        a, b = car['offset'], car['offset'] + 1
        if car['alongX']:
            x, z = world((a + b) / 2, car['line'])
        else:
            x, z = world(car['line'], (a + b) / 2)
        node = {'prefab': 'ParkingDateCar' if car['name'] == 'D' else 'ParkingCar', 'name': car_name(car['name']),
                'position': [x, CAR_HEIGHT, z], 'rotation': [0, 90 if car['alongX'] else 0, 0]}
        if car['name'] != 'D':
            node['overrides'] = [{'path': 'Body', 'type': 'MeshRenderer', 'color': COLOURS[i % len(COLOURS)]}]
        children.append(node)
    moves = [{'car': car_name(cars[index]['name']), 'direction': direction} for index, direction in best]
    prefab = {'name': name,
              'components': [{'type': 'ExitParkingStage', 'par': len(best), 'solution': moves}],
              'children': children}
    return prefab, walls, goals, cars, best


def drag(stage_name, car, direction, note=None):
    offset = [DRAG_PIXELS * direction, 0] if car['alongX'] else [0, DRAG_PIXELS * direction]
    path = stage_name + '/' + car_name(car['name'])
    step = {'do': 'drag', 'fromObject': path, 'toObject': path, 'toOffset': offset, 'frames': 8}
    if note:
        step['note'] = note
    return [step, {'do': 'wait', 'seconds': SLIDE_WAIT}]


def blocked_drag(walls, goals, cars, start):
    """A car and a way in which its very first cell is taken: the drag does nothing."""
    for index in range(len(cars)):
        for direction in (1, -1):
            if slide(walls, goals, cars, start, index, direction) is None:
                return index, direction
    raise AssertionError('no blocked car')


def side_wall_touches(number, walls, goals, cars, line):
    """How many distinct rows of the left and right walls the probe meets while the line is played."""
    if number not in SIDE_WALL_STAGES:
        return None
    state = [c['offset'] for c in cars]
    rows = []
    for index, direction in line:
        car = cars[index]
        result = slide(walls, goals, cars, tuple(state), index, direction)
        if car['alongX'] and not (result and result[2]):
            front = (state[index] + 1 if direction > 0 else state[index]) + direction * ((result[1] if result else 0) + 1)
            if front in (0, SIZE - 1) and (not rows or rows[-1] != car['line']):
                rows.append(car['line'])
        if result is not None and not result[2]:
            state[index] = result[0]
    return len(rows)


def solution_file(number, walls, goals, cars, best):
    stage_name = 'ExitParkingStage%02d' % number
    start = tuple(c['offset'] for c in cars)
    steps = [{'do': 'wait', 'seconds': INTRO_SECONDS, 'note': 'the intro ends'}]
    for index, direction in best:
        steps += drag(stage_name, cars[index], direction)
    blocked = blocked_drag(walls, goals, cars, start)
    losing = [{'do': 'wait', 'seconds': INTRO_SECONDS, 'note': 'the intro ends'}]
    losing += drag(stage_name, cars[blocked[0]], blocked[1], 'into what blocks it: nothing moves')
    for index, direction in best[:-1]:
        losing += drag(stage_name, cars[index], direction)
    facts = {'slides': len(best)}
    losing_facts = {'slides': len(best) - 1}
    touches = side_wall_touches(number, walls, goals, cars, best)
    if touches is not None:
        facts['sideWalls'] = touches
    return {
        'type': 'StageSolution', 'scene': 'ExitParking', 'stage': number, 'settleSeconds': 3,
        'solution': {'ending': 'clear', 'steps': steps, 'facts': facts},
        'losing': [{'name': 'the couple never drives out', 'ending': 'none', 'steps': losing,
                    'facts': losing_facts}],
    }


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, 'w', encoding='utf-8') as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write('\n')


def main():
    for number, lines in enumerate(STAGES, start=1):
        prefab, walls, goals, cars, best = stage_prefab(number, lines)
        write(os.path.join(ROOT, 'prefabs/exit_parking/stages/%s.json' % prefab['name']), prefab)
        write(os.path.join(ROOT, 'data/exit_parking/ExitParkingStage%02dSolution.json' % number),
              solution_file(number, walls, goals, cars, best))
        print('stage %d: par %d' % (number, len(best)))


if __name__ == '__main__':
    main()
