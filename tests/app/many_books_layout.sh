#!/usr/bin/env bash
# The book list at every screen shape with as many books as asked: a resources folder whose list
# names COUNT books (the authored two, taken in turn), with every kind of cover (an emblem, an
# emblem no prop draws, none, a long title), must pass the layout check.
# Usage: many_books_layout.sh <fingertip> <resources> <count> [picture folder]
set -eu
bin=$1 resources=$2 count=$3 pictures=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
res="$work/resources"
mkdir -p "$res"
ln -s "$resources/fonts" "$res/fonts"
covers=('cover="#2c5a7a" emblem="story_lighthouse"' 'cover="#6b2a36" emblem="story_train"'
        'cover="#3d6b35" emblem="no_such_prop"' '' 'emblem="story_moon"' 'cover="#8a6a1c"' 'cover="#44335a" emblem="story_tower"')
titles=('The Lighthouse on Gull Rock' 'The Night Express' 'A Case Whose Title Runs On Far Longer Than Most'
        'Book Four' 'The Moon Over the Marshes' 'Six' 'The Tower')
{
  echo '<Books>'
  for ((i = 0; i < count; i++)); do
    ln -s "$resources/book$((i % 2 + 1))" "$res/book$((i + 1))"
    echo "  <Book ${covers[i % 7]}>${titles[i % 7]}</Book>"
  done
  echo '</Books>'
} >"$res/books.xml"
if [ -n "$pictures" ]; then
  "$bin" --tour "$pictures" --resources "$res" --data-dir "$work/tour" >"$work/tour.out" 2>&1 || true
fi
if ! "$bin" --check-layout --resources "$res" --data-dir "$work/data" >"$work/out" 2>"$work/log"; then
  grep -v '^addProgess\|^>>>' "$work/out" | tail -n 20
  echo "the layout check with $count books found problems"
  exit 1
fi
if ! grep -q "screens at 3 shapes, 0 problems" "$work/out"; then
  echo "the layout check with $count books did not report"; tail -n 5 "$work/out"; exit 1
fi
echo "$count books: $(grep 'screens at 3 shapes' "$work/out")"
