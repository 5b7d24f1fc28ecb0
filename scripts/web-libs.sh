#!/usr/bin/env bash
# The libraries the browser build links, built with emscripten from Debian's source packages.
#
#   scripts/web-libs.sh            prints the prefix (include/, lib/) after building what is missing
#   scripts/web-libs.sh --refresh  reads the source lists again first (a newer Debian version of any
#                                  package then builds a new prefix)
#
# emscripten's own library ports download from the internet; Debian's sources are reachable and
# pinned. apt-get runs with a private configuration (its own deb-src list, state and cache under the
# cache folder), so the machine's sources and package lists stay as they are. The prefix is keyed by
# the packages' versions, the emscripten version and this script, and built once per machine:
#
#   ${FT_WEB_CACHE:-~/.cache/fingertip-web}/prefix-<key>/{include,lib}
#
# Everything but the final path goes to stderr, so `make` can take the path from stdout.
set -euo pipefail

CACHE="${FT_WEB_CACHE:-$HOME/.cache/fingertip-web}"
MIRROR="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
SECURITY="${DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}"
JOBS="${JOBS:-$(nproc)}"
# Source package names in build order (each builds on the ones before it).
PACKAGES=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image libogg libvorbis pugixml)

say() { echo "web-libs: $*" >&2; }

command -v emcc >/dev/null || { say "emcc is missing (apt-get install emscripten)"; exit 1; }
command -v apt-get >/dev/null || { say "apt-get is missing: the libraries come from Debian's source packages"; exit 1; }
# emscripten's JavaScript tools need Debian's acorn.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

. /etc/os-release
SUITE="${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}"

APT="$CACHE/apt"
apt_private() {
    apt-get -q -o Dir::Etc::SourceList="$APT/sources.list" -o Dir::Etc::SourceParts="$APT/sources.list.d" \
        -o Dir::State="$APT/state" -o Dir::Cache="$APT/cache" -o Debug::NoLocking=1 "$@"
}
aptcache_private() {
    apt-cache -o Dir::Etc::SourceList="$APT/sources.list" -o Dir::Etc::SourceParts="$APT/sources.list.d" \
        -o Dir::State="$APT/state" -o Dir::Cache="$APT/cache" "$@"
}

mkdir -p "$APT/sources.list.d" "$APT/state/lists/partial" "$APT/cache/archives/partial"
cat > "$APT/sources.list.new" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $MIRROR $SUITE main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $MIRROR $SUITE-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $SECURITY $SUITE-security main
EOF
if ! cmp -s "$APT/sources.list.new" "$APT/sources.list" 2>/dev/null; then
    mv "$APT/sources.list.new" "$APT/sources.list"
    rm -f "$APT/state/lists/"*Sources* 2>/dev/null || true
else
    rm -f "$APT/sources.list.new"
fi
if [ "${1:-}" = "--refresh" ] || ! ls "$APT/state/lists/"*Sources* >/dev/null 2>&1; then
    say "reading Debian's source lists ($SUITE)"
    apt_private update >&2
fi

# The newest version of each source package in the private lists.
declare -A VERSION
for p in "${PACKAGES[@]}"; do
    v=$(aptcache_private showsrc --only-source "$p" 2>/dev/null | sed -n 's/^Version: //p' |
        while read -r cand; do echo "$cand"; done | sort -u |
        { best=; while read -r cand; do
              if [ -z "$best" ] || dpkg --compare-versions "$cand" gt "$best"; then best=$cand; fi
          done; echo "$best"; })
    [ -n "$v" ] || { say "no source package $p in the lists (try --refresh)"; exit 1; }
    VERSION[$p]=$v
done

EMVERSION=$(emcc --version | head -1)
KEY=$( { for p in "${PACKAGES[@]}"; do echo "$p=${VERSION[$p]}"; done; echo "$EMVERSION"; cat "$0"; } |
       sha256sum | cut -c1-16)
PREFIX="$CACHE/prefix-$KEY"
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"
    exit 0
fi

say "building into $PREFIX:"
for p in "${PACKAGES[@]}"; do say "  $p ${VERSION[$p]}"; done
WORK="$CACHE/work-$KEY"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$PREFIX/include" "$PREFIX/lib"
started=$SECONDS

# Unpacks one source package into $WORK/<name> (without applying for any build dependencies).
unpack() {
    local p=$1
    (cd "$WORK" && apt_private source --download-only "$p=${VERSION[$p]}" >&2)
    local dsc
    dsc=$(ls "$WORK/${p}_"*.dsc | head -1)
    (cd "$WORK" && dpkg-source --no-check -x "$dsc" "$WORK/$p" >&2)
}

# emcmake cmake with everything static, found in and installed to the prefix.
cmake_build() {
    local src=$1; shift
    local build="$WORK/build-$(basename "$src")"
    emcmake cmake -S "$src" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@" >&2
    cmake --build "$build" -j "$JOBS" >&2
    cmake --install "$build" >&2
}

for p in "${PACKAGES[@]}"; do
    say "== $p"
    unpack "$p"
    src="$WORK/$p"
    case $p in
    zlib)
        (cd "$src" && emconfigure ./configure --static --prefix="$PREFIX" >&2 && emmake make -j "$JOBS" install >&2) ;;
    libpng1.6)
        cmake_build "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
            -DZLIB_ROOT="$PREFIX" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" ;;
    freetype)
        cmake_build "$src" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
            -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DZLIB_ROOT="$PREFIX" -DPNG_ROOT="$PREFIX" ;;
    libsdl2)
        cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF ;;
    libsdl2-ttf)
        cmake_build "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
            -DFreetype_ROOT="$PREFIX" ;;
    libsdl2-image)
        cmake_build "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
            -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
            -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=ON \
            -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
            -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF ;;
    libogg)
        # CMake's type-size checks cannot read emscripten's output; wasm32's sizes are fixed.
        sizes=()
        for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
            sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
        done
        cmake_build "$src" -DINSTALL_DOCS=OFF "${sizes[@]}" ;;
    libvorbis)
        cmake_build "$src" -DOGG_ROOT="$PREFIX" ;;
    pugixml)
        cmake_build "$src" -DPUGIXML_BUILD_TESTS=OFF ;;
    esac
done

# The SDL2 add-ons install CMake configurations only; the build finds them with pkg-config.
pc() {
    local name=$1 version=$2 requires=$3 lib=$4
    cat > "$PREFIX/lib/pkgconfig/$name.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name built for the browser from Debian's source
Version: $version
Requires: $requires
Libs: -L\${libdir} -l$lib
Cflags: -I\${includedir}/SDL2
EOF
}
upstream() { local v=${VERSION[$1]#*:}; v=${v%%-*}; echo "${v%%+*}"; }
pc SDL2_ttf "$(upstream libsdl2-ttf)" "sdl2 freetype2" SDL2_ttf
pc SDL2_image "$(upstream libsdl2-image)" "sdl2 libpng" SDL2_image

{ for p in "${PACKAGES[@]}"; do echo "$p ${VERSION[$p]}"; done; echo "$EMVERSION"; } > "$PREFIX/versions.txt"
touch "$PREFIX/.complete"
rm -rf "$WORK"
say "built in $((SECONDS - started)) s"
echo "$PREFIX"
