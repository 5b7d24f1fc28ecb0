#!/usr/bin/env bash
# Path options the program cannot use: each is one clear line on stderr and exit code 2, never an
# uncaught exception, and nothing runs.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/file"
fail=0
while IFS='|' read -r args expect; do
  [ -n "$args" ] || continue
  # shellcheck disable=SC2086
  (cd "$work" && "$bin" --headless --seconds 1 --data-dir "$work/data" $args >"$work/out" 2>"$work/err")
  code=$?
  lines=$(grep -c . "$work/err")
  if [ $code -ne 2 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$expect" "$work/err" || grep -q "terminate\|filesystem_error" "$work/err"; then
    echo "$args: exit $code, $lines lines:"; cat "$work/err"; fail=1
  fi
done <<LIST
--tour /proc/nope|fingertip: --tour /proc/nope: cannot make the folder
--tour $work/file|fingertip: --tour $work/file: it is a file, not a folder
--data-dir /proc/nope|fingertip: --data-dir /proc/nope:
--screenshot /proc/nope/a.png|fingertip: --screenshot /proc/nope/a.png:
--screenshot $work|fingertip: --screenshot $work: it is a folder, not a file
--write-assets /proc/nope|fingertip: --write-assets /proc/nope:
--out $work/file|fingertip: --out $work/file: it is a file, not a folder
--check-story /proc/nope|fingertip: --check-story /proc/nope: no such folder
--monkey --record /proc/nope/a.rec|fingertip: --record /proc/nope/a.rec:
--monkey --record $work|fingertip: --record $work: it is a folder, not a file
LIST
[ $fail -eq 0 ] && echo "every unusable path is refused with one line"
exit $fail
