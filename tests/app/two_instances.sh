#!/usr/bin/env bash
# Two instances on one data folder: the second says so and exits 2; a killed first instance leaves no
# lock behind.
set -u
bin=$1
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$bin" --headless --game knife --seconds 100000 --data-dir "$work/data" >/dev/null 2>"$work/first.err" &
first=$!
# The first instance holds the folder once it has started; the second is refused until it is killed.
for _ in $(seq 1 100); do
  [ -f "$work/data/.lock" ] && break
  sleep 0.1
done
"$bin" --headless --game investigation --seconds 1 --data-dir "$work/data" >/dev/null 2>"$work/second.err"
code=$?
if [ $code -ne 2 ] || ! grep -qxF "fingertip: another Fingertip is using $work/data" "$work/second.err"; then
  echo "second instance: exit $code"; cat "$work/second.err"; exit 1
fi
kill -9 "$first"
wait "$first" 2>/dev/null
first=
"$bin" --headless --game investigation --seconds 1 --data-dir "$work/data" >/dev/null 2>"$work/third.err"
code=$?
if [ $code -ne 0 ]; then
  echo "after the first was killed: exit $code"; tail -5 "$work/third.err"; exit 1
fi
echo "a second instance is refused with exit 2; a killed run leaves no stale lock"
