#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a make rule needs and that are missing, and nothing else;
# with `all`, also the page's test tools from npm that tests/web/package-lock.json pins.
#   tools/setup.sh run       building and running the program (make run)
#   tools/setup.sh package   and building the Debian package (make package)
#   tools/setup.sh web       building the page (make web)
#   tools/setup.sh check     the quick tests of the dev build (make check)
#   tools/setup.sh all       and every other test, the fuzz targets and benchmarks (the default)
set -euo pipefail

run_packages=(
  # build
  g++
  cmake
  ninja-build
  pkgconf
  # window
  qt6-base-dev
  libgl-dev
  fonts-liberation
  # Qt's own dialogs in French (qtbase_fr.qm)
  qt6-translations-l10n
  # export
  libjpeg62-turbo-dev
  libpng-dev
  # the zip archives' CRC-32 (libpng-dev brings it too)
  zlib1g-dev
  # worksheets: PDF through cairo, text in DejaVu found through fontconfig; the Moodle
  # question bank's XML through pugixml
  libcairo2-dev
  fonts-dejavu-core
  libpugixml-dev
  # right-to-left worksheets: the bidirectional algorithm and Arabic shaping
  libfribidi-dev
  libharfbuzz-dev
)

package_packages=(
  # manual pages and the icon's PNG sizes
  scdoc
  librsvg2-bin
  # the .deb: CPack's DEB generator reads the binaries with file, dpkg-shlibdeps names
  # their libraries
  dpkg-dev
  file
)

web_packages=(
  # the core compiled to WebAssembly; glibc's sources give the module glibc's sine
  cmake
  emscripten
  glibc-source
  xz-utils
  patch
  # runs the build's tool that writes the window into the page
  nodejs
  # the page's icons
  librsvg2-bin
  # the teacher's module: the worksheet's C libraries built from Debian's source packages
  # (tools/wasm_libraries.sh), their autotools builds told of emscripten by a current
  # config.sub; and the DejaVu faces it embeds
  dpkg-dev
  pkgconf
  make
  autotools-dev
  fonts-dejavu-core
  # each page's scripts joined into one file; the uploaded site's files precompressed
  esbuild
  brotli
  gzip
)

check_packages=(
  # the dev build's tests and benchmarks
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  # independent readers of our pictures and worksheets
  python3
  python3-pil
  python3-numpy
  imagemagick
  libjpeg-turbo-progs
  poppler-utils
  faketime
)

test_packages=(
  # fuzz targets: clang's libFuzzer and sanitizer runtimes
  clang
  libclang-rt-14-dev
  # the arm64 cross-build and its tests under qemu
  g++-aarch64-linux-gnu
  qemu-user-static
  libpng-dev:arm64
  libjpeg62-turbo-dev:arm64
  libgtest-dev:arm64
  libgmock-dev:arm64
  # real-window tests
  xvfb
  xauth
  openbox
  xdotool
  xclip
  x11-utils
  # the page driven in headless Chromium over the DevTools protocol
  chromium
  python3-websocket
  # the teacher's page's QR code read back
  zbar-tools
  # axe-core, the page's accessibility checker, and Lighthouse, which make bench runs, pinned by
  # tests/web/package-lock.json
  npm
  # the package test: its checkers and the manual's index
  lintian
  desktop-file-utils
  appstream
  man-db
  # regenerating the embedded bitmap font (tools/make_font.py)
  fonts-dejavu-extra
  fonts-liberation2
)

case ${1:-all} in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  check) packages=("${run_packages[@]}" "${check_packages[@]}") ;;
  all)
    packages=("${run_packages[@]}" "${package_packages[@]}" "${web_packages[@]}"
      "${check_packages[@]}" "${test_packages[@]}")
    ;;
  *)
    echo "setup: unknown set '$1': run, package, web, check or all" >&2
    exit 2
    ;;
esac

# With a foreign architecture added, a bare name matches each architecture's instance: ask
# for the machine's own first, then for an architecture-independent package.
native=$(dpkg --print-architecture)
missing=()
for package in "${packages[@]}"; do
  # Some nodejs builds carry their own npm, which Debian's npm package cannot join.
  if [[ "$package" == npm ]] && command -v npm >/dev/null 2>&1; then continue; fi
  if [[ "$package" == *:* ]]; then
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  else
    status=$(dpkg-query -W -f='${Status}' "$package:$native" 2>/dev/null ||
      dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  fi
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
# The page's test tools from npm, exactly as the lock file pins them, once npm is there.
install_npm_packages() {
  [[ ${1:-all} == all ]] || return 0
  local folder
  folder="$(dirname "$0")/../tests/web"
  # npm ci writes node_modules/.package-lock.json: newer than the lock, it holds what it pins.
  [[ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ]] && return 0
  npm ci --prefix "$folder" --no-audit --no-fund
}

if [[ ${#missing[@]} -eq 0 ]]; then
  install_npm_packages "${1:-all}"
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: these packages are missing and installing them needs root or sudo: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
if [[ " ${missing[*]} " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo[@]}" dpkg --add-architecture arm64
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_npm_packages "${1:-all}"
