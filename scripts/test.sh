#!/usr/bin/env bash
# Every test, from a fresh Debian 12 machine (as root): installs what is
# missing, builds natively with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the test suite, then cross-builds for Windows and runs the Windows
# checks under Wine on a private X desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/ensure-packages.sh cmake ninja-build g++ libgtest-dev g++-mingw-w64-x86-64-posix \
  wine64 xvfb openbox

jobs=$(nproc)

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug -DANIMATOR_SANITIZE=ON
cmake --build build/native -j "$jobs"
ctest --test-dir build/native --output-on-failure -j "$jobs" "$@"

cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
cmake --build build/windows -j "$jobs"
scripts/with-desktop.sh ctest --test-dir build/windows --output-on-failure "$@"
