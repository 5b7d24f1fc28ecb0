#!/bin/bash
# A balance simulation as a Slurm job array: each array task plays one shard of the players and
# writes its report into OUT/shard-TASK; merge them afterwards with
#   fingertip --report-from OUT/shard-* --out OUT/report
#
#   sbatch --array=0-99 packaging/slurm/simulate.sbatch GAME PLAYERS OUT [more fingertip options]
#
# The number of tasks is the array's size (SLURM_ARRAY_TASK_COUNT); task T plays players
# PLAYERS*T/TASKS to PLAYERS*(T+1)/TASKS - 1, so every player is in exactly one shard. Each task uses
# the cores Slurm gives it (--cpus-per-task). FINGERTIP names the program (default: fingertip on PATH).
#SBATCH --job-name=fingertip-sim
#SBATCH --cpus-per-task=8
#SBATCH --output=fingertip-sim-%A-%a.log
set -euo pipefail

game=${1:?usage: simulate.sbatch GAME PLAYERS OUT [options]}
players=${2:?usage: simulate.sbatch GAME PLAYERS OUT [options]}
out=${3:?usage: simulate.sbatch GAME PLAYERS OUT [options]}
shift 3
task=${SLURM_ARRAY_TASK_ID:?run it as a job array: sbatch --array=0-N}
tasks=${SLURM_ARRAY_TASK_COUNT:?run it as a job array: sbatch --array=0-N}

from=$((players * task / tasks))
to=$((players * (task + 1) / tasks))
exec "${FINGERTIP:-fingertip}" --simulate "$game" --players "$players" --players-from "$from" --players-to "$to" \
  --jobs "${SLURM_CPUS_PER_TASK:-1}" --out "$out/shard-$task" "$@"
