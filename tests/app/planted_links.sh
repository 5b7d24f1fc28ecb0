#!/usr/bin/env bash
# Symbolic links planted where the program writes: none is written through. A link at a file's name
# is replaced by the file; a linked output folder takes nothing, with a line that says so.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
echo precious >"$work/victim"
mkdir -p "$work/elsewhere" "$work/sim" "$work/shots"
ln -s "$work/victim" "$work/sim/summary.md"
ln -s "$work/victim" "$work/sim/players.csv"
ln -s "$work/elsewhere" "$work/sim/plots"
ln -s "$work/victim" "$work/shots/last.png"
fail=0
"$bin" --simulate knife --players 1 --hours 0.02 --out "$work/sim" >/dev/null 2>"$work/sim.err" || {
  echo "the simulation failed:"; tail -5 "$work/sim.err"; fail=1; }
grep -q "plots is a symbolic link; nothing is written into a linked folder" "$work/sim.err" || {
  echo "no line about the linked plots folder:"; tail -5 "$work/sim.err"; fail=1; }
"$bin" --headless --seconds 1 --data-dir "$work/data" --screenshot "$work/shots/last.png" >/dev/null 2>&1 || {
  echo "the screenshot run failed"; fail=1; }
ln -s "$work/elsewhere" "$work/tour"
"$bin" --tour "$work/tour" --seconds 5 --data-dir "$work/data2" >/dev/null 2>"$work/tour.err"
grep -q "is a symbolic link" "$work/tour.err" || { echo "the linked tour folder was used"; fail=1; }
"$bin" --write-assets "$work/assets" >/dev/null 2>&1
ln -s "$work/elsewhere" "$work/assets2"
"$bin" --write-assets "$work/assets2" >/dev/null 2>&1 && { echo "--write-assets wrote into a linked folder"; fail=1; }
[ "$(cat "$work/victim")" = precious ] || { echo "a file was written through a link"; fail=1; }
[ -z "$(ls -A "$work/elsewhere")" ] || { echo "a linked folder got files:"; ls "$work/elsewhere"; fail=1; }
for f in sim/summary.md sim/players.csv shots/last.png; do
  [ -f "$work/$f" ] && [ ! -L "$work/$f" ] || { echo "$f is not a file of its own"; fail=1; }
done
[ $fail -eq 0 ] && echo "no planted link is written through"
exit $fail
