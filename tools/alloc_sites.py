#!/usr/bin/env python3
"""Turns the allocation stacks that the bench binary writes (VELMORA_ALLOC_SITES=FILE,
see bench/common/AllocationCounter.h) into function names and source lines.

Usage: tools/alloc_sites.py FILE [--binary build/bench/velmora_bench] [--top 30] [--frames 8]

Frames in the standard library are folded away so that each stack starts at the
project's own code that asked for the memory."""
import argparse
import subprocess
import sys


LIBRARY = ("std::", "__gnu_cxx::", "operator new", "void std::", "nlohmann::", "bool std::", "void __gnu_cxx")


def Library(function, where):
    return function.startswith(LIBRARY) or where.startswith("/usr/") or where == "shared library"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--binary", default="build/bench/velmora_bench")
    parser.add_argument("--top", type=int, default=30)
    parser.add_argument("--frames", type=int, default=8)
    parser.add_argument("--by-caller", action="store_true",
                        help="sum the stacks by their first frame of the project's own code")
    args = parser.parse_args()

    sites = []
    for line in open(args.file):
        if line.startswith("#"):
            print(line.rstrip())
            continue
        counts, _, frames = line.partition("|")
        count, size = (int(x) for x in counts.split())
        # Frames in shared libraries come as "@mangled_name": shown demangled, not looked up.
        sites.append((count, size, [f if f.startswith("@") else int(f, 16) for f in frames.split()]))
    if not args.by_caller:
        sites = sites[: args.top]
    addresses = sorted({a for _, _, frames in sites for a in frames if isinstance(a, int)})
    names = {}
    if addresses:
        # One line per address, then one " (inlined by) ..." line per function it was inlined into.
        out = subprocess.run(["addr2line", "-f", "-C", "-i", "-p", "-e", args.binary] + [hex(a) for a in addresses],
                             capture_output=True, text=True, check=True).stdout.splitlines()
        index = -1
        for line in out:
            if not line.startswith(" (inlined by) "):
                index += 1
                names[addresses[index]] = []
            function, _, where = line.replace(" (inlined by) ", "").rpartition(" at ")
            names[addresses[index]].append((function, where.split("/work/")[-1].split("build/../")[-1]))
    libraries = sorted({a for _, _, frames in sites for a in frames if isinstance(a, str)})
    if libraries:
        out = subprocess.run(["c++filt"] + [a[1:] for a in libraries], capture_output=True, text=True).stdout.splitlines()
        for address, function in zip(libraries, out):
            names[address] = [(function, "shared library")]
    if args.by_caller:
        callers = {}
        for count, _, frames in sites:
            first = next((f"{function[:100]}  ({where})" for address in frames if address
                          for function, where in names[address] if not Library(function, where)), "?")
            callers[first] = callers.get(first, 0) + count
        for first, count in sorted(callers.items(), key=lambda item: -item[1])[: args.top]:
            print(f"{count:9d}  {first}")
        return 0
    total = sum(count for count, _, _ in sites)
    print(f"{total} allocations in the top {len(sites)} stacks")
    for count, size, frames in sites:
        print(f"\n{count} allocations, {size} bytes")
        shown = 0
        for address in frames:
            if not address or shown >= args.frames:
                continue
            for function, where in names[address]:
                if shown == 0 and Library(function, where):
                    continue
                if shown < args.frames:
                    print(f"    {function[:140]}  ({where})")
                shown += 1


if __name__ == "__main__":
    sys.exit(main())
