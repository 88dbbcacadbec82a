# shellcheck shell=bash source-path=SCRIPTDIR
# What the end-to-end cases share: a program folder of their own with the
# host in it, the host started under Wine beside the messenger simulator,
# clicks and typing as a person would (xdotool), bounded waits on the
# simulator's log, screenshots, and a failure that says where everything is.
#
# Needs DISPLAY (a desktop with a window manager) and WINEPREFIX, as
# scripts/with-desktop.sh gives them.

set -euo pipefail

# shellcheck source=../../scripts/lib/wine-desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine-desktop.sh"
E2E_WINE=${E2E_WINE:-$WINE64}

MAIN_TITLE="Vornel Screen Name Animator"
BODY=35  # title strip height: body controls sit below it

# e2e_begin CASE HOST_EXE: a fresh folder for the case, with the host in it
# (the program folder is the folder of the running program).
e2e_begin() {
  CASE=$1
  local host=$2
  WORK=${E2E_OUT:-$PWD/e2e-out}/$CASE
  rm -rf "$WORK"
  mkdir -p "$WORK"
  cp "$host" "$WORK/animator-host.exe"
  SIM_LOG=$WORK/sim.log
  SHOTS=0
  HOST_PID=
  MAIN_WINDOW=
  FORMAT_WINDOW=
  EDITOR_WINDOW=
  trap e2e_end EXIT
}

e2e_end() {
  local status=$?
  [ $status -eq 0 ] || shot "at-failure" || true
  if [ -n "${HOST_PID:-}" ] && kill -0 "$HOST_PID" 2>/dev/null; then
    kill "$HOST_PID" 2>/dev/null || true
    sleep 0.3
  fi
  [ $status -eq 0 ] || echo "FAILED: $CASE. Screenshots, the simulator's log and the program folder are in $WORK" >&2
}

fail() {
  echo "$CASE: $*" >&2
  exit 1
}

# start_host [SIMULATOR OPTIONS...]: the host with the simulator's options;
# waits for the program's main window.
start_host() {
  (cd "$WORK" && exec "$E2E_WINE" animator-host.exe --log sim.log "$@" >"$WORK/host.out" 2>&1) &
  HOST_PID=$!
  wait_for_window "$MAIN_TITLE" 30 || fail "the main window did not appear"
  find_main_window
  sleep 0.5
}

# wait_for_window TITLE SECONDS: a visible window with exactly that title.
wait_for_window() {
  local title=$1 seconds=$2 i
  for ((i = 0; i < seconds * 10; i++)); do
    if xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The title of the window that has the keyboard now.
active_window_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }

# on_screen X_WINDOW: the window is mapped and viewable.
on_screen() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# wait_off_screen X_WINDOW SECONDS
wait_off_screen() { wait_until "$2" bash -c "! xwininfo -id $1 2>/dev/null | grep -q IsViewable"; }

window_gone() {
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# wait_until SECONDS COMMAND...: polls the command every 100 ms.
wait_until() {
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 10; i++)); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

log_count() { grep -c -E "$1" "$SIM_LOG" 2>/dev/null || true; }
log_has_at_least() { [ "$(log_count "$1")" -ge "$2" ]; }
# wait_log PATTERN COUNT SECONDS
wait_log() {
  wait_until "$3" log_has_at_least "$1" "$2" || fail "waited $3 s for $2 log lines matching '$1'; log has $(log_count "$1")"
}
# The texts of the accepted frames, one per line.
accepted_frames() { sed -n -E 's/^[0-9]+ accepted (.*)$/\1/p' "$SIM_LOG"; }

click_at() {
  xdotool mousemove --sync "$1" "$2" click 1
  sleep 0.2
}

# The windows are found on the screen, not at their designed places: they
# can be dragged, so each click reads where its window is now.
# find_main_window: MAIN_WINDOW, the X window of the program's main window,
# looked up once it is on the screen: a look-up while the messenger's
# dialogs come and go can fail (they vanish under xdotool's walk of the
# window tree); reading one window's place cannot.
find_main_window() {
  local i
  for ((i = 0; i < 50; i++)); do
    MAIN_WINDOW=$(xdotool search --all --onlyvisible --pid "$HOST_PID" --name "^${MAIN_TITLE}\$" 2>/dev/null | head -1 || true)
    [ -z "$MAIN_WINDOW" ] || return 0
    sleep 0.1
  done
  fail "the main window is not on the screen"
}

# The format window and the editor have no title (the program names only
# its main window), so each is known as the program's untitled window that
# came on the screen when its button was pressed. Tooltips are untitled
# too, but the window manager does not manage them (override-redirect).
untitled_windows() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$HOST_PID" --name '^$' 2>/dev/null); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: no'; then echo "$id"; fi
  done
}
# new_untitled_window BEFORE: the first untitled window not in BEFORE (the
# output of untitled_windows), within 5 s.
new_untitled_window() {
  local i id
  for ((i = 0; i < 50; i++)); do
    for id in $(untitled_windows); do
      grep -qx "$id" <<<"$1" || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# click_in_body WINDOW X Y: a place inside a window's body, from the body's
# top-left corner, wherever the window is now.
click_in_body() {
  [ -n "$1" ] || fail "clicking in a window that was not opened"
  # shellcheck disable=SC2034  # all set by the eval
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  click_at $((X + $2)) $((Y + BODY + $3))
}
click_main() {
  [ -n "$MAIN_WINDOW" ] || find_main_window
  click_in_body "$MAIN_WINDOW" "$1" "$2"
}
click_format() { click_in_body "$FORMAT_WINDOW" "$1" "$2"; }
click_editor() { click_in_body "$EDITOR_WINDOW" "$1" "$2"; }
# The editor's text box, its text selected to be typed over.
select_editor_text() {
  click_editor 166 100
  key ctrl+a
}

# The main window's label buttons and lists (centres of their places).
click_start_stop() { click_main 219 158; }
click_exit() { click_main 263 158; }
# These two open a window and wait for it.
click_format_button() {
  local before
  before=$(untitled_windows)
  click_main 169 158
  FORMAT_WINDOW=$(new_untitled_window "$before") || fail "the format window did not open"
}
click_custom_animation() {
  local before
  before=$(untitled_windows)
  click_main 82 158
  EDITOR_WINDOW=$(new_untitled_window "$before") || fail "the editor did not open"
}
# The speed slider's right arrow: one level faster.
speed_up() { click_main 276 30; }
speed_down() { click_main 188 30; }

# select_animation INDEX: opens the animation list and picks an entry by keyboard.
select_animation() {
  click_main 212 130
  xdotool key --delay 60 Home
  local i
  for ((i = 0; i < $1; i++)); do xdotool key --delay 60 Down; done
  xdotool key Return
  sleep 0.5
}

key() {
  xdotool key --delay 80 "$@"
  sleep 0.2
}
type_text() {
  xdotool type --delay 40 "$1"
  sleep 0.2
}

shot() {
  SHOTS=$((SHOTS + 1))
  import -window root "$WORK/$(printf '%02d' "$SHOTS")-$1.png"
}

# The colour of one screen pixel as "r,g,b" (0-255).
# ImageMagick names some colours ("grey25") instead of giving srgb(...), so
# the hex form is read.
pixel() {
  local hex
  hex=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n -E '2s/.*#([0-9A-Fa-f]{6}).*/\1/p')
  [ -n "$hex" ] || return 1
  printf '%d,%d,%d\n' "0x${hex:0:2}" "0x${hex:2:2}" "0x${hex:4:2}"
}
