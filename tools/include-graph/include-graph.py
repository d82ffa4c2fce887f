#!/usr/bin/env python3
"""Prints the include graph between the game's rooms and checks it against the floors.

A room is a folder under game/ (sub-folders such as arena/bots belong to their room). A room
may include the engine and the rooms on floors below its own, never a room above it nor a
room on its own floor. Exit status 1 when any include breaks that rule, 0 otherwise.

usage: tools/include-graph/include-graph.py [--root DIR] [--files]
  --files  also list every include that breaks the rule, with its file and line
"""
import argparse
import collections
import pathlib
import re
import sys

# The floors from the ground up; rooms on one floor do not include each other.
FLOORS = [
    ["foundation"],
    ["config"],
    ["save"],
    ["services"],
    ["windows"],
    ["arena", "hangar", "rewards"],
    ["results", "frontend", "replay"],
    ["autoplay"],
    ["scenes"],
]
FLOOR_OF = {room: i for i, floor in enumerate(FLOORS) for room in floor}
INCLUDE = re.compile(r'^\s*#\s*include\s+"(game|engine)/([A-Za-z0-9_]+)/')


def room_of(path, root):
    parts = path.relative_to(root).parts
    if len(parts) >= 3 and parts[0] in ("game", "engine"):
        return parts[0] + "/" + parts[1]
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    ap.add_argument("--files", action="store_true")
    args = ap.parse_args()
    root = args.root.resolve()

    edges = collections.Counter()
    bad = []
    for path in sorted(list((root / "game").rglob("*.[ch]pp")) + list((root / "engine").rglob("*.[ch]pp"))):
        src = room_of(path, root)
        if src is None:
            continue
        for n, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            dst = m.group(1) + "/" + m.group(2)
            if dst == src:
                continue
            edges[(src, dst)] += 1
            if not allowed(src, dst):
                bad.append((src, dst, path.relative_to(root), n))

    rooms = sorted({r for e in edges for r in e}, key=order)
    for src in rooms:
        outs = [(dst, c) for (s, dst), c in edges.items() if s == src]
        if outs:
            outs.sort(key=lambda x: order(x[0]))
            print(f"{src:16} -> " + ", ".join(f"{d} ({c})" for d, c in outs))
    if bad:
        pairs = collections.Counter((s, d) for s, d, _, _ in bad)
        print(f"\n{len(bad)} includes break the floors:")
        for (s, d), c in sorted(pairs.items()):
            print(f"  {s} -> {d}: {c}")
        if args.files:
            for s, d, p, n in bad:
                print(f"    {p}:{n}")
        return 1
    print("\nno room includes a room above it or beside it")
    return 0


def order(room):
    kind, name = room.split("/")
    return (0, 0, name) if kind == "engine" else (1, FLOOR_OF.get(name, 99), name)


def allowed(src, dst):
    skind, sname = src.split("/")
    dkind, dname = dst.split("/")
    if skind == "engine":
        return dkind == "engine"
    if dkind == "engine":
        return True
    if sname not in FLOOR_OF or dname not in FLOOR_OF:
        return False
    return FLOOR_OF[dname] < FLOOR_OF[sname]


if __name__ == "__main__":
    sys.exit(main())
