#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR, prefix /opt/fingertip), checks the installed tree
# (the program in games/, manual page, copyright and changelog, menu entry, AppStream metadata, icons at
# every size), runs the installed program from outside the source tree (it must take the installed
# resources, and they must be whole), then uninstalls and checks nothing of ours is left.
set -eu
build=$1
source=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
manifest="$build/install_manifest.txt"
kept_manifest=""
[ -f "$manifest" ] && { kept_manifest="$root/manifest.before"; cp "$manifest" "$kept_manifest"; }
restore_manifest() { if [ -n "$kept_manifest" ]; then cp "$kept_manifest" "$manifest"; else rm -f "$manifest"; fi; }
trap 'restore_manifest; rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /opt/fingertip >"$root/install.log"
prefix="$root/opt/fingertip"
id=org.example.Fingertip
fail=0
for f in games/fingertip share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/fingertip.6.gz share/doc/fingertip/copyright share/doc/fingertip/changelog.gz \
         share/fingertip/resources/book1/book.xml share/fingertip/resources/book2/book.xml \
         share/fingertip/resources/fonts/DejaVuSans.ttf; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; fail=1; }
done
for side in 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${side}x${side}/apps/fingertip.png"
  [ -s "$icon" ] || { echo "not installed: the $side px icon"; fail=1; continue; }
  # A PNG of side x side pixels: the signature, then the width and height of the header chunk.
  hex=$(printf '%08x' "$side")
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  [ "$header" = "89504e470d0a1a0a0000000d49484452${hex}${hex}" ] || { echo "the $side px icon is not $side x $side: $header"; fail=1; }
done
[ $fail -eq 0 ] || { cat "$root/install.log"; exit 1; }
# Nothing lands outside the prefix; no licence file among the resources (it is in the copyright file).
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 2 ! -path ./opt ! -path ./opt/fingertip ! -path ./install.log \
          ! -path ./manifest.before)
[ -z "$outside" ] || { echo "installed outside the prefix: $outside"; exit 1; }
[ ! -e "$prefix/share/fingertip/resources/fonts/LICENSE" ] || { echo "the font's licence is installed among the resources"; exit 1; }
grep -q '^Exec=fingertip$' "$prefix/share/applications/$id.desktop"
grep -q '^Icon=fingertip$' "$prefix/share/applications/$id.desktop"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml"
version=$("$prefix/games/fingertip" --version)
[[ "$version" =~ ^fingertip\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "--version says: $version"; exit 1; }
grep -qF "<release version=\"${version#fingertip }\"" "$prefix/share/metainfo/$id.metainfo.xml" || {
  echo "the AppStream release is not ${version#fingertip }"; exit 1; }
zcat "$prefix/share/doc/fingertip/changelog.gz" | head -1 | grep -qF "fingertip (${version#fingertip })" || {
  echo "the changelog's first entry is not ${version#fingertip }"; exit 1; }
zcat "$prefix/share/man/man6/fingertip.6.gz" | grep -q '^\.TH FINGERTIP "6"' || { echo "the manual page is not of section 6"; exit 1; }
zcat "$prefix/share/man/man6/fingertip.6.gz" | grep -q -- 'data\\-dir' || { echo "the manual page lacks the options"; exit 1; }
# The copyright file is machine-readable and carries the font's licence word for word.
copyright="$prefix/share/doc/fingertip/copyright"
head -1 "$copyright" | grep -qF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
if [ -n "$source" ]; then
  sed -n '/^License: bitstream-vera/,/^$/p' "$source/resources/fonts/LICENSE" | sed 's/ *$//' | grep -v '^$' >"$root/font-licence"
  grep -vxF -f "$copyright" "$root/font-licence" >"$root/missing-licence" || true
  [ ! -s "$root/missing-licence" ] || { echo "the copyright file lacks the font's licence:"; head -3 "$root/missing-licence"; exit 1; }
fi
# The validators, where they are installed (make package-check installs them).
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/$id.desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$root/as.log" 2>&1 || {
  cat "$root/as.log"; exit 1; }; fi

cd "$root"
env -u FT_RESOURCES "$prefix/games/fingertip" --headless --seconds 3 --data-dir "$root/data" >"$root/run.out" 2>"$root/run.err" || {
  echo "the installed program failed"; tail -20 "$root/run.err"; exit 1; }
grep -qF "resources: $prefix/share/fingertip/resources (installed)" "$root/run.err" || {
  echo "the installed program did not take the installed resources:"; grep "resources:" "$root/run.err"; exit 1; }
[ -s "$root/data/prefs.json" ] || { echo "no preferences were saved"; exit 1; }
# The installed books, templates and pictures read as the tree's do.
env -u FT_RESOURCES "$prefix/games/fingertip" --check-story >"$root/check.out" 2>&1 || { tail -20 "$root/check.out"; exit 1; }
# FT_RESOURCES names another folder, and a folder that does not exist is passed over with a line.
cp -r "$prefix/share/fingertip/resources" "$root/copy"
FT_RESOURCES="$root/copy" "$prefix/games/fingertip" --check-story 2>&1 | grep -qF "resources: $root/copy (FT_RESOURCES)"
FT_RESOURCES="$root/missing" "$prefix/games/fingertip" --check-story >"$root/missing.out" 2>&1
grep -qF "FT_RESOURCES=$root/missing is not a folder" "$root/missing.out"
grep -qF "(installed)" "$root/missing.out"

# Uninstalling removes every file the install listed, and our own folders; a file of someone else's in
# a shared folder stays.
touch "$prefix/share/applications/other.desktop"
DESTDIR="$root" cmake -DMANIFEST="$manifest" -P "$here/../../cmake/Uninstall.cmake" >"$root/uninstall.log"
left=$(cd "$prefix" && find . -type f ! -path ./share/applications/other.desktop)
[ -z "$left" ] || { echo "left after uninstalling: $left"; exit 1; }
[ ! -e "$prefix/share/fingertip" ] && [ ! -e "$prefix/share/doc/fingertip" ] || { echo "our folders are left"; exit 1; }
[ -e "$prefix/share/applications/other.desktop" ] || { echo "uninstalling removed a file it did not install"; exit 1; }
echo "the installed program runs from $prefix, and uninstalls"
