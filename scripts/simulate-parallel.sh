#!/bin/bash
# A balance simulation in shards run by GNU parallel, on this machine or, with parallel's own
# --sshlogin/--sshloginfile, on several (each needs fingertip installed and OUT on a shared folder):
#
#   scripts/simulate-parallel.sh GAME PLAYERS SHARDS OUT [more fingertip options]
#   PARALLEL="--sshloginfile hosts.txt" scripts/simulate-parallel.sh knife 1000000 200 /shared/sim
#
# Shard S plays players PLAYERS*S/SHARDS to PLAYERS*(S+1)/SHARDS - 1 and writes OUT/shard-S; the
# merged report goes to OUT/report. FINGERTIP names the program (default: fingertip on PATH).
# PARALLEL_PROGRAM names GNU parallel (default: parallel); a plain "xargs" runs the shards here too.
set -euo pipefail

game=${1:?usage: simulate-parallel.sh GAME PLAYERS SHARDS OUT [options]}
players=${2:?usage: simulate-parallel.sh GAME PLAYERS SHARDS OUT [options]}
shards=${3:?usage: simulate-parallel.sh GAME PLAYERS SHARDS OUT [options]}
out=${4:?usage: simulate-parallel.sh GAME PLAYERS SHARDS OUT [options]}
shift 4
fingertip=${FINGERTIP:-fingertip}
mkdir -p "$out"

# One line per shard: the shard's own command.
commands() {
  for ((s = 0; s < shards; s++)); do
    printf '%q ' "$fingertip" --simulate "$game" --players "$players" \
      --players-from $((players * s / shards)) --players-to $((players * (s + 1) / shards)) \
      --out "$out/shard-$s" "$@"
    printf '\n'
  done
}

if [ "${PARALLEL_PROGRAM:-parallel}" = xargs ]; then
  commands "$@" | xargs -P "$(nproc)" -I{} sh -c '{}'
else
  # shellcheck disable=SC2086
  commands "$@" | "${PARALLEL_PROGRAM:-parallel}" ${PARALLEL:-} --halt now,fail=1
fi
shard_dirs=()
for ((s = 0; s < shards; s++)); do shard_dirs+=("$out/shard-$s"); done
"$fingertip" --report-from "${shard_dirs[@]}" --out "$out/report"
