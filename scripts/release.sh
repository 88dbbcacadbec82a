#!/usr/bin/env bash
# The release, from a fresh Debian 12 machine (as root): installs what is
# missing, builds the Windows program for both architectures (Release,
# mingw-w64), packs the ZIP (each architecture's animator.exe with the sample
# animations, the user guide, the licence and the notices) and checks it.
# Prints where the ZIP is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/windows-packages.sh
jobs=$(nproc)
echo "==> building the 32-bit program (preset windows-i686)"
cmake --preset windows-i686 >/dev/null
cmake --build --preset windows-i686 -j "$jobs" --target animator
echo "==> building the 64-bit program (preset windows)"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs" --target animator
echo "==> packing and checking the archive"
rm -f build/windows/screen-name-animator-*-windows.zip
cpack --config build/windows/CPackConfig.cmake -B build/windows >/dev/null
zip=$(ls build/windows/screen-name-animator-*-windows.zip)
bash scripts/check-release.sh "$zip"
echo "The release: $PWD/$zip"
