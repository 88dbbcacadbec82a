#!/usr/bin/env bash
# Runs a command on a private X desktop (Xvfb with the openbox window manager,
# without which Wine stalls whenever a window hides) with a Wine prefix of
# the project's own. Usage: scripts/with-desktop.sh COMMAND [ARG...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

display=${ANIMATOR_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
fi

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  if [ -n "${WINEPREFIX:-}" ] && [ -x /usr/lib/wine/wineserver ]; then
    /usr/lib/wine/wineserver -k 2>/dev/null || true
  fi
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

export DISPLAY=$display
openbox >/dev/null 2>&1 &
wm=$!

export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$WINEPREFIX"
"$@"
