#!/bin/sh
# Frame times and memory of the game in a real window, read against a bare SDL window
# on the same display in the same run. Starts its own Xvfb (1280x720), then runs:
#   1. skyfang-bare-window for SECONDS (the display's own p50/p99),
#   2. 60 s of hangar (skyfang --scene Merge),
#   3. a 60-s autoplayed match (skyfang --scene beach --autoplay),
#   4. an autoplayed run from the hangar for LONG_SECONDS (5 matches or so), whose
#      memory line gives the hangar's RSS before the first match, after each match,
#      and the peak.
# Each game run prints its --frame-stats report; the summary lines at the end give the
# p99 ratios and the memory ratio.
#
# Usage: bench/window-frames.sh [BUILD_DIR]   (default build/release; make bench builds it,
#        plus: cmake --build --preset release --target skyfang skyfang-bare-window)
# Environment: SECONDS_EACH (60), LONG_SECONDS (720; 0 skips step 4), DISPLAY_NUMBER (97).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
each=${SECONDS_EACH:-60}
long=${LONG_SECONDS:-720}
display=:${DISPLAY_NUMBER:-97}
for exe in skyfang skyfang-bare-window; do
    if [ ! -x "$build/$exe" ]; then
        echo "window-frames: $build/$exe is missing (cmake --build --preset release --target skyfang skyfang-bare-window)" >&2
        exit 2
    fi
done
command -v Xvfb >/dev/null || { echo "window-frames: Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 2; }

work=$(mktemp -d)
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT INT TERM
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

game() {  # name, then skyfang arguments
    name=$1
    shift
    mkdir -p "$work/$name"
    "$build/skyfang" --data-dir "$work/$name" --frame-stats "$@" 2>/dev/null | grep '^frame-stats' >"$work/$name.txt" || true
    echo "== $name: skyfang $*"
    cat "$work/$name.txt"
}
p99() { sed -n "s/^frame-stats $2: .*p99 \([0-9.]*\) ms.*/\1/p" "$1" | head -1; }

echo "== bare SDL window, $each s"
"$build/skyfang-bare-window" --seconds "$each" | tee "$work/bare.txt"
game hangar --scene Merge --seconds "$each"
game match --scene beach --autoplay --seconds "$each"

bare=$(p99 "$work/bare.txt" run)
echo "== summary"
for run in hangar match; do
    scene=$( [ "$run" = hangar ] && echo "scene Merge" || echo "scene beach" )
    echo "$run p99 $(p99 "$work/$run.txt" "$scene") ms against the bare window's $bare ms" \
        "($(awk -v a="$(p99 "$work/$run.txt" "$scene")" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')x)"
done

if [ "$long" -gt 0 ]; then
    game autoplay --autoplay --scene Merge --seconds "$long"
    # The hangar's RSS when it was first left (before any match), when it was left after
    # each match, and the peak of the whole run.
    awk '/^frame-stats memory:/ {
        before = 0; peak = 0; matches = 0; after = ""; last = 0
        for (i = 3; i <= NF; i++) {
            if ($i ~ /^(beach|farm|japan)$/) matches++
            if ($i == "Merge") {
                v = $(i + 1) + 0
                if (matches == 0 && !before) before = v
                else if (matches > 0) { after = after sprintf(" %d: %.1f MB", matches, v); last = v }
            }
            if ($i == "peak") peak = $(i + 1) + 0
        }
        if (before > 0 && last > 0)
            printf "autoplay: %d arena visits; hangar RSS before the first %.1f MB, after match%s; last %.2fx, peak %.1f MB\n",
                   matches, before, after, last / before, peak
        else print "autoplay: no match finished between hangar visits"
    }' "$work/autoplay.txt"
fi
