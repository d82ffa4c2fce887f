#!/usr/bin/env python3
"""Soak: one long headless autoplay run (hangar and arena matches back to back) with
its memory sampled. Fails when the resident set grows more than 10 % between the 10th
match and the end, when the run crashes or exits non-zero, or when it logs a warning
or an error. Prints the matches played, the RSS at 10/50/100/200 matches and at the
end, and the growth.

    tests/soak/soak.py SKYFANG_BINARY [GAME_SECONDS] [--keep DIR]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

MARKS = [10, 50, 100, 200]
MATCH = re.compile(r"arena '\w+' built")
TROUBLE = re.compile(r"\[(warning|error|critical)\]")


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("seconds", nargs="?", type=float, default=20000)
    ap.add_argument("--keep", default=None)
    a = ap.parse_args()
    data = a.keep or tempfile.mkdtemp(prefix="skyfang-soak-")
    os.makedirs(data, exist_ok=True)
    log = os.path.join(data, "skyfang.log")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    args = [os.path.abspath(a.binary), "--headless", "--autoplay", "--ads", "reward", "--data-dir", data,
            "--seconds", str(a.seconds)]
    print(f"soak: {a.seconds:.0f} s of game time in {data}", flush=True)
    start = time.time()
    # The console copy of the log goes to a file: a pipe nobody reads fills and stalls the game.
    err_file = tempfile.TemporaryFile()
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=err_file, env=env)
    matches, at, trouble, last_rss, peak, last_match_rss = 0, {}, [], None, 0, None
    pos = 0
    while True:
        done = proc.poll() is not None
        rss = rss_kb(proc.pid) if not done else None
        if rss:
            last_rss, peak = rss, max(peak, rss)
        if os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as f:
                f.seek(pos)
                chunk = f.read()
                # Only whole lines; the rest is read next time.
                cut = chunk.rfind("\n") + 1
                pos += len(chunk[:cut].encode("utf-8", errors="replace"))
                for line in chunk[:cut].splitlines():
                    if MATCH.search(line):
                        matches += 1
                        last_match_rss = rss or last_rss
                        if matches in MARKS or matches == 10:
                            at[matches] = rss or last_rss
                    if TROUBLE.search(line):
                        trouble.append(line.strip())
        if done:
            break
        time.sleep(0.25)
    proc.wait()
    err_file.seek(0)
    err = err_file.read()[-4000:]
    wall = time.time() - start
    failures = []
    if proc.returncode != 0:
        failures.append(f"the run ended with status {proc.returncode}: {err.decode(errors='replace').strip()[:500]}")
    if trouble:
        failures.append(f"{len(trouble)} warnings or errors in the log, first: {trouble[0]}")
    mb = lambda kb: f"{kb / 1024:.1f} MB" if kb else "-"
    print(f"matches: {matches} in {wall:.0f} s of real time")
    for m in MARKS:
        print(f"  RSS at match {m}: {mb(at.get(m))}")
    print(f"  RSS at the last match ({matches}): {mb(last_match_rss)}; last sample {mb(last_rss)}, peak {mb(peak)}")
    if 10 in at and last_match_rss:
        # The last match, not the last sample: the quit's teardown gives memory back.
        growth = (last_match_rss - at[10]) / at[10] * 100
        print(f"growth from match 10 to the last match: {growth:+.1f} %")
        if growth > 10:
            failures.append(f"memory grew {growth:.1f} % (more than 10 %)")
    else:
        failures.append(f"only {matches} matches were played; the growth needs at least 10")
    for f in failures:
        print(f"FAILED: {f}")
    if not a.keep:
        shutil.rmtree(data, ignore_errors=True)
    print("soak passed" if not failures else "soak failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
