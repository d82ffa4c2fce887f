#!/usr/bin/env python3
"""Checks that a run's coins and diamonds add up, source by source.

Runs a headless autoplay on a fresh data folder,
  skyfang --headless --autoplay --ads reward --fixed-dt --seed N --seconds S --data-dir DIR
(or, with --read DIR, reads a finished run of a fresh folder), then:
  - takes the start balances from a fresh save (a one-frame run in a scratch folder,
    which must change no balance);
  - adds up every "wallet" event of DIR/analytics.jsonl from those balances, the way the
    game adds (in 32-bit float), and checks that every event's balance is that running
    sum and that the decoded save's CoinsData.TotalCoins and DiamondData.TotalDiamond
    equal the end sums exactly;
  - checks that the log (DIR/skyfang.log) has one line per event, in the same order,
    with the same currency, amount, source and balance;
  - prints the earns and spends of each currency by source.

  tools/check-wallet-add-up.py [--build build/dev] [--seed 1] [--seconds 600] [--keep DIR | --read DIR]

Exit status 0 when everything adds up, 1 otherwise.
"""
import argparse
import collections
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

LOG_LINE = re.compile(r"\] (coins|diamonds): (\d+) (earned from|spent on) (\w+), (\S+) (?:now|left)$")
SAVE_FIELDS = {"coins": ("CoinsData", "TotalCoins"), "diamonds": ("DiamondData", "TotalDiamond")}


def f32(x):
    """x rounded to the nearest 32-bit float, as the game's float balance holds it."""
    return struct.unpack("f", struct.pack("f", x))[0]


def run(cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def decoded_balances(tool, data):
    save = json.loads(run([tool, "decode", os.path.join(data, "skyfangclash.json")]))
    return {c: f32(float(save[rec][key])) for c, (rec, key) in SAVE_FIELDS.items()}


def wallet_events(data):
    path = os.path.join(data, "analytics.jsonl")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [e["params"] for e in map(json.loads, f) if e["event"] == "wallet"]


def log_changes(data):
    with open(os.path.join(data, "skyfang.log"), errors="replace") as f:
        for line in f:
            m = LOG_LINE.search(line.rstrip("\n"))
            if m:
                amount = int(m.group(2)) * (1 if m.group(3) == "earned from" else -1)
                yield m.group(1), amount, m.group(4), f32(float(m.group(5)))


def fresh_start(game, tool, scratch):
    """The balances of a new player's save, and the wallet events that making it caused."""
    run([game, "--headless", "--frames", "1", "--data-dir", scratch])
    return decoded_balances(tool, scratch), wallet_events(scratch)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/dev")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--seconds", type=float, default=600)
    ap.add_argument("--keep", default="", help="run in this folder (emptied first) and keep it")
    ap.add_argument("--read", default="", help="read this folder's finished run of a fresh folder")
    a = ap.parse_args()
    game, tool = os.path.join(a.build, "skyfang"), os.path.join(a.build, "skyfang-save")
    base = tempfile.mkdtemp(prefix="wallet-add-up-")
    ok = True
    try:
        start, made = fresh_start(game, tool, os.path.join(base, "fresh"))
        if made:
            print(f"a fresh save already moved a balance: {made}")
            ok = False
        data = a.read or a.keep or os.path.join(base, "run")
        if not a.read:
            shutil.rmtree(data, ignore_errors=True)
            cmd = [game, "--headless", "--autoplay", "--ads", "reward", "--fixed-dt", "--seed", str(a.seed),
                   "--seconds", f"{a.seconds:g}", "--data-dir", data]
            print("run:", " ".join(cmd))
            run(cmd)
        events = wallet_events(data)
        end = decoded_balances(tool, data)

        balance = dict(start)
        astray = 0
        by_source = {c: collections.defaultdict(lambda: [0, 0]) for c in SAVE_FIELDS}
        for n, e in enumerate(events):
            c = e["currency"]
            balance[c] = f32(balance[c] + e["amount"])
            if balance[c] != f32(e["balance"]):
                astray += 1
                if astray <= 5:
                    print(f"event {n}: {c} {e['amount']:+} from {e['source']} logs {e['balance']}, "
                          f"the sum is {balance[c]:g}")
            row = by_source[c][e["source"]]
            row[0] += 1
            row[1] += e["amount"]

        if astray:
            print(f"{astray} of {len(events)} events log a balance other than the sum")
            ok = False
        for c in SAVE_FIELDS:
            print(f"{c}: start {start[c]:g}")
            for source, (count, total) in sorted(by_source[c].items(), key=lambda kv: -abs(kv[1][1])):
                print(f"  {source:<20} {count:>5} x  {total:>+12}")
            same = balance[c] == end[c]
            ok &= same
            print(f"  = {balance[c]:g} added up; the save holds {end[c]:g}: {'equal' if same else 'DIFFERENT'}")

        logged = list(log_changes(data))
        wanted = [(e["currency"], e["amount"], e["source"], f32(e["balance"])) for e in events]
        if a.read and len(logged) < len(wanted):
            print(f"log: {len(logged)} lines for {len(wanted)} events (the log holds only the last run)")
        else:
            same = logged == wanted
            ok &= same
            print(f"log: {len(logged)} wallet lines for {len(wanted)} events: {'the same' if same else 'DIFFERENT'}")
        print("adds up" if ok else "DOES NOT ADD UP")
        return 0 if ok else 1
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
