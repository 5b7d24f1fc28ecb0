#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR, prefix /opt/fingertip) and runs the installed
# program from outside the source tree: it must take the installed resources, and they must be whole.
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /opt/fingertip >"$root/install.log"
prefix="$root/opt/fingertip"
fail=0
for f in bin/fingertip share/applications/fingertip.desktop share/icons/hicolor/256x256/apps/fingertip.png \
         share/fingertip/resources/book1/book.xml share/fingertip/resources/book2/book.xml; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; fail=1; }
done
[ $fail -eq 0 ] || { cat "$root/install.log"; exit 1; }
# Nothing lands outside the prefix.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 2 ! -path ./opt ! -path ./opt/fingertip ! -path ./install.log)
[ -z "$outside" ] || { echo "installed outside the prefix: $outside"; exit 1; }
# A PNG of 256 x 256 pixels: the signature, then the width and height of the header chunk.
header=$(od -An -tx1 -N24 "$prefix/share/icons/hicolor/256x256/apps/fingertip.png" | tr -d ' \n')
[ "$header" = "89504e470d0a1a0a0000000d4948445200000100""00000100" ] || { echo "the icon is not a 256 x 256 PNG: $header"; exit 1; }
grep -q '^Exec=fingertip$' "$prefix/share/applications/fingertip.desktop"
grep -q '^Icon=fingertip$' "$prefix/share/applications/fingertip.desktop"

cd "$root"
env -u FT_RESOURCES "$prefix/bin/fingertip" --headless --seconds 3 --data-dir "$root/data" >"$root/run.out" 2>"$root/run.err" || {
  echo "the installed program failed"; tail -20 "$root/run.err"; exit 1; }
grep -qF "resources: $prefix/share/fingertip/resources (installed)" "$root/run.err" || {
  echo "the installed program did not take the installed resources:"; grep "resources:" "$root/run.err"; exit 1; }
[ -s "$root/data/prefs.json" ] || { echo "no preferences were saved"; exit 1; }
# The installed books, templates and pictures read as the tree's do.
env -u FT_RESOURCES "$prefix/bin/fingertip" --check-story >"$root/check.out" 2>&1 || { tail -20 "$root/check.out"; exit 1; }
# FT_RESOURCES names another folder, and a folder that does not exist is passed over with a line.
cp -r "$prefix/share/fingertip/resources" "$root/copy"
FT_RESOURCES="$root/copy" "$prefix/bin/fingertip" --check-story 2>&1 | grep -qF "resources: $root/copy (FT_RESOURCES)"
FT_RESOURCES="$root/missing" "$prefix/bin/fingertip" --check-story >"$root/missing.out" 2>&1
grep -qF "FT_RESOURCES=$root/missing is not a folder" "$root/missing.out"
grep -qF "(installed)" "$root/missing.out"
echo "the installed program runs from $prefix"
