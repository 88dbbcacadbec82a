# shellcheck shell=bash
# What the scripts that run the Windows program share: where Wine lives,
# where a build puts a program, and a private X desktop (Xvfb with openbox)
# with a Wine prefix of the project's own. Sourced, not run:
#
#   source scripts/lib/wine-desktop.sh
#   desktop_start; trap desktop_stop EXIT
#   "$WINE64" program.exe

ANIMATOR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian keeps Wine's loaders out of PATH, in /usr/lib/wine; elsewhere they
# are on it. Looked up when this file is sourced, so source it once Wine is
# installed (scripts/windows-packages.sh).
wine_tool() {
  if [ -x "/usr/lib/wine/$1" ]; then echo "/usr/lib/wine/$1"; else command -v "$1" || true; fi
}
WINE64=${WINE64:-$(wine_tool wine64)}
WINE32=${WINE32:-$(wine_tool wine)}
WINESERVER=${WINESERVER:-$(wine_tool wineserver)}
export WINE64 WINE32 WINESERVER

# wine_for PROGRAM_EXE: the loader that runs the program in its own process:
# the 64-bit loader hands a 32-bit program to start.exe, which runs it as
# another process (whose windows then carry another pid).
wine_for() {
  local at machine
  at=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ') || return 1
  machine=$(od -An -t x2 -j $((at + 4)) -N 2 "$1" | tr -d ' ') || return 1
  case $machine in
    8664) echo "$WINE64" ;;
    014c) echo "$WINE32" ;;
    *) echo "wine_for: $1 is not a Windows program of a known machine ($machine)" >&2; return 1 ;;
  esac
}

# built_program BUILD_DIR TARGET: the path of a CMake target's program,
# asked of the build's own Ninja graph, so no script spells where a target
# sits in the tree.
built_program() {
  local build=$1 target=$2 path
  path=$(ninja -C "$build" -t targets all 2>/dev/null |
    sed -n -E "s/^([^:]+): [A-Z_]*LINKER__${target}_[A-Za-z]*\$/\\1/p" | head -1)
  if [ -z "$path" ] || [ ! -f "$build/$path" ]; then
    echo "no program of target $target in $build: build it first" >&2
    return 1
  fi
  echo "$build/$path"
}

# wine_env: the project's Wine prefix (unless one is given), made ready
# (wine_prefix_ready), and a quiet Wine.
wine_env() {
  export WINEPREFIX=${WINEPREFIX:-$ANIMATOR_ROOT/build/wineprefix}
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko installer prompts when a prefix is made.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  wine_prefix_ready
}

# wine_prefix_ready: WINEPREFIX made once, as a copy of a prepared prefix of
# its architecture (WINEARCH, win64 unless set). Making a prefix takes Wine
# about 20 s of processor time, a copy about a second; every prefix of a
# test run (the checks', each end-to-end slot's) is such a copy. The prepared
# one is made under a lock, as scripts running at once may all ask for it.
wine_prefix_ready() {
  [ ! -f "$WINEPREFIX/system.reg" ] || return 0
  local arch=${WINEARCH:-win64}
  local prepared=$ANIMATOR_ROOT/build/wineprefix-prepared-$arch loader=$WINE64
  [ "$arch" = win64 ] || loader=$(wine_tool wine)
  mkdir -p "$ANIMATOR_ROOT/build"
  (
    flock 9
    if [ ! -f "$prepared/system.reg" ]; then
      rm -rf "$prepared" "$prepared.making"
      WINEPREFIX=$prepared.making WINEARCH=$arch "$loader" wineboot -i >/dev/null 2>&1 || true
      WINEPREFIX=$prepared.making "$WINESERVER" -w
      [ -f "$prepared.making/system.reg" ] || { echo "wine: could not make a $arch prefix" >&2; exit 1; }
      mv "$prepared.making" "$prepared"
    fi
  ) 9>"$ANIMATOR_ROOT/build/wineprefix-prepared-$arch.lock"
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  cp -a "$prepared" "$WINEPREFIX"
}

desktop_fail() {
  echo "with-desktop: $1" >&2
  if [ -s "${2:-}" ]; then sed 's/^/  | /' "$2" | tail -15 >&2; fi
  desktop_stop
  exit 1
}

# desktop_start: Xvfb on a free display (ANIMATOR_DISPLAY, if set, names
# it; ANIMATOR_SCREEN, if set, its size, such as 800x600x24), openbox on it (without a window manager Wine stalls about 2 s
# whenever a window hides), DISPLAY and the Wine environment exported.
# Exits with a message on stderr when either does not come up.
desktop_start() {
  DESKTOP_LOGS=$(mktemp -d)
  DESKTOP_XVFB=''
  local n
  if [ -n "${ANIMATOR_DISPLAY:-}" ]; then
    n=${ANIMATOR_DISPLAY#:}
    desktop_start_xvfb "$n" || desktop_fail "Xvfb did not start on :$n" "$DESKTOP_LOGS/xvfb.log"
  else
    for n in $(seq 91 140); do
      if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
      # Another desktop may take this display meanwhile: then try the next.
      if desktop_start_xvfb "$n"; then break; fi
    done
    [ -n "$DESKTOP_XVFB" ] || desktop_fail "Xvfb did not start on any free display from :91 to :140" "$DESKTOP_LOGS/xvfb.log"
  fi
  export DISPLAY=:$n

  openbox >"$DESKTOP_LOGS/openbox.log" 2>&1 &
  DESKTOP_WM=$!
  # Ready once it has said so on the root window (as window managers do,
  # with _NET_SUPPORTING_WM_CHECK); one that cannot take the display ends.
  local i
  for ((i = 0; i < 200; i++)); do
    kill -0 "$DESKTOP_WM" 2>/dev/null || desktop_fail "openbox ended at once on $DISPLAY" "$DESKTOP_LOGS/openbox.log"
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
    sleep 0.05
  done
  ((i < 200)) || desktop_fail "openbox did not get ready on $DISPLAY within 10 s" "$DESKTOP_LOGS/openbox.log"
  wine_env
  DESKTOP_WINE=1
}

# desktop_start_xvfb N: Xvfb on :N, waiting until it takes connections.
# Fails when it ends or does not answer within 10 s. The display's lock
# file names the server that holds it: ours, not another one already there.
desktop_start_xvfb() {
  # -noreset: a server resets when its last client leaves (the readiness
  # probe), and a client that connects during the reset is refused.
  Xvfb ":$1" -screen 0 "${ANIMATOR_SCREEN:-1024x768x24}" -nolisten tcp -noreset >"$DESKTOP_LOGS/xvfb.log" 2>&1 &
  local pid=$! i holder
  for ((i = 0; i < 200; i++)); do
    kill -0 "$pid" 2>/dev/null || return 1
    holder=$(tr -d ' ' 2>/dev/null <"/tmp/.X$1-lock" || true)
    if [ "$holder" = "$pid" ] && DISPLAY=:$1 xdotool getdisplaygeometry >/dev/null 2>&1; then
      DESKTOP_XVFB=$pid
      return 0
    fi
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  return 1
}

# desktop_stop: ends what desktop_start started (and the prefix's
# wineserver, which would otherwise linger a few seconds). Safe to call twice.
desktop_stop() {
  if [ -n "${DESKTOP_WINE:-}" ] && [ -x "$WINESERVER" ]; then
    "$WINESERVER" -k 2>/dev/null || true
  fi
  local pid
  for pid in ${DESKTOP_WM:-} ${DESKTOP_XVFB:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "${DESKTOP_LOGS:-}" ]; then rm -rf "$DESKTOP_LOGS"; fi
  DESKTOP_WINE='' DESKTOP_WM='' DESKTOP_XVFB='' DESKTOP_LOGS=''
}
