#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for FUZZ_SECONDS each, FUZZ_PARALLEL at
# a time, on the seed corpus kept in the repo (tests/fuzz/seeds/<target>, plus the
# shipped assets for the asset and map readers). New interesting inputs go to
# build/fuzz/corpus/<target>; a crash, leak, sanitizer report or hang leaves its input
# in build/fuzz/crashes/<target>/ and fails the target.
#   tests/fuzz/run.sh BUILD_DIR [SECONDS] [PARALLEL]
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:?build dir}
seconds=${2:-60}
parallel=${3:-4}
seeds=tests/fuzz/seeds
out=$build/fuzz-runs
mkdir -p "$out"
shopt -s nullglob

extra_seeds() {
    case $1 in
        assets) echo assets/Static assets/Static/Balance assets/Settings assets/Maps/Boosters assets/Sounds assets/Fonts ;;
        map) echo assets/Maps ;;
        terms) echo assets/Localization ;;
        load) echo tests/fuzz/seeds/savejson ;;
    esac
}

run_one() {
    local name=$1 exe=$build/fuzz_$1
    local corpus=$build/corpus/$name crashes=$build/crashes/$name log=$out/$name.log
    mkdir -p "$corpus" "$crashes" "$seeds/$name"
    local dirs=("$corpus" "$seeds/$name")
    for d in $(extra_seeds "$name"); do
        # libFuzzer reads every file of a seed folder: give it the JSON/CSV ones only.
        local tmp=$build/seeds-$name-$(basename "$d")
        mkdir -p "$tmp"
        find "$d" -maxdepth 1 -type f \( -name '*.json' -o -name '*.csv' \) -exec cp {} "$tmp/" \;
        dirs+=("$tmp")
    done
    # -timeout: an input that takes 10 s is a hang; -rss_limit_mb: one that eats 2 GB, a leak.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        SKYFANG_ASSETS="$PWD/assets" \
        "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "${dirs[@]}" >"$log" 2>&1
    local rc=$?
    local execs
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    local found=("$crashes"/*)
    if [[ $rc -eq 0 && ${#found[@]} -eq 0 ]]; then
        echo "fuzz_$name: ${execs:-0} executions in ${seconds} s, 0 crashes"
    else
        echo "fuzz_$name: FAILED after ${execs:-?} executions (status $rc); input kept in $crashes/, log $log"
        grep -m3 -E 'ERROR|SUMMARY|promise broken|runtime error' "$log" | sed 's/^/    /'
        return 1
    fi
}

targets=()
for exe in "$build"/fuzz_*; do
    [[ -x $exe && -f $exe ]] && targets+=("$(basename "$exe" | sed 's/^fuzz_//')")
done
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "no fuzz targets in $build" >&2
    exit 2
fi

echo "fuzzing ${#targets[@]} targets for ${seconds} s each, ${parallel} at a time"
pids=()
failed=0
status_dir=$(mktemp -d)
i=0
for t in "${targets[@]}"; do
    ( run_one "$t" >"$status_dir/$t.out"; echo $? >"$status_dir/$t.rc" ) &
    pids+=($!)
    i=$((i + 1))
    if (( i % parallel == 0 )); then wait; fi
done
wait
for t in "${targets[@]}"; do
    cat "$status_dir/$t.out"
    [[ $(cat "$status_dir/$t.rc") == 0 ]] || failed=$((failed + 1))
done
rm -rf "$status_dir"
echo "$(( ${#targets[@]} - failed )) passed, $failed failed"
exit $(( failed > 0 ))
