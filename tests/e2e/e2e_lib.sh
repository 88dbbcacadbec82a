# What the end-to-end cases share: a program folder of their own with the
# host in it, the host started under Wine beside the messenger simulator,
# clicks and typing as a person would (xdotool), bounded waits on the
# simulator's log, screenshots, and a failure that says where everything is.
#
# Needs DISPLAY (a desktop with a window manager) and WINEPREFIX, as
# scripts/with-desktop.sh gives them.

set -euo pipefail

E2E_WINE=${E2E_WINE:-/usr/lib/wine/wine64}

# Screen places of the three windows (they open at their designed places)
# and of their controls, in pixels: window place + control place.
MAIN_X=101 MAIN_Y=38
FORMAT_X=10 FORMAT_Y=341
EDITOR_X=304 EDITOR_Y=326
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
  wait_for_window "Vornel Screen Name Animator" 30 || fail "the main window did not appear"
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
# Places inside a window's body, from the body's top-left corner.
click_main() { click_at $((MAIN_X + $1)) $((MAIN_Y + BODY + $2)); }
click_format() { click_at $((FORMAT_X + $1)) $((FORMAT_Y + BODY + $2)); }
click_editor() { click_at $((EDITOR_X + $1)) $((EDITOR_Y + BODY + $2)); }

# The main window's label buttons and lists (centres of their places).
click_start_stop() { click_main 219 158; }
click_format_button() { click_main 169 158; }
click_custom_animation() { click_main 82 158; }
click_exit() { click_main 263 158; }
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
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n -E '2s/.*srgb\(([0-9]+),([0-9]+),([0-9]+)\).*/\1,\2,\3/p'
}
