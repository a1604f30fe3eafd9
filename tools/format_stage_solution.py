#!/usr/bin/env python3
"""Rewrites stage solution files (assets/data/*/..Solution.json) in the house layout: one step a line.

Usage: tools/format_stage_solution.py FILE...
"""
import json
from tool_output import writing  # noqa: E402
import sys


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def line_text(line, indent):
    pad = " " * indent
    parts = []
    for key, value in line.items():
        if key in ("steps", "checks") and isinstance(value, list):
            inner = (",\n").join(pad + "    " + compact(step) for step in value)
            parts.append(f'{pad}  "{key}": [\n{inner}\n{pad}  ]' if value else f'{pad}  "{key}": []')
        else:
            parts.append(f"{pad}  {json.dumps(key)}: {compact(value)}")
    return "{\n" + ",\n".join(parts) + "\n" + pad + "}"


def solution_text(solution):
    parts = []
    for key, value in solution.items():
        if key == "solution":
            parts.append(f'  "solution": {line_text(value, 2)}')
        elif key == "losing":
            lines = ",\n".join("    " + line_text(line, 4) for line in value)
            parts.append(f'  "losing": [\n{lines}\n  ]')
        else:
            parts.append(f"  {json.dumps(key)}: {compact(value)}")
    return "{\n" + ",\n".join(parts) + "\n}\n"


def write_solution(path, data):
    """Writes a stage solution in the house layout (the same JSON, one step a line)."""
    text = solution_text(data)
    assert json.loads(text) == data, path
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            write_solution(path, json.load(f))
        print("wrote", path)
