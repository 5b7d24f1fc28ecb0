#!/usr/bin/env bash
# The game draws its texts with the font it ships, on a system without any fonts: /usr/share/fonts is
# hidden under an empty tmpfs in a private mount namespace, and the splash is taken with the game's
# resources and with a copy of them that lacks the font. With the font the texts draw (no "could not
# be opened" line, and the picture differs from the one without); without it the program says so.
# Needs unshare(1) and the right to mount (root, or a user namespace); skipped (77) otherwise.
set -eu
bin=$1
resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! unshare -m --propagation private true 2>/dev/null; then
  if unshare -rm --propagation private true 2>/dev/null; then ns="unshare -rm --propagation private"
  else echo "cannot make a mount namespace here: skipped"; exit 77; fi
else ns="unshare -m --propagation private"; fi

# One splash picture a second into the knife game, with FT_RESOURCES as given and no system fonts.
shot() {
  local name=$1 res=$2
  $ns sh -c '{ [ ! -d /usr/share/fonts ] || mount -t tmpfs -o size=1m tmpfs /usr/share/fonts; } &&
             [ -z "$(ls -A /usr/share/fonts 2>/dev/null)" ] &&
             FT_RESOURCES="$1" exec "$2" --headless --seconds 1 --data-dir "$3" --screenshot "$4"' \
    sh "$res" "$bin" "$work/data-$name" "$work/$name.png" >"$work/$name.out" 2>"$work/$name.log" || {
    echo "the run $name failed:"; tail -20 "$work/$name.log"; exit 1; }
  [ -s "$work/$name.png" ] || { echo "no picture from the run $name"; exit 1; }
}

shot shipped "$resources"
cp -r "$resources" "$work/nofont"
rm -f "$work/nofont/fonts/DejaVuSans.ttf"
shot nofont "$work/nofont"

fail=0
if grep -q "could not be opened" "$work/shipped.log"; then
  echo "with the shipped font, texts were not drawn:"; grep "font" "$work/shipped.log"; fail=1; fi
grep -q "could not be opened" "$work/nofont.log" || {
  echo "the fonts were not hidden: the run without the shipped font still found one"; fail=1; }
if cmp -s "$work/shipped.png" "$work/nofont.png"; then
  echo "the splash with the shipped font is the same picture as without any font: no text was drawn"; fail=1; fi
[ $fail -eq 0 ] && echo "every text draws with /usr/share/fonts hidden"
exit $fail
