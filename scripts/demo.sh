#!/usr/bin/env bash
# The demo, from a fresh Debian 12 machine (as root): installs what is
# missing, builds the Windows program and runs it under Wine beside the
# project's messenger simulator.
#   - With $DISPLAY set, on that display: play with it by hand; the demo
#     ends when the program does. Its program folder is demo-out/by-hand.
#   - Otherwise on a private X desktop: it starts the program, chooses an
#     animation, plays it for a few seconds, and writes a screenshot and an
#     animated GIF into demo-out/ (or $DEMO_OUT), whose path it prints.
# demo-out/ is the demo's own folder, not a build tree: CMake never writes
# there, and deleting it loses nothing but the demo's results.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/windows-packages.sh
# shellcheck source-path=SCRIPTDIR source=lib/wine-desktop.sh
source scripts/lib/wine-desktop.sh  # once Wine is there: it looks Wine up
echo "==> building the Windows program (preset windows, targets animator and animator-host)"
cmake --preset windows >/dev/null
cmake --build --preset demo -j "$(nproc)"
host=$(built_program "$ANIMATOR_ROOT/build/windows" animator-host)
out=${DEMO_OUT:-$ANIMATOR_ROOT/demo-out}

if [ -n "${DISPLAY:-}" ]; then
  folder=$out/by-hand
  mkdir -p "$folder"
  cp "$host" "$folder/animator-host.exe"
  wine_env
  echo "Running on $DISPLAY: the animator beside a simulated messenger signed on as \"Blue Fox\"."
  echo "Leave through the animator's Exit. Program folder: $folder"
  cd "$folder" && exec "$WINE64" animator-host.exe --screen-name "Blue Fox"
fi

mkdir -p "$out"
scripts/with-desktop.sh bash scripts/demo-record.sh "$host" "$out"
echo "The demo's screenshot and GIF: $out/demo.png and $out/demo.gif"
