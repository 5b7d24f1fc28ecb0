#!/usr/bin/env bash
# Runs the game in a window where there is a display, else the headless autoplay with a screenshot.
set -eu
bin=$1; shift
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "no display: running the headless autoplay (screenshot in build/last-run.png)" >&2
exec "$bin" --headless --autoplay --seconds 120 --screenshot build/last-run.png "$@"
