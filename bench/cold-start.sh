#!/bin/sh
# Cold start of the whole process to the first hangar frame, and its exit.
# Runs `skyfang --headless --scene Merge --frames 1` RUNS times, each in a fresh data
# folder (so the save is created, as on a first start), and prints min / median / max of:
#   wall    the whole process, spawn to exit
#   cpu     user + system time of the process (all threads): the work, whatever the load
#   first   spawn to the "first frame ... done" log line (the first hangar frame)
#   exit    the "engine: quit" log line to the process's end (saving, unloading, closing)
# The log's stamps have 1-ms steps. With WINDOW=1 it starts its own Xvfb (1280x720) and
# runs the game in a window instead (first = the first presented frame).
# The environment passes through: SDL_AUDIODRIVER is not set here, so the audio device
# is looked for as on a player's machine.
#
# Usage: bench/cold-start.sh [BUILD_DIR] [extra skyfang arguments...]
#        (default build/release: cmake --preset release && cmake --build --preset release --target skyfang)
# Environment: RUNS (20), WINDOW (0), DISPLAY_NUMBER (96).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
[ $# -gt 0 ] && shift
runs=${RUNS:-20}
if [ ! -x "$build/skyfang" ]; then
    echo "cold-start: $build/skyfang is missing (cmake --build --preset release --target skyfang)" >&2
    exit 2
fi

work=$(mktemp -d)
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT INT TERM
mode=--headless
if [ "${WINDOW:-0}" = 1 ]; then
    command -v Xvfb >/dev/null || { echo "cold-start: Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 2; }
    display=:${DISPLAY_NUMBER:-96}
    Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    sleep 1
    export DISPLAY="$display"
    mode=
fi

echo "cold-start: $build/skyfang $mode --scene Merge --frames 1 $*, $runs runs; load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$build/skyfang" "$work" "$runs" "$mode" "$@" <<'EOF'
import datetime, os, re, statistics, subprocess, sys, time

exe, work, runs, mode, extra = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5:]
stamp = re.compile(r"^\[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})\]")

def when(line):
    m = stamp.match(line)
    return datetime.datetime.strptime(m.group(1), "%Y-%m-%d %H:%M:%S.%f").timestamp() if m else None

rows = {"wall": [], "cpu": [], "first": [], "exit": []}
for i in range(runs):
    data = os.path.join(work, f"run{i}")
    os.mkdir(data)
    args = [exe] + ([mode] if mode else []) + ["--scene", "Merge", "--frames", "1", "--data-dir", data] + extra
    spawned, t0 = time.time(), time.perf_counter()
    p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall, ended = time.perf_counter() - t0, time.time()
    if status != 0:
        sys.exit(f"cold-start: run {i} exited with status {status >> 8}; see {data}/skyfang.log")
    rows["wall"].append(wall * 1000)
    rows["cpu"].append((usage.ru_utime + usage.ru_stime) * 1000)
    first = quit_at = None
    with open(os.path.join(data, "skyfang.log"), encoding="utf-8") as log:
        for line in log:
            if first is None and "first frame of" in line:
                first = when(line)
            if "engine: quit after" in line:
                quit_at = when(line)
    if first is not None:
        rows["first"].append((first - spawned) * 1000)
    if quit_at is not None:
        rows["exit"].append((ended - quit_at) * 1000)

for name, values in rows.items():
    if values:
        print(f"{name:6} min {min(values):7.1f}  median {statistics.median(values):7.1f}  max {max(values):7.1f} ms"
              f"  ({len(values)} runs)")
    else:
        print(f"{name:6} no log line to read it from")
EOF
echo "cold-start: load average after $(cut -d' ' -f1-3 /proc/loadavg)"
