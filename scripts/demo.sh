#!/usr/bin/env bash
# The demo, from a fresh Debian 12 machine (as root): installs what is
# missing, builds the Windows program and runs it under Wine beside the
# project's messenger simulator, each a program of its own.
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
echo "==> building the Windows program (preset windows, targets animator and messenger-sim)"
cmake --preset windows >/dev/null
cmake --build --preset demo -j "$(nproc)"
program=$(built_program "$ANIMATOR_ROOT/build/windows" animator)
messenger=$(built_program "$ANIMATOR_ROOT/build/windows" messenger-sim)
out=${DEMO_OUT:-$ANIMATOR_ROOT/demo-out}

if [ -n "${DISPLAY:-}" ]; then
  # Each from a folder of its own, in one prefix, as a user has them.
  folder=$out/by-hand
  mkdir -p "$folder/messenger"
  cp "$program" "$folder/animator.exe"
  cp "$messenger" "$folder/messenger/messenger-sim.exe"
  wine_env
  echo "Running on $DISPLAY: the animator beside a simulated messenger signed on as \"Blue Fox\"."
  echo "Leave through the animator's Exit; the messenger ends with it. Program folder: $folder"
  (cd "$folder/messenger" && exec "$WINE64" messenger-sim.exe --screen-name "Blue Fox" --in-background) &
  messenger_pid=$!
  trap 'kill "$messenger_pid" 2>/dev/null || true' EXIT
  sleep 2
  cd "$folder" && "$WINE64" animator.exe
  exit
fi

mkdir -p "$out"
E2E_MESSENGER_SIM=$messenger scripts/with-desktop.sh bash scripts/demo-record.sh "$program" "$out"
echo "The demo's screenshot and GIF: $out/demo.png and $out/demo.gif"
