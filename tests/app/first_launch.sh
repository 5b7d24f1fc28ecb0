#!/usr/bin/env bash
# Two headless runs with one data folder: the first launch is handled once, the second is a normal
# login, and the preference file holds the first-launch progress.
set -eu
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$bin" --headless --seconds 2 --seed 3 --data-dir "$data" 2>"$data/first.log" >/dev/null
"$bin" --headless --seconds 2 --seed 3 --data-dir "$data" 2>"$data/second.log" >/dev/null
fail=0
check() { if ! grep -q -- "$2" "$1"; then echo "missing in $(basename "$1"): $2"; fail=1; fi; }
check "$data/first.log" "第一进入APP"
check "$data/second.log" "常规登陆APP"
if grep -q "第一进入APP" "$data/second.log"; then echo "the second run handled the first launch again"; fail=1; fi
prefs="$data/prefs.json"
for kv in '"LEVEL": 1' '"FRUIT_SKIN": 6' '"KINEF1": 1' '"SELECT_SKIN": 1' '"FRIST_TIME": 1'; do check "$prefs" "$kv"; done
for i in 2 3 4 5 6 7 8 9; do check "$prefs" "\"KINEF$i\": 0"; done
if [ $fail -ne 0 ]; then cat "$prefs"; exit 1; fi
echo "first and second launch behave"
