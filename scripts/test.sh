#!/usr/bin/env bash
# Every test, from a fresh Debian 12 machine (as root): installs what is
# missing, builds natively with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the test suite, then cross-builds the Windows program (64-bit and
# 32-bit) and runs its checks and the end-to-end cases under Wine on a
# private X desktop, and fuzzes each libFuzzer target briefly.
#
#   bash scripts/test.sh [NATIVE ARGS...] [--windows ARGS...] [--windows-i686 ARGS...]
#
# Arguments are extra ctest arguments that choose tests, each group for one
# run: those before any option for the native run (its areas, one per layer:
# -L text, -L skin, -L platform, -L toolkit, -L animation, -L automation,
# -L ui, and -L sim, -L layers); those after --windows for the 64-bit
# Windows run (its checks and the e2e.* cases); those after --windows-i686
# for the 32-bit one (its checks). A run given none runs all its tests, and
# a selection that runs no test fails. For example:
#   bash scripts/test.sh -L ui --windows -R '^e2e\.exit' --windows-i686 -R platform_helpers
# Every step is built and run either way; the arguments only choose tests.
set -euo pipefail
cd "$(dirname "$0")/.."

native_args=() windows_args=() windows_i686_args=()
run=native
for arg in "$@"; do
  case $run:$arg in
    *:--windows) run=windows ;;
    *:--windows-i686) run=windows_i686 ;;
    native:*) native_args+=("$arg") ;;
    windows:*) windows_args+=("$arg") ;;
    windows_i686:*) windows_i686_args+=("$arg") ;;
  esac
done

# step COMMAND...: says what runs next, then runs it, then how long it took.
step() {
  echo "==> $*"
  local started=$SECONDS
  "$@"
  echo "<== $((SECONDS - started)) s: $*"
}

step bash scripts/ensure-packages.sh libgtest-dev
step bash scripts/windows-packages.sh
step bash scripts/ensure-locale.sh ja_JP.UTF-8  # for the Windows checks in code page 932
jobs=$(nproc)

step cmake --preset native
step cmake --build --preset native -j "$jobs"
step ctest --preset native -j "$jobs" "${native_args[@]}"

step cmake --preset windows-i686
step cmake --build --preset windows-i686 -j "$jobs"
step cmake --preset windows
step cmake --build --preset windows -j "$jobs"
# The release archive holds both programs, standing alone, and the samples.
step cpack --config build/windows/CPackConfig.cmake -B build/windows
step bash scripts/check-release.sh build/windows/screen-name-animator-*-windows.zip
# The 64-bit program runs every Windows check and end-to-end case; the
# 32-bit one, in a 32-bit prefix, its checks of the Win32 layers.
step scripts/with-desktop.sh ctest --preset windows "${windows_args[@]}"
step env WINEPREFIX="$PWD/build/wineprefix-i686" WINEARCH=win32 \
  scripts/with-desktop.sh ctest --preset windows-i686 "${windows_i686_args[@]}"

step bash scripts/fuzz.sh 10  # each libFuzzer target for 10 s on its seed corpus
