"""The exit parking car park as text, and the same breadth-first search as the game's solver.

A layout is 8 lines of 8 characters, the first line the far row (row 7): '#' a wall, 'G' the
exit, 'D' the date car, other letters cars of two cells, '.' free. Cells are (column, row),
column 0 at world -x, row 0 at world -z. A slide moves a car one way to the last free cell; the
date car reaching the exit solves; any other car reaching it makes the stage unfit.
"""
from collections import deque

SIZE = 8


def parse(lines):
    walls, goals, cells = set(), set(), {}
    for i, line in enumerate(lines):
        row = SIZE - 1 - i
        for column, ch in enumerate(line):
            if ch == '#':
                walls.add((column, row))
            elif ch == 'G':
                goals.add((column, row))
            elif ch != '.':
                cells.setdefault(ch, []).append((column, row))
    cars = []
    for name in sorted(cells, key=lambda n: (n != 'D', n)):
        at = sorted(cells[name])
        assert len(at) == 2, name
        along_x = at[0][1] == at[1][1]
        cars.append({'name': name, 'alongX': along_x, 'line': at[0][1] if along_x else at[0][0],
                     'offset': at[0][0] if along_x else at[0][1]})
    return walls, goals, cars


def cell(car, along):
    return (along, car['line']) if car['alongX'] else (car['line'], along)


def slide(walls, goals, cars, state, index, direction):
    """(new offset, free cells, reaches exit) or None when the first cell is blocked."""
    taken = set()
    for i, car in enumerate(cars):
        if i != index:
            taken.add(cell(car, state[i]))
            taken.add(cell(car, state[i] + 1))
    car, offset = cars[index], state[index]
    along = offset + 2 if direction > 0 else offset - 1
    cells = 0
    while 0 <= along < SIZE:
        at = cell(car, along)
        if at in goals:
            return offset + direction * cells, cells, True
        if at in walls or at in taken:
            break
        cells += 1
        along += direction
    if cells == 0:
        return None
    return offset + direction * cells, cells, False


def solve(walls, goals, cars):
    start = tuple(c['offset'] for c in cars)
    parents = {start: None}
    queue = deque([start])
    best, other, states = None, False, 0
    while queue:
        state = queue.popleft()
        states += 1
        for index in range(len(cars)):
            for direction in (1, -1):
                result = slide(walls, goals, cars, state, index, direction)
                if result is None:
                    continue
                offset, _, exit_reached = result
                if exit_reached:
                    if cars[index]['name'] == 'D':
                        if best is None:
                            line, at = [(index, direction)], state
                            while parents[at] is not None:
                                at, move = parents[at]
                                line.append(move)
                            best = line[::-1]
                    else:
                        other = True
                    continue
                nxt = state[:index] + (offset,) + state[index + 1:]
                if nxt not in parents:
                    parents[nxt] = (state, (index, direction))
                    queue.append(nxt)
    return best, other, states
