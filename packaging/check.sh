#!/usr/bin/env bash
# Runs Debian's validators on the package in BUILD (make package-check): lintian must report no error
# and no warning other than those in packaging/lintian-kept (each kept with its reason);
# desktop-file-validate and appstreamcli validate (offline) must accept the files inside the package.
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
deb=$(ls -t "$build"/fingertip_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "no package in $build (make package makes one)"; exit 1; }
for tool in lintian desktop-file-validate appstreamcli dpkg-deb; do
  command -v $tool >/dev/null || { echo "$tool is not installed (make package-check installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

echo "== lintian $deb"
lintian --tag-display-limit 0 --display-info "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
if grep -q '^E: ' "$work/lintian.txt"; then echo "lintian reports errors"; fail=1; fi
# A warning not listed as kept is a new one: mend it or list it with the reason.
kept=$(grep -v '^#' "$here/lintian-kept" | awk 'NF { print $1 }')
while read -r tag; do
  [ -n "$tag" ] || continue
  grep -qxF "$tag" <<<"$kept" || { echo "lintian warning not in packaging/lintian-kept: $tag"; fail=1; }
done < <(sed -n 's/^W: [^:]*: \([^ ]*\).*/\1/p' "$work/lintian.txt" | sort -u)

dpkg-deb -x "$deb" "$work/root"
echo "== desktop-file-validate"
for f in "$work"/root/usr/share/applications/*.desktop; do
  desktop-file-validate "$f" || fail=1
done
echo "== appstreamcli validate --no-net"
for f in "$work"/root/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --explain "$f" || fail=1
done
[ $fail -eq 0 ] && echo "the package passes lintian, desktop-file-validate and appstreamcli"
exit $fail
