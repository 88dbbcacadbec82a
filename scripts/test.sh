#!/usr/bin/env bash
# Every test, from a fresh Debian 12 machine (as root): installs what is
# missing, builds natively with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the test suite, then cross-builds the Windows program (64-bit and
# 32-bit) and runs its checks and the end-to-end cases under Wine on a
# private X desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/ensure-packages.sh libgtest-dev
bash scripts/windows-packages.sh

jobs=$(nproc)

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug -DANIMATOR_SANITIZE=ON
cmake --build build/native -j "$jobs"
ctest --test-dir build/native --output-on-failure -j "$jobs" "$@"

cmake -S . -B build/windows-i686 -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
cmake --build build/windows-i686 -j "$jobs"
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DANIMATOR_OTHER_ARCH_BUILD="$PWD/build/windows-i686"
cmake --build build/windows -j "$jobs"
# The release archive holds both programs, standing alone, and the samples.
(cd build/windows && cpack >/dev/null)
bash scripts/check-release.sh build/windows/screen-name-animator-1.0.0-windows.zip
# The 64-bit program runs every Windows check and end-to-end case; the
# 32-bit one its checks of the Win32 layers.
scripts/with-desktop.sh ctest --test-dir build/windows --output-on-failure "$@"
WINEPREFIX=$PWD/build/wineprefix-i686 WINEARCH=win32 \
  scripts/with-desktop.sh ctest --test-dir build/windows-i686 --output-on-failure -E '^e2e\.' "$@"
bash scripts/fuzz.sh 10  # each libFuzzer target for 10 s on its seed corpus
