#!/usr/bin/env bash
# Where a run keeps its files: progress in the XDG data folder, the logs in the XDG state folder (the
# defaults below HOME, then the variables), and everything in one folder with --data-dir.
set -eu
bin=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
run() { env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR HOME="$home" "$@" \
          "$bin" --headless --seconds 2 >/dev/null 2>>"$home/log" || { tail -20 "$home/log"; exit 1; }; }
fail=0
has() { for f in "$@"; do [ -s "$f" ] || { echo "missing: ${f#$home/}"; fail=1; }; done; }

run
has "$home/.local/share/fingertip/prefs.json" "$home/.local/state/fingertip/analytics.jsonl" \
    "$home/.local/state/fingertip/ads_trace.jsonl"
[ ! -e "$home/.local/share/fingertip/analytics.jsonl" ] || { echo "a log in the data folder"; fail=1; }

run XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state"
has "$home/data/fingertip/prefs.json" "$home/state/fingertip/analytics.jsonl" "$home/state/fingertip/ads_trace.jsonl"

env -u XDG_STATE_HOME HOME="$home" "$bin" --headless --seconds 2 --data-dir "$home/one" >/dev/null 2>>"$home/log"
has "$home/one/prefs.json" "$home/one/analytics.jsonl" "$home/one/ads_trace.jsonl"
[ $fail -eq 0 ] && echo "progress, logs and --data-dir go where they should"
exit $fail
