#!/usr/bin/env python3
"""Kill-during-save test: runs the game again and again in one data folder and kills it
with SIGKILL at random moments: in the middle of play, inside the writes of a pause or
the quit, between a SIGTERM and the exit, and during start-up. After every kill it
checks what a player would lose:

  - once a save exists it still exists and decodes (with the game's own save tool);
  - progress never goes back: dragons bought, the highest dragon reached, arena wins
    and stars are never lower than before the run;
  - prefs.json, if there, is a JSON object; every line of analytics.jsonl is JSON;
  - no file was set aside as unreadable, and a SIGTERM always ends in a clean quit;
  - every claimed task was paid exactly once: the claims the next start will go by (the
    save's list, or the preferences' for a save without one) never lose a paid claim
    (but for the daily reset), and the save's claim counters grow by exactly the number
    of new claims, so a claim is never paid twice nor recorded unpaid.

It also counts the kills that fell between the save's and the preferences' writes of
one quit (the save written in that run, the preferences not after it).

    tests/crash/kill-during-save.py SKYFANG_BINARY [KILLS] [--seed N] [--keep DIR]

Prints one line per failure and "N passed, N failed"; exits 1 if any failed.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SAVE = "skyfangclash.json"
# Counters a player earns and never gives back.
PROGRESS = [("SkinsData", "CurrentStep"), ("SkinsData", "IndexSkin"), ("SkinsData", "MaxIndex"),
            ("CoinsData", "Level"), ("Star", "CurrentStar")]


def decode(tool, path):
    out = subprocess.run([tool, "decode", path], capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        return None, out.stderr.strip()
    try:
        return json.loads(out.stdout), None
    except ValueError as e:
        return None, f"decoded text is not JSON: {e}"


def catches_sigterm(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("SigCgt:"):
                    return int(line.split()[1], 16) & (1 << (signal.SIGTERM - 1)) != 0
    except OSError:
        pass
    return False


DAILY, ACHIEVEMENT = "Daily task description", "Achievement description"


def mtime(path):
    try:
        return os.stat(path).st_mtime_ns
    except OSError:
        return None


def claims(save, prefs):
    """The task claims the next start goes by: the save's when it keeps them."""
    tasks = save.get("TaskData", {})
    if tasks.get("ClaimsInSave"):
        return set(tasks.get("Claimed", []))
    return {k for k, v in (prefs or {}).items()
            if (k.startswith(DAILY) or k.startswith(ACHIEVEMENT)) and v == {"i": 1}}


def progress(save):
    return {f"{a}.{b}": save.get(a, {}).get(b, 0) for a, b in PROGRESS}


class Checker:
    def __init__(self, tool, data):
        self.tool, self.data = tool, data
        self.had_save = False
        self.best = None
        self.claims = None  # (claimed keys, CountDaily, CountAchievement, LastDate) after the last check
        self.claims_seen = 0

    def check_claims(self, save, prefs):
        """Every claim paid exactly once between the last check and this one."""
        problems = []
        tasks = save.get("TaskData", {})
        now = (claims(save, prefs), tasks.get("CountDaily", 0), tasks.get("CountAchievement", 0),
               tasks.get("LastDate", 0))
        self.claims_seen = max(self.claims_seen, len(now[0]))
        if self.claims is not None:
            before, daily_count, achievement_count, last_date = self.claims
            for prefix, old_count, new_count, what in ((DAILY, daily_count, now[1], "daily"),
                                                        (ACHIEVEMENT, achievement_count, now[2], "achievement")):
                # A new day clears the daily claims; nothing else may.
                new_day = prefix == DAILY and now[3] != last_date
                old = set() if new_day else {k for k in before if k.startswith(prefix)}
                new = {k for k in now[0] if k.startswith(prefix)}
                for k in sorted(old - new):
                    problems.append(f"the paid claim '{k}' is open again (it can be paid twice)")
                added = len(new - old)
                if new_count - old_count != added:
                    problems.append(f"{new_count - old_count} {what} rewards paid for {added} new claims")
        self.claims = now
        return problems

    def check(self):
        """Problems with the data folder now (an empty list when all is well)."""
        problems = []
        save = os.path.join(self.data, SAVE)
        doc = None
        if os.path.exists(save):
            doc, why = decode(self.tool, save)
            if doc is None:
                problems.append(f"the save does not decode: {why}")
            else:
                now = progress(doc)
                if self.best:
                    for k, v in self.best.items():
                        if now[k] < v:
                            problems.append(f"progress went back: {k} {v} -> {now[k]}")
                self.best = {k: max(v, (self.best or {}).get(k, v)) for k, v in now.items()}
            self.had_save = True
        elif self.had_save:
            problems.append("the save is gone")
        prefs = os.path.join(self.data, "prefs.json")
        prefs_doc = None
        if os.path.exists(prefs):
            try:
                with open(prefs, encoding="utf-8") as f:
                    prefs_doc = json.load(f)
                    if not isinstance(prefs_doc, dict):
                        problems.append("prefs.json is not a JSON object")
                        prefs_doc = None
            except ValueError as e:
                problems.append(f"prefs.json does not parse: {e}")
        if os.path.exists(save) and doc is not None:
            problems += self.check_claims(doc, prefs_doc)
        analytics = os.path.join(self.data, "analytics.jsonl")
        if os.path.exists(analytics):
            with open(analytics, "rb") as f:
                text = f.read()
            if text and not text.endswith(b"\n"):
                problems.append("analytics.jsonl ends in half a line")
            for n, line in enumerate(text.split(b"\n")[:-1], 1):
                try:
                    json.loads(line)
                except ValueError as e:
                    problems.append(f"analytics.jsonl line {n} does not parse: {e}")
                    break
        for name in os.listdir(self.data):
            if ".unreadable" in name or ".damaged" in name:
                problems.append(f"the game set {name} aside as unreadable")
        return problems


def run_once(binary, data, rng, mode, env):
    """One run of the game, ended by mode. Returns (what happened, problems)."""
    # Headless runs go 100 times faster than real time or more: long enough to be alive when the kill comes.
    seconds = rng.choice([30, 120] if mode == "end" else [30, 120, 300, 900])
    args = [binary, "--headless", "--autoplay", "--data-dir", data, "--seconds", str(seconds),
            "--seed", str(rng.randrange(1, 1 << 30)), "--ads", rng.choice(["reward", "manual", "fail"])]
    # The console copy of the log goes to a file: a pipe nobody reads would fill and stall the game.
    err_file = tempfile.TemporaryFile()
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=err_file, env=env)
    problems = []
    if mode == "kill":
        # Anywhere in the run, start-up and quit included.
        time.sleep(rng.uniform(0, 1.2))
        proc.send_signal(signal.SIGKILL)
    elif mode == "term-kill":
        # The quit's writes take a few milliseconds after a SIGTERM: land inside them.
        time.sleep(rng.uniform(0.05, 1.2))
        proc.send_signal(signal.SIGTERM)
        time.sleep(rng.uniform(0, 0.03))
        proc.send_signal(signal.SIGKILL)
    elif mode == "term-early":
        # A SIGTERM during start-up must still end in the player's quit. The first
        # milliseconds after exec are the dynamic loader's, before any of the game's
        # code: wait until the game catches SIGTERM (its first act), then send it
        # somewhere inside the rest of start-up.
        deadline = time.time() + 5
        while time.time() < deadline and not catches_sigterm(proc.pid):
            time.sleep(0.0005)
        time.sleep(rng.uniform(0, 0.03))
        proc.send_signal(signal.SIGTERM)
    else:  # "end": the run reaches its end, killed only if it hangs
        pass
    try:
        proc.wait(timeout=300)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        problems.append("the game did not stop within 300 s")
    err_file.seek(0)
    err = err_file.read()[-2000:]
    err_file.close()
    rc = proc.returncode
    if mode in ("term-early", "end") and rc != 0:
        problems.append(f"{mode}: exit status {rc}: {err.decode(errors='replace').strip()[:300]}")
    return rc, problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("kills", nargs="?", type=int, default=300)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--keep", default=None, help="use this data folder and keep it")
    a = ap.parse_args()
    binary = os.path.abspath(a.binary)
    tool = os.path.join(os.path.dirname(binary), "skyfang-save")
    if not os.access(binary, os.X_OK) or not os.access(tool, os.X_OK):
        print(f"need {binary} and {tool}", file=sys.stderr)
        return 2
    seed = a.seed if a.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    data = a.keep or tempfile.mkdtemp(prefix="skyfang-crash-")
    os.makedirs(data, exist_ok=True)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    print(f"kill-during-save: {a.kills} kills in {data} (seed {seed})", flush=True)
    checker = Checker(tool, data)
    passed = failed = inside_write = between_writes = 0
    modes = ["kill"] * 5 + ["term-kill"] * 4 + ["term-early"]
    kills = 0
    try:
        while kills < a.kills:
            # Every few runs one ends normally, so progress keeps being made and saved.
            mode = "end" if rng.random() < 0.12 else rng.choice(modes)
            save_before = mtime(os.path.join(data, SAVE))
            rc, problems = run_once(binary, data, rng, mode, env)
            if any(n.endswith(".tmp") for n in os.listdir(data)):
                inside_write += 1
            # The quit writes the save, then the preferences: a save newer than the
            # preferences, written in this run, is a kill that fell between the two.
            save_after, prefs_after = mtime(os.path.join(data, SAVE)), mtime(os.path.join(data, "prefs.json"))
            if mode != "end" and save_after is not None and save_after != save_before and \
                    (prefs_after is None or prefs_after < save_after):
                between_writes += 1
            problems += checker.check()
            if mode == "end":
                if problems:
                    print(f"normal run: " + "; ".join(problems), flush=True)
                    failed += 1
                continue
            kills += 1
            if problems:
                failed += 1
                print(f"kill {kills} ({mode}): " + "; ".join(problems), flush=True)
            else:
                passed += 1
            if kills % 50 == 0:
                print(f"  {kills} kills, {inside_write} inside a write, {between_writes} between the save and the "
                      f"preferences, {checker.claims_seen} claims, progress {checker.best}", flush=True)
    finally:
        if not a.keep:
            shutil.rmtree(data, ignore_errors=True)
    print(f"{inside_write} kills left a temporary file (killed inside an atomic write)")
    print(f"{between_writes} kills fell between the save's and the preferences' writes")
    print(f"{checker.claims_seen} task claims checked for a single payment (most at once)")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
