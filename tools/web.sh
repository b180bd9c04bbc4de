#!/usr/bin/env bash
# Poppet in the browser: a WebAssembly build of the game, the stage and the art as they are.
#   bash tools/web.sh                installs what is missing, builds the C libraries once into a
#                                    cache outside the tree, then the game into build-web/
#   bash tools/web.sh --serve [PORT] serves build-web/ on http://127.0.0.1:PORT/ (default 8017)
# The libraries (zlib, libpng, FreeType, expat, fontconfig, pixman, cairo) are built from Debian's
# own source packages with Debian's emscripten; nothing else is downloaded. The cache is
# $POPPET_WEB_CACHE, else ~/.cache/poppet-web; it is rebuilt when this recipe or emscripten changes.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$PWD
cache=${POPPET_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/poppet-web}
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
out=$tree/build-web

say() { echo "poppet-web: $*" >&2; }

if [ "${1:-}" = "--serve" ]; then
  port=${2:-8017}
  [ -f "$out/index.html" ] || { say "nothing to serve: run 'bash tools/web.sh' first"; exit 1; }
  say "serving $out on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$out" "$port"
fi
[ $# -eq 0 ] || { say "usage: bash tools/web.sh [--serve [PORT]]"; exit 2; }

# --- what the machine needs --------------------------------------------------------------------

packages=(emscripten dpkg-dev autotools-dev gperf make cmake ninja-build pkg-config python3 xz-utils fonts-dejavu-core)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    say "missing packages: ${missing[*]}; install them as root: apt-get install -y ${missing[*]}"
    exit 1
  fi
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Source packages come from the main suite (the security suite's sources may be missing): a
# deb-src entry beside the machine's deb entry for it, added once.
srcList=/etc/apt/sources.list.d/poppet-web-src.sources
ensure_deb_src() {
  apt-cache showsrc cairo 2>/dev/null | grep -q '^Package: cairo' && return 0
  [ "$(id -u)" -eq 0 ] || { say "no deb-src entries: as root, add a deb-src line for the main suite"; exit 1; }
  local uri suite keyring
  uri=$(grep -rhoE '^URIs: *\S+' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -1 | awk '{print $2}')
  [ -n "$uri" ] || uri=$(grep -hE '^deb +http' /etc/apt/sources.list 2>/dev/null | grep -v security | head -1 | awk '{print $2}')
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
    "${uri:-http://deb.debian.org/debian}" "$suite" "$keyring" >"$srcList"
  say "added $srcList"
  apt-get update -qq
}

install_missing "${packages[@]}"
ensure_deb_src

export NODE_PATH=/usr/share/nodejs   # emscripten's own node modules (the machine's node is not Debian's)
export EMCC_SKIP_SANITY_CHECK=1

# --- the C libraries, once -------------------------------------------------------------------------

prefix=$cache/prefix

# Unpacks a source package into $cache/build/NAME: Debian's patches applied when the whole source
# package is on the mirror, else its upstream tarball alone (pixman's Debian diff is packaging only).
unpack() {
  local pkg=$1 dir=$cache/build/$1 dsc
  mkdir -p "$cache/src/$pkg"
  (cd "$cache/src/$pkg" && { ls ./*.dsc >/dev/null 2>&1 || apt-get source --download-only -qq "$pkg" >/dev/null 2>&1 || true; })
  dsc=$(ls "$cache/src/$pkg"/*.dsc 2>/dev/null | head -1)
  [ -n "$dsc" ] || { say "cannot fetch the source package $pkg"; exit 1; }
  rm -rf "$dir" && mkdir -p "$dir"
  if ! dpkg-source -q -x "$dsc" "$dir/src" >/dev/null 2>&1; then
    rm -rf "$dir/src" && mkdir -p "$dir/src"
    local orig
    orig=$(ls "$cache/src/$pkg"/*.orig.tar.* | grep -v '\.asc$' | grep -vE 'orig-' | head -1)
    tar -xf "$orig" -C "$dir/src" --strip-components=1
  fi
  # One time for every file: Debian's patches touch configure.ac and Makefile.am (maintainer mode,
  # shared-library exports), which would otherwise send make to regenerate with automake.
  find "$dir/src" -exec touch -h -d "@$(date +%s)" {} +
  echo "$dir/src"
}

cflags="-O2"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig

cmake_lib() {  # cmake_lib SRC BUILD ARGS...: an emscripten CMake build installed into the prefix
  local src=$1 build=$2; shift 2
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$cflags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$build" -j "$jobs" >/dev/null
  cmake --install "$build" >/dev/null
}

build_zlib_png() {
  local src
  src=$(unpack zlib)
  (cd "$src" && CFLAGS="$cflags" emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j "$jobs" libz.a >/dev/null && emmake make install >/dev/null)
  src=$(unpack libpng1.6)
  cmake_lib "$src" "$cache/build/libpng1.6/out" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_freetype() {  # outlines; gzip through our zlib, and no bzip2, PNG glyphs, HarfBuzz or Brotli
  local src
  src=$(unpack freetype)
  cmake_lib "$src" "$cache/build/freetype/out" -DFT_REQUIRE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
    -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_expat() {
  local src build=$cache/build/expat/out
  src=$(unpack expat)
  # Debian's patches test `XML_DTD == 1`, as its autotools header defines it; CMake's defines it empty.
  sed -i 's/^#cmakedefine XML_DTD$/#define XML_DTD 1/' "$src/expat/expat_config.h.cmake"
  cmake_lib "$src/expat" "$build" -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_DOCS=OFF
}

build_pixman() {  # plain C: wasm has none of the SIMD paths
  local src
  src=$(unpack pixman)
  (cd "$src" && CFLAGS="$cflags" emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --disable-openmp --disable-loongson-mmi --disable-mmx --disable-sse2 \
    --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-a64-neon \
    --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gcc-inline-asm --disable-timers --disable-gtk \
    --disable-libpng >/dev/null &&
    emmake make -C pixman -j "$jobs" >/dev/null && emmake make -C pixman install >/dev/null &&
    emmake make install-pkgconfigDATA >/dev/null)
}

# fontconfig finds "DejaVu Sans" for cairo's font selection, as on the desktop; its configuration
# and the font files are shipped with the game (host/web/fonts.conf).
build_fontconfig() {
  local src
  src=$(unpack fontconfig)
  cp /usr/share/misc/config.sub "$src/config.sub"  # knows emscripten
  (cd "$src" && CFLAGS="$cflags" emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --disable-docs --disable-nls --disable-iconv --disable-cache-build \
    --sysconfdir=/etc --localstatedir=/var --with-default-fonts=/fonts --with-cache-dir=/tmp/fontconfig \
    >/dev/null &&
    emmake make -j "$jobs" -C fc-case >/dev/null && emmake make -j "$jobs" -C fc-lang >/dev/null &&
    emmake make -j "$jobs" -C src >/dev/null && emmake make -C src install >/dev/null &&
    emmake make -C fontconfig install >/dev/null && emmake make install-pkgconfigDATA >/dev/null)
}

# cairo 1.16: the image surface, PNG and FreeType through fontconfig; one thread, so no mutexes.
build_cairo() {
  local src
  src=$(unpack cairo)
  cp /usr/share/misc/config.sub "$src/build/config.sub"  # knows emscripten
  (cd "$src" && CFLAGS="$cflags -DCAIRO_NO_MUTEX=1" ax_cv_c_float_words_bigendian=no \
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared \
    --enable-static --enable-png --enable-ft --enable-fc --disable-xlib --disable-xcb --disable-xlib-xrender \
    --disable-quartz --disable-win32 --disable-script --disable-ps --disable-pdf --disable-svg \
    --disable-gobject --disable-interpreter --disable-trace --disable-symbol-lookup --disable-valgrind \
    --disable-gl --disable-glesv2 --disable-glesv3 --disable-egl --disable-glx --disable-wgl \
    --disable-full-testing >/dev/null &&
    emmake make -C src -j "$jobs" >/dev/null && emmake make -C src install >/dev/null)
}

# Each step is stamped with a hash of its recipe (and of emscripten's version); a step runs again
# when its stamp differs or a step before it ran, so a changed recipe rebuilds only what it must.
common=$( { declare -f unpack cmake_lib; echo "$cflags"; emcc --version | head -1; } )
stamp_of() { { echo "$common"; declare -f "$1"; } | sha256sum | cut -c1-16; }
stale() { [ "$(cat "$prefix/.stamps/$1" 2>/dev/null)" != "$(stamp_of "$1")" ]; }
run_step() { ( set -e; "$1" ) >"$cache/logs/$1.log" 2>&1 && stamp_of "$1" >"$prefix/.stamps/$1"; }

mkdir -p "$prefix/.stamps" "$cache/build" "$cache/logs"
start=$SECONDS
ran=0
pids=()
chain_jobs=$(( jobs / 3 > 0 ? jobs / 3 : 1 ))  # three chains share the build's cores
# Independent chains side by side (FreeType uses zlib); each step in a chain after a step that ran
# runs too.
for chain in "build_zlib_png build_freetype" build_expat build_pixman; do
  todo=() after=0
  for step in $chain; do
    if [ $after -eq 1 ] || stale $step; then todo+=("$step"); after=1; fi
  done
  [ ${#todo[@]} -gt 0 ] || continue
  [ $ran -eq 1 ] || say "building the C libraries into $cache (once; logs in $cache/logs)"
  ran=1
  ( for step in "${todo[@]}"; do jobs=$chain_jobs run_step $step || exit 1; done ) &
  pids+=("$!:${todo[*]}")
done
failed=0
for entry in "${pids[@]}"; do
  wait "${entry%%:*}" || { say "${entry#*:} failed; see the logs in $cache/logs"; failed=1; }
done
[ $failed -eq 0 ] || exit 1
for step in build_fontconfig build_cairo; do
  if [ $ran -eq 1 ] || stale $step; then
    ran=1
    run_step $step || { say "$step failed; see $cache/logs/$step.log"; exit 1; }
  fi
done
[ $ran -eq 0 ] || say "libraries built in $((SECONDS - start)) s"

# --- the game --------------------------------------------------------------------------------------

say "building the game into build-web/"
emcmake cmake -S host/web -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOPPET_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$out" -j "$jobs"
for f in index.html poppet.js poppet.wasm poppet.data; do
  [ -s "$out/$f" ] || { say "the build made no $f"; exit 1; }
done
say "built: $(du -h "$out/poppet.wasm" | cut -f1) wasm, $(du -h "$out/poppet.data" | cut -f1) fonts; play it with 'bash tools/web.sh --serve'"
