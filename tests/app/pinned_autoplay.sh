#!/usr/bin/env bash
# One seeded headless autoplay in a fresh data folder must print exactly the pinned result line:
# a change that moves a timing, a collider or a random draw shows up here first.
# Usage: pinned_autoplay.sh <fingertip> <game> <seconds> <expected JSON line>
set -eu
bin=$1 game=$2 seconds=$3 expected=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if ! "$bin" --headless --autoplay --game "$game" --seconds "$seconds" --seed 1 --data-dir "$data" \
    >"$data/out" 2>"$data/log"; then
  echo "the $game autoplay exited with an error"; tail -n 20 "$data/log"; exit 1
fi
got=$(grep '^{' "$data/out" | tail -n 1)
if [ "$got" != "$expected" ]; then
  echo "the $game autoplay result moved"
  echo "expected: $expected"
  echo "got:      $got"
  exit 1
fi
echo "$game autoplay result as pinned"
