#!/usr/bin/env bash
# The demo, from a fresh Debian 12 machine (as root): installs what is
# missing, builds the Windows program and runs it under Wine beside the
# project's messenger simulator.
#   - With $DISPLAY set, on that display: play with it by hand; the demo
#     ends when the program does.
#   - Otherwise on a private X desktop: it starts the program, chooses an
#     animation, plays it for a few seconds, and writes a screenshot and an
#     animated GIF into a folder whose path it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/windows-packages.sh
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/windows -j "$(nproc)" --target animator animator-host
host=$root/build/windows/sim/win32/animator-host.exe

if [ -n "${DISPLAY:-}" ]; then
  folder=$root/build/demo-by-hand
  mkdir -p "$folder"
  cp "$host" "$folder/"
  export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix}
  export WINEDEBUG=${WINEDEBUG:--all}
  echo "Running on $DISPLAY: the animator beside a simulated messenger signed on as \"Blue Fox\"."
  echo "Leave through the animator's Exit. Program folder: $folder"
  cd "$folder" && exec /usr/lib/wine/wine64 animator-host.exe --screen-name "Blue Fox"
fi

out=${DEMO_OUT:-$root/build/demo}
mkdir -p "$out"
scripts/with-desktop.sh bash scripts/demo-record.sh "$host" "$out"
echo "The demo's screenshot and GIF: $out/demo.png and $out/demo.gif"
