#!/usr/bin/env bash
# Installs the Debian packages the project needs that are missing, and nothing else.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkgconf
  # window
  qt6-base-dev libgl-dev fonts-liberation
  # export
  libjpeg62-turbo-dev libpng-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz targets: clang's libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # the arm64 cross-build and its tests under qemu
  g++-aarch64-linux-gnu qemu-user-static libpng-dev:arm64 libjpeg62-turbo-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64
  # real-window tests and independent readers of our pictures
  xvfb xauth openbox xdotool xclip x11-utils imagemagick libjpeg-turbo-progs python3 python3-pil faketime
  # regenerating the embedded bitmap font (tools/make_font.py)
  fonts-dejavu-extra fonts-liberation2
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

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
