#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The C libraries behind morvane-worksheet's writers, compiled to WebAssembly for the teacher's
# module from Debian's own source packages, at the versions the native program links:
#   tools/wasm_libraries.sh [FOLDER]      (default build/wasm-libs)
# FOLDER/prefix gets the static libraries, headers and pkg-config files. Each library is
# fetched, checked and built once; it is built again only when its version, its recipe below
# or a library it builds on changes (FOLDER/stamps). The system's apt set-up is left alone:
# the source index and apt's cache live in FOLDER/apt.
set -euo pipefail

folder=$(realpath -m "${1:-build/wasm-libs}")
prefix=$folder/prefix
downloads=$folder/downloads
stamps=$folder/stamps
jobs=${MORVANE_JOBS:-8}
# Our own changes to the libraries, beside Debian's.
patches=$(dirname "$(realpath "$0")")/wasm_patches
mkdir -p "$prefix" "$downloads" "$stamps"
# Debian's emscripten finds its JavaScript parser there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Source package, version, and the SHA-256 of its .dsc, which names every file's checksum; the
# versions are Debian 12's, so that the module's writers give the native program's bytes.
# Packages in order, each after those it builds on. pixman's Debian changes come as a
# 1.0-format .diff.gz, which Debian's mirror answers with "404 Not Found": its upstream tarball,
# held to the .dsc, is built as it is ("upstream"); so is qrencode's, whose debian.tar.xz the
# mirror answers the same way.
packages=(
  "zlib 1:1.2.13.dfsg-1+deb12u1 6c230384154d40549de3514d9eb4456def3dc65e9fe24ff07449f5fa72ac1907"
  "libpng1.6 1.6.39-2+deb12u6 efd9099f7f74c7bcd4f1540a97be3ce1cb9bc4ff97dfc2062ea66117b17ce686"
  "pixman 0.42.2-1 393302f5ba22d1206c456902baa02cdd577cb74fe35ec6659f587cce67b91b3d upstream"
  "freetype 2.12.1+dfsg-5+deb12u4 eead829b4bc79107e8e79c4da006110dffe264f9d48b3ba02f76cf7e84b64389"
  "cairo 1.16.0-7 96b21b7b9c9ab4ae689b1191830b53d0b3c38e5664105c36a3c39dee6bcf29a4"
  "pugixml 1.13-0.2 f0ef481b50b6d01b04269fe109a2cace8d9dad6f6eb089f1c9aac5a0913aa7c2"
  "fribidi 1.0.8-2.1 7efd56752103ca3ea6190bbc3ee49b613bc131cd7551fb64c6e9d233d4496553"
  "harfbuzz 6.0.0+dfsg-3 a03b89402656feb6e9b1439f69b55f3cfbd7b1c70a71e18819f0396d1a6fd607"
  "qrencode 4.1.1-1 97439930171a11d0dbbdc18ba3c2cbea9bb974a08638e01a7c8fd6f09962dfc2 upstream"
)

# The binary package whose version each source must match for equal bytes.
declare -A native_package=(
  [zlib]=zlib1g [libpng1.6]=libpng16-16 [pixman]=libpixman-1-0 [freetype]=libfreetype6
  [cairo]=libcairo2 [pugixml]=libpugixml1v5 [fribidi]=libfribidi0 [harfbuzz]=libharfbuzz0b
  [qrencode]=libqrencode4)

apt_dir=$folder/apt
apt_options=(
  -o Dir::Etc::SourceList=/dev/null
  -o Dir::Etc::SourceParts="$apt_dir/sources"
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache="$apt_dir/cache"
)
# As root apt hands the download to its _apt user, who cannot write into the build folder.
[[ $(id -u) -eq 0 ]] && apt_options+=(-o APT::Sandbox::User=root)

# Debian 12's source index, read once per run, and only when a package must be fetched.
apt_ready=
update_source_index() {
  [[ -n $apt_ready ]] && return 0
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources/debian-sources.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get "${apt_options[@]}" -qq update
  apt_ready=1
}

# The SHA-256 of every file the .dsc names (only the upstream tarball's with "upstream"), as
# sha256sum --check reads them. The .dsc's own signature is the maintainer's, whose key Debian 12
# does not install by default: the pin stands for it.
listed_sums() {
  local dsc=$1 part=$2
  awk '/^Checksums-Sha256:/ { within = 1; next } /^[^ ]/ { within = 0 }
    within { print $1 "  " $3 }' "$dsc" |
    if [[ $part == upstream ]]; then grep '\.orig\.tar\.'; else cat; fi
}

# The pinned .dsc and every file it names are in FOLDER/downloads.
downloaded() {
  local dsc=$1 digest=$2 part=$3
  [[ -f $dsc ]] && echo "$digest  $dsc" | sha256sum --check --status &&
    (cd "$downloads" && listed_sums "$dsc" "$part" | sha256sum --check --status)
}

# FOLDER/src/NAME: the package's sources with Debian's patches applied. apt checks every file
# it downloads against the signed index; here the .dsc is held to the pin above, and the other
# files to the .dsc.
unpack() {
  local name=$1 version=$2 digest=$3 part=${4:-}
  local dsc="$downloads/${name}_${version#*:}.dsc"
  local only=()
  [[ $part == upstream ]] && only=(--tar-only)
  if ! downloaded "$dsc" "$digest" "$part"; then
    update_source_index
    (cd "$downloads" && apt-get "${apt_options[@]}" -qq source --download-only --dsc-only \
      "$name=$version" && apt-get "${apt_options[@]}" -qq source --download-only "${only[@]}" \
      "$name=$version")
  fi
  if ! downloaded "$dsc" "$digest" "$part"; then
    echo "wasm_libraries: $name $version's files are not the pinned ones ($dsc)" >&2
    exit 1
  fi
  local sums
  sums=$(listed_sums "$dsc" "$part")
  rm -rf "$folder/src/$name"
  mkdir -p "$folder/src"
  if [[ $part == upstream ]]; then
    mkdir -p "$folder/src/$name"
    tar -xf "$downloads/$(awk '{ print $2 }' <<<"$sums")" -C "$folder/src/$name" \
      --strip-components=1
  else
    # Debian's patches applied, as its package is built.
    dpkg-source --no-check -x "$dsc" "$folder/src/$name" >/dev/null
  fi
}

# Patches touched configure.ac and the Makefile.am files, whose generated scripts ship in the
# tarball: make them newer again, so that make does not ask for automake.
settle_autotools() {
  local source=$1
  find "$source" -name aclocal.m4 -exec touch {} +
  sleep 1
  find "$source" \( -name configure -o -name config.h.in \) -exec touch {} +
  sleep 1
  find "$source" -name Makefile.in -exec touch {} +
}

cmake_build() {
  local source=$1 build=$2
  shift 2
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1
}

# Autotools under emscripten, into BUILD from SOURCE with C flags CFLAGS and the options after
# them; pkg-config sees the prefix alone (EM_PKG_CONFIG_PATH).
autotools_configure() {
  local source=$1 build=$2 cflags=$3
  shift 3
  mkdir -p "$build"
  (cd "$build" && env EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" CFLAGS="-O2 $cflags" \
    CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" emconfigure "$source/configure" \
    --prefix="$prefix" --host=wasm32-unknown-emscripten --disable-shared --enable-static "$@" \
    >"$build.log" 2>&1)
}

# zlib's own configure: Debian's source leaves out the Windows files its CMake build lists.
build_zlib() {
  local source=$1 build=$2
  mkdir -p "$build"
  (cd "$build" && CFLAGS=-O2 emconfigure "$source/configure" --static --prefix="$prefix" \
    >"$build.log" 2>&1) &&
    emmake make -C "$build" -j "$jobs" install >>"$build.log" 2>&1
}

build_libpng1.6() {
  cmake_build "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

# The plain C code paths: WebAssembly has none of the processors' SIMD that pixman knows.
build_pixman() {
  local source=$1 build=$2
  settle_autotools "$source"
  autotools_configure "$source" "$build" "" --disable-openmp --disable-loongson-mmi \
    --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd \
    --disable-arm-neon --disable-arm-a64-neon --disable-arm-iwmmxt --disable-mips-dspr2 \
    --disable-gnuplot --disable-gtk --disable-libpng --disable-timers &&
    emmake make -C "$build/pixman" -j "$jobs" install >>"$build.log" 2>&1 &&
    emmake make -C "$build" install-pkgconfigDATA >>"$build.log" 2>&1
}

# No HarfBuzz, Brotli, bzip2 or PNG (colour bitmap fonts); zlib is the module's own, as in
# Debian's build, where FreeType would otherwise compile in a copy of its own.
build_freetype() {
  cmake_build "$1" "$2" -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE \
    -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE -DFT_REQUIRE_ZLIB=TRUE \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

# The image, PDF and PNG surfaces and FreeType fonts; no fontconfig, windowing systems,
# threads or GLib. Its PDFs name their font subsets as the native cairo does
# (wasm_patches/cairo-subset-tag.patch).
build_cairo() {
  local source=$1 build=$2
  settle_autotools "$source"
  patch --quiet -p1 -d "$source" <"$patches/cairo-subset-tag.patch"
  # Its config.sub is older than emscripten's triplet: Debian's build too takes autotools-dev's.
  cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$source/build/"
  # The module has one thread: cairo is told so, as it asks, in place of a mutex. WebAssembly is
  # little-endian, which configure's search of an object file cannot see.
  autotools_configure "$source" "$build" -DCAIRO_NO_MUTEX=1 \
    --enable-ft --disable-fc --enable-pdf --enable-png --disable-ps --disable-svg \
    --disable-script --disable-xlib --disable-xlib-xrender --disable-xcb --disable-xlib-xcb \
    --disable-xcb-shm --disable-qt --disable-quartz --disable-quartz-font --disable-quartz-image \
    --disable-win32 --disable-win32-font --disable-os2 --disable-beos --disable-drm \
    --disable-gallium --disable-gl --disable-glesv2 --disable-glesv3 --disable-cogl \
    --disable-directfb --disable-vg --disable-egl --disable-glx --disable-wgl \
    --disable-test-surfaces --disable-tee --disable-xml --disable-gobject --disable-trace \
    --disable-interpreter --disable-symbol-lookup --disable-valgrind --disable-pthread \
    --disable-gtk-doc ax_cv_c_float_words_bigendian=no &&
    emmake make -C "$build/src" -j "$jobs" install >>"$build.log" 2>&1
}

# Compiled with the module's C++ exceptions, as pugixml's callers are.
build_pugixml() {
  cmake_build "$1" "$2" -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS=-fexceptions
}

# The library alone: its tables ship generated, and its tools and documentation are not needed.
build_fribidi() {
  local source=$1 build=$2
  settle_autotools "$source"
  # As for cairo: autotools-dev's config.sub knows emscripten's triplet.
  cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$source/"
  autotools_configure "$source" "$build" "" --disable-debug &&
    emmake make -C "$build/lib" -j "$jobs" install >>"$build.log" 2>&1 &&
    emmake make -C "$build" install-pkgconfigDATA >>"$build.log" 2>&1
}

# Its own OpenType functions and built-in Unicode data: no GLib, GObject, ICU, graphite2, cairo
# or FreeType (the options' defaults, written out), and no subsetter. One thread, as for cairo.
build_harfbuzz() {
  cmake_build "$1" "$2" -DBUILD_SHARED_LIBS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF -DHB_HAVE_FREETYPE=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_BUILD_SUBSET=OFF -DCMAKE_C_FLAGS=-DHB_NO_MT -DCMAKE_CXX_FLAGS=-DHB_NO_MT
}

# The library alone, for the teacher's page's QR codes: no command-line tool, so no libpng.
build_qrencode() {
  cmake_build "$1" "$2" -DBUILD_SHARED_LIBS=OFF -DWITH_TOOLS=OFF -DWITH_TESTS=OFF -DWITHOUT_PNG=ON
}

# The licence texts that go with the module, into FOLDER/prefix/licences/NAME: Debian's
# copyright file where it is there, and the upstream ones (FreeType's in docs/).
collect_licences() {
  local name=$1 source=$2
  local into=$prefix/licences/$name
  rm -rf "$into"
  mkdir -p "$into"
  [[ -f $source/debian/copyright ]] && cp "$source/debian/copyright" "$into/"
  find "$source" "$source/docs" -maxdepth 1 -type f \( -iname 'COPYING*' -o -iname 'LICEN[CS]E*' \
    -o -name FTL.TXT -o -name GPLv2.TXT \) -exec cp {} "$into/" \; 2>/dev/null || true
}

# What a library's build depends on: its version and recipe, and the stamps before it.
native=$(dpkg --print-architecture)
chain=
for entry in "${packages[@]}"; do
  read -r name version digest part <<<"$entry"
  installed=$(dpkg-query -W -f='${Version}' "${native_package[$name]}:$native" 2>/dev/null || true)
  if [[ -n $installed && $installed != "$version" ]]; then
    echo "wasm_libraries: warning: ${native_package[$name]} $installed is installed, the module" \
      "builds $name $version; their outputs may differ" >&2
  fi
  recipe=$({ declare -f "build_$name" settle_autotools cmake_build autotools_configure \
    collect_licences && cat "$patches"/*; } | sha256sum | cut -c1-16)
  chain=$(echo "$chain $name $version $recipe" | sha256sum | cut -c1-16)
  stamp=$stamps/$name
  if [[ -f $stamp && $(cat "$stamp") == "$chain" ]]; then continue; fi
  echo "wasm_libraries: building $name $version for WebAssembly"
  unpack "$name" "$version" "$digest" "$part"
  rm -rf "$folder/build/$name"
  mkdir -p "$folder/build"
  if ! "build_$name" "$folder/src/$name" "$folder/build/$name"; then
    echo "wasm_libraries: $name failed; see $folder/build/$name.log" >&2
    exit 1
  fi
  collect_licences "$name" "$folder/src/$name"
  echo "$chain" >"$stamp"
done
