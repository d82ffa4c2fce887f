#!/usr/bin/env bash
# Starts the game in a window; without a display, says so and runs the headless
# autoplay demo instead, printing what happens.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/dev/skyfang
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "make play: no display found (DISPLAY is not set); running the headless autoplay demo instead."
echo "           Run it in a window with: DISPLAY=:0 make play, or under Xvfb: xvfb-run -a make play"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
demo_dir="${TMPDIR:-/tmp}/skyfang-demo"
exec "$bin" --headless --autoplay --fixed-dt --seconds 120 --data-dir "$demo_dir" "$@"
