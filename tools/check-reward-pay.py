#!/usr/bin/env python3
"""Checks that a hangar autoplay run's diamonds add up with what was reported paid.

A fresh data folder gets a save at rank level 8 with 1,000 diamonds, then
`skyfang --headless --scene Merge --autoplay --ads reward --fixed-dt --seed 4 --seconds S`
plays it. The save's diamonds at the end must equal 1,000 plus every "diamonds: N earned"
minus every "diamonds: N spent" of the log; the wheel's spends must be 150 per
"wheel_unlock_diamonds" event, and the task claims logged must match the "achivements"
events and the save's claim counts. Coins paid by the wheel and by tasks are printed
(the field's income and purchases are not logged one by one, so coins are not summed).

  tools/check-reward-pay.py [--build build/dev] [--seconds 300] [--keep DIR]

Exit status 0 when everything adds up, 1 otherwise.
"""
import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/dev")
    ap.add_argument("--seconds", type=float, default=300)
    ap.add_argument("--keep", default="")
    a = ap.parse_args()
    game, tool = os.path.join(a.build, "skyfang"), os.path.join(a.build, "skyfang-save")
    base = a.keep or tempfile.mkdtemp(prefix="reward-pay-")
    fresh, data = os.path.join(base, "fresh"), os.path.join(base, "run")
    for d in (fresh, data):
        shutil.rmtree(d, ignore_errors=True)
    run([game, "--headless", "--scene", "Merge", "--frames", "3", "--data-dir", fresh])
    save = json.loads(run([tool, "decode", os.path.join(fresh, "skyfangclash.json")]))
    save["Star"]["CurrentLevel"], save["Star"]["CurrentStar"] = 8, 200
    save["DiamondData"]["TotalDiamond"] = 1000
    os.makedirs(data)
    plain = os.path.join(base, "start.json")
    with open(plain, "w") as f:
        json.dump(save, f)
    run([tool, "encode", plain, os.path.join(data, "skyfangclash.json")])
    run([game, "--headless", "--scene", "Merge", "--autoplay", "--ads", "reward", "--fixed-dt", "--seed", "4",
         "--seconds", str(a.seconds), "--data-dir", data])
    end = json.loads(run([tool, "decode", os.path.join(data, "skyfangclash.json")]))
    events = collections.Counter()
    with open(os.path.join(data, "analytics.jsonl")) as f:
        for line in f:
            events[json.loads(line)["event"]] += 1
    with open(os.path.join(data, "skyfang.log")) as f:
        log = f.read()
    spent = sum(map(int, re.findall(r"diamonds: (\d+) spent", log)))
    earned = sum(map(int, re.findall(r"diamonds: (\d+) earned", log)))
    claims = len(re.findall(r"tasks: '[^']*' claimed", log))
    wheel_coins = sum(map(int, re.findall(r"wheel: sector \d+ paid (\d+) coins", log)))
    task_coins = sum(map(int, re.findall(r"tasks: '[^']*' claimed, (\d+) coins paid", log)))
    ok = True
    expected = 1000 + earned - spent
    print(f"diamonds: 1000 + {earned} earned - {spent} spent = {expected}; save {end['DiamondData']['TotalDiamond']}")
    ok &= abs(expected - end["DiamondData"]["TotalDiamond"]) < 0.5
    wheel_spent = len(re.findall(r"diamonds: 150 spent", log))
    print(f"wheel: {events['wheel_unlock_reward']} free and {events['wheel_unlock_diamonds']} paid spins "
          f"({wheel_spent} spends of 150 logged); {wheel_coins} coins paid")
    ok &= wheel_spent >= events["wheel_unlock_diamonds"]
    counted = end["TaskData"]["CountDaily"] + end["TaskData"]["CountAchievement"]
    print(f"tasks: {claims} claims logged, {events['achivements']} reported, {counted} counted; {task_coins} coins paid")
    ok &= claims == events["achivements"] == counted
    print(f"gifts: GetEggsAchievement {end['TaskData']['GetEggsAchievement']}")
    print("adds up" if ok else "DOES NOT ADD UP")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
