#!/usr/bin/env python3
"""Checks that the hangar's merges never lose or make a dragon in the save.

For each run length S, a fresh data folder gets a save with a billion coins and an
empty field, then `skyfang --headless --scene Merge --autoplay --fixed-dt --seed 7
--seconds S` plays it. The save left at the end must hold, in level-1 units (two of a
level make one of the next), exactly what the run's log says came onto the field
other than by a merge (bought, or given by a gift or an offer) less what left it other
than by a merge (thrown away, taken back by the evolution offer, declined with a gift).

  tools/check-merge-saves.py [--build build/dev] [--from 30] [--to 32] [--step 0.05] [--also 120]

Exit status 0 when every run adds up, 1 otherwise.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

BOUGHT = re.compile(r"hangar: bought a level (\d+) dragon")
# Every dragon that comes onto the field other than by a merge (purchases, gifts,
# offers), and every one that leaves it other than by a merge.
PLACED = re.compile(r"hangar: a level (\d+) dragon is placed on the field")
REMOVED = [re.compile(r"hangar: evolution takes back a level (\d+) dragon"),
           re.compile(r"hangar: a level (\d+) dragon is thrown away"),
           re.compile(r"gifts: a level (\d+) dragon goes with its box")]

START_SAVE = {
    "CoinsData": {"TotalCoins": 1e9},
    "Tutorial": {"CurrentStep": 0, "IsFirstInitializeTutorial": False},
}


def run_once(build, seconds):
    folder = tempfile.mkdtemp(prefix="skyfang-merge-check-")
    start = os.path.join(folder, "start.json")
    with open(start, "w") as f:
        json.dump(START_SAVE, f)
    save = os.path.join(folder, "skyfangclash.json")
    subprocess.run([os.path.join(build, "skyfang-save"), "encode", start, save], check=True)
    run = subprocess.run(
        [os.path.join(build, "skyfang"), "--headless", "--scene", "Merge", "--autoplay", "--fixed-dt", "--seed", "7",
         "--seconds", f"{seconds:.2f}", "--data-dir", folder],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    decoded = subprocess.run([os.path.join(build, "skyfang-save"), "decode", save], stdout=subprocess.PIPE, text=True,
                             check=True)
    data = json.loads(decoded.stdout)
    cells = data["CellData"]["Cells"]
    held = sum(1 << c["Index"] for c in cells if c["IsBusy"])
    with open(os.path.join(folder, "skyfang.log"), encoding="utf-8", errors="replace") as f:
        log = f.read()
    bought_levels = [int(m) for m in BOUGHT.findall(log)]
    bought = sum(1 << (int(level) - 1) for level in PLACED.findall(log))
    for pattern in REMOVED:
        bought -= sum(1 << (int(level) - 1) for level in pattern.findall(log))
    merges = data["TaskData"]["MergeAchievement"]
    return run.returncode, held, bought, len(bought_levels), merges, folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/dev")
    parser.add_argument("--from", dest="start", type=float, default=30.0)
    parser.add_argument("--to", dest="stop", type=float, default=32.0)
    parser.add_argument("--step", type=float, default=0.05)
    parser.add_argument("--also", type=float, nargs="*", default=[120.0])
    parser.add_argument("--keep", action="store_true", help="keep every data folder (a failed run's is always kept)")
    args = parser.parse_args()
    lengths = []
    n = 0
    while args.start + n * args.step <= args.stop + 1e-9:
        lengths.append(round(args.start + n * args.step, 2))
        n += 1
    lengths += args.also
    bad = 0
    print(f"{'S':>7} {'exit':>4} {'bought':>6} {'units placed':>12} {'units saved':>11} {'merges':>6}")
    for s in lengths:
        code, held, bought, count, merges, folder = run_once(args.build, s)
        ok = code == 0 and held == bought
        if ok and not args.keep:
            shutil.rmtree(folder, ignore_errors=True)
        bad += 0 if ok else 1
        print(f"{s:7.2f} {code:4d} {count:6d} {bought:12d} {held:11d} {merges:6d} {'ok' if ok else 'LOST ' + folder}")
    print(f"{len(lengths) - bad} of {len(lengths)} runs add up")
    return 0 if bad == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
