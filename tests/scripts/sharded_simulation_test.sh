#!/bin/bash
# A simulation played in shards and merged gives the players, plays and summary figures of the same
# simulation played in one run: through the Slurm array script's own per-task command (two tasks,
# with the array's variables set as Slurm sets them) and through the GNU parallel script (with xargs
# standing in, so neither tool needs to be installed).
set -euo pipefail
fingertip=${1:?usage: sharded_simulation_test.sh FINGERTIP SOURCE_DIR}
source_dir=${2:?usage: sharded_simulation_test.sh FINGERTIP SOURCE_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/ft-sharded-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy FINGERTIP="$fingertip"
game=investigation players=10 hours=0.05

"$fingertip" --simulate $game --players $players --hours $hours --seed 7 --jobs 4 --out "$work/whole" 2>/dev/null

for task in 0 1; do
  SLURM_ARRAY_TASK_ID=$task SLURM_ARRAY_TASK_COUNT=2 SLURM_CPUS_PER_TASK=2 \
    "$source_dir/packaging/slurm/simulate.sbatch" $game $players "$work/slurm" --hours $hours --seed 7 2>/dev/null
done
"$fingertip" --report-from "$work/slurm/shard-0" "$work/slurm/shard-1" --out "$work/slurm/report" 2>/dev/null

PARALLEL_PROGRAM=xargs "$source_dir/scripts/simulate-parallel.sh" $game $players 3 "$work/parallel" \
  --hours $hours --seed 7 --jobs 2 2>/dev/null

# The summary's figures, without the line that says how long the workers took.
figures() { grep -v "workers took" "$1/summary.md"; }
status=0
for merged in "$work/slurm/report" "$work/parallel/report"; do
  for file in players.csv plays.csv; do
    if ! cmp -s "$work/whole/$file" "$merged/$file"; then
      echo "FAIL: $merged/$file differs from the whole run's"; status=1
    fi
  done
  if ! diff <(figures "$work/whole") <(figures "$merged"); then
    echo "FAIL: $merged/summary.md has other figures than the whole run's"; status=1
  fi
done
rows=$(($(wc -l <"$work/whole/players.csv") - 1))
[ "$rows" -eq $players ] || { echo "FAIL: the whole run has $rows players, not $players"; status=1; }

# A shard twice, or a shard of another run, is refused.
if "$fingertip" --report-from "$work/slurm/shard-0" "$work/slurm/shard-0" --out "$work/twice" 2>/dev/null; then
  echo "FAIL: a shard merged twice was accepted"; status=1
fi
"$fingertip" --simulate $game --players $players --players-from 5 --hours $hours --seed 8 --out "$work/other" 2>/dev/null
if "$fingertip" --report-from "$work/slurm/shard-0" "$work/other" --out "$work/mixed" 2>/dev/null; then
  echo "FAIL: shards of two seeds were merged"; status=1
fi
[ $status -eq 0 ] && echo "sharded runs merge to the whole run's report"
exit $status
