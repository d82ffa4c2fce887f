#!/usr/bin/env bash
# Checks that replays play back to the match line their match printed.
#   tools/replay-check/replay-check.sh SKYFANG headless [SEEDS]   SEEDS autoplay matches on each map
#   tools/replay-check/replay-check.sh SKYFANG window              one match steered with arrow keys in a
#                                                                  real window (run it under xvfb-run -a)
# Prints one line per match and "N passed, N failed".
set -uo pipefail
game=$(realpath "${1:?path to skyfang}")
mode=${2:-headless}
seeds=${3:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pass=0 fail=0

check() {  # check DATA_DIR RECORDED_LINES_FILE LABEL
    local dir=$1 lines=$2 label=$3 f
    for f in "$dir"/replays/*.sfcreplay; do
        [ -e "$f" ] || { echo "$label: no replay written"; fail=$((fail + 1)); return; }
        local played
        played=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --replay "$f" 2>/dev/null | grep '^match: ')
        if [ -n "$played" ] && grep -qxF "$played" "$lines"; then
            pass=$((pass + 1)); echo "$label: same  $played"
        else
            fail=$((fail + 1)); echo "$label: DIFFERENT"; echo "  recorded: $(cat "$lines")"; echo "  played:   $played"
        fi
    done
}

if [ "$mode" = headless ]; then
    for map in beach farm japan; do
        for seed in $(seq 1 "$seeds"); do
            dir=$work/$map-$seed
            mkdir -p "$dir"
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --autoplay --scene "$map" --seed "$seed" \
                --seconds 75 --data-dir "$dir" 2>/dev/null | grep '^match: ' > "$dir/lines"
            check "$dir" "$dir/lines" "$map seed $seed"
        done
    done
else
    dir=$work/window
    mkdir -p "$dir"
    SDL_AUDIODRIVER=dummy "$game" --scene beach --window 1280x720 --data-dir "$dir" > "$dir/out" 2>/dev/null &
    pid=$!
    sleep 4
    xdotool search --sync --onlyvisible --class "" windowactivate >/dev/null 2>&1 || true
    # A person's steering: arrows held for a while, then another way, for the whole match.
    keys=(Left Up Right Down Left Down Right Up)
    end=$((SECONDS + 75))
    i=0
    while [ $SECONDS -lt $end ] && kill -0 $pid 2>/dev/null; do
        if grep -q '^match: ' "$dir/out"; then break; fi
        k=${keys[$((i % ${#keys[@]}))]}
        xdotool keydown "$k"; sleep 0.$((RANDOM % 9 + 1)); xdotool keyup "$k"
        i=$((i + 1))
    done
    sleep 1
    kill -TERM $pid 2>/dev/null; wait $pid
    grep '^match: ' "$dir/out" > "$dir/lines"
    echo "window match: $(cat "$dir/lines")"
    check "$dir" "$dir/lines" "window match"
fi
echo "$pass passed, $fail failed"
[ "$fail" -eq 0 ]
