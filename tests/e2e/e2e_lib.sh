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

MAIN_TITLE="Vornel Screen Name Animator"
BODY=35  # title strip height: body controls sit below it
# The desktop's resolution in dots per inch (run_case.sh sets it in the
# case's prefix). The windows are designed in pixels at 96 and drawn scaled,
# so a place in a window is given as designed and scaled here.
E2E_DPI=${E2E_DPI:-96}

# px LENGTH: a designed length on this desktop, rounded as the program does.
px() { echo $((($1 * E2E_DPI + 48) / 96)); }

# e2e_begin CASE PROGRAM_EXE: a fresh folder for the case, with the program
# in it as animator.exe. The program folder is the folder of the running
# program.
e2e_begin() {
  CASE=$1
  local host=$2
  PROGRAM_NAME=animator.exe
  WORK=${E2E_OUT:-$PWD/e2e-out}/$CASE
  rm -rf "$WORK"
  mkdir -p "$WORK"
  # Absolute: the programs run from folders of their own.
  WORK=$(cd "$WORK" && pwd)
  cp "$host" "$WORK/$PROGRAM_NAME"
  SIM_LOG=$WORK/sim.log
  SHOTS=0
  HOST_PID=
  SIM_PID=
  TARGET_PID=
  MAIN_WINDOW=
  FORMAT_WINDOW=
  EDITOR_WINDOW=
  trap e2e_end EXIT
}

e2e_end() {
  local status=$? pid
  if [ $status -ne 0 ]; then
    shot "at-failure" || true
    windows_report >"$WORK/windows-at-failure.txt" 2>&1 || true
  fi
  # Each program is ended and waited for, so that nothing of this case is
  # left to the next.
  for pid in ${HOST_PID:-} ${SIM_PID:-} ${TARGET_PID:-}; do
    kill "$pid" 2>/dev/null || continue
    wait_until 5 bash -c "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null || true
  done
  [ $status -eq 0 ] || echo "FAILED: $CASE. Screenshots, the simulator's log and the program folder are in $WORK" >&2
  # A desktop of the case's own (run_case.sh) ends with it, and with it the
  # prefix's wineserver.
  [ -z "${E2E_OWN_DESKTOP:-}" ] || desktop_stop
}

# fail MESSAGE: the case fails, saying why. Called inside a command
# substitution or a pipeline, where its exit would end only that subshell and
# read as "false" or "nothing", it also ends the case itself.
E2E_MAIN_PID=$BASHPID
trap 'exit 1' USR1
# windows_report: every X window of the program and the messenger, shown or
# not, with its title and place, and which one has the keyboard: what a
# failure leaves for a look afterwards.
windows_report() {
  local pid id
  echo "active: $(xdotool getactivewindow 2>/dev/null || echo none) '$(active_window_name)'"
  pointer_report
  for pid in ${HOST_PID:-} ${SIM_PID:-} ${TARGET_PID:-}; do
    echo "process $pid:"
    for id in $(xdotool search --all --pid "$pid" 2>/dev/null); do
      printf '  %s %s %s\n' "$id" "'$(xdotool getwindowname "$id" 2>/dev/null || true)'" \
        "$(xwininfo -id "$id" 2>/dev/null | sed -n -E 's/^ *(Map State|Absolute upper-left X|Absolute upper-left Y|Width|Height|Override Redirect State): */\1=/p' | paste -sd' ')"
    done
  done
}

fail() {
  echo "$CASE: $*" >&2
  [ "$BASHPID" = "$E2E_MAIN_PID" ] || kill -USR1 "$E2E_MAIN_PID" 2>/dev/null || true
  exit 1
}

# second_click WHAT: the case clicks again because X may have dropped its
# first click. Printed, and counted for each case in second-clicks.txt of
# its folder (scripts/e2e-repeat.sh adds them up).
second_click() {
  echo "$CASE: second click: $*" >&2
  echo "$*" >>"$WORK/second-clicks.txt"
}

# start_messenger [SIMULATOR OPTIONS...]: the messenger simulator as a
# program of its own (messenger-sim.exe, E2E_MESSENGER_SIM) from a folder
# of its own, as a user has it, logging to SIM_LOG; waits until it runs. It takes only its real
# format command, which the program reads from messenger-sim.exe's menu
# resources where Wine will not let it walk the live menu of another
# process. Its windows come up without taking the keyboard, as on Windows,
# where a program in the background cannot take it: set
# E2E_MESSENGER_ACTIVATES=1 for windows that take it as they come, as they
# can under Wine.
start_messenger() {
  [ -f "${E2E_MESSENGER_SIM:-}" ] || fail "E2E_MESSENGER_SIM names no messenger-sim.exe: '${E2E_MESSENGER_SIM:-}'"
  mkdir -p "$WORK/messenger"
  cp "$E2E_MESSENGER_SIM" "$WORK/messenger/messenger-sim.exe"
  local background=--in-background
  [ "${E2E_MESSENGER_ACTIVATES:-0}" != 1 ] || background=
  local loader
  loader=$(wine_for "$WORK/messenger/messenger-sim.exe") || fail "no loader for $E2E_MESSENGER_SIM"
  (cd "$WORK" && exec "$loader" messenger/messenger-sim.exe --log "$(basename "$SIM_LOG")" $background \
    "$@" >"$WORK/messenger.out" 2>&1) &
  SIM_PID=$!
  wait_until 30 grep -qs '^[0-9.]* started$' "$SIM_LOG" ||
    fail "the messenger did not start: $(head -3 "$WORK/messenger.out" 2>/dev/null)"
}

# start_program: the program from its folder; does not wait for a window.
start_program() {
  local loader
  loader=$(wine_for "$WORK/$PROGRAM_NAME") || fail "no loader for $WORK/$PROGRAM_NAME"
  (cd "$WORK" && exec "$loader" "$PROGRAM_NAME" >"$WORK/host.out" 2>&1) &
  HOST_PID=$!
}

# start_host [SIMULATOR OPTIONS...]: the messenger (start_messenger) and,
# once it has signed on and its buddy list is up, the program, as a user
# starts them. Waits for the program's main window.
start_host() {
  start_messenger "$@"
  wait_until 30 grep -qs '^[0-9.]* signed-on ' "$SIM_LOG" ||
    fail "the messenger did not sign on: $(head -3 "$WORK/messenger.out" 2>/dev/null)"
  wait_until 10 buddy_list_on_screen || fail "the messenger's buddy list is not on the screen"
  start_program
  wait_for_program_window "$MAIN_TITLE" 30 || fail "the main window did not appear"
  find_main_window
  wait_settled "$MAIN_WINDOW" "the main window did not settle on the screen"
}

# x_search XDOTOOL_SEARCH_ARGS...: the matching X windows, one a line, none
# when nothing matches (xdotool then exits 1 and says nothing). A window
# that goes while xdotool walks the tree makes it fail with BadWindow, which
# the messenger's boxes do all the time while playing: then it is asked
# again. Any other error fails the case: it is not "no window".
x_search() {
  local i out status errors=$WORK/x_search.$BASHPID.err
  for ((i = 0; i < 30; i++)); do
    status=0
    out=$(xdotool search "$@" 2>"$errors") || status=$?
    if [ "$status" -eq 0 ]; then
      rm -f "$errors"
      printf '%s\n' "$out"
      return 0
    fi
    if [ "$status" -eq 1 ] && [ ! -s "$errors" ]; then
      rm -f "$errors"
      return 0
    fi
    grep -q BadWindow "$errors" || fail "xdotool search $* failed (exit $status): $(head -3 "$errors")"
    sleep 0.05
  done
  fail "xdotool search $* kept failing: $(head -1 "$errors")"
}

# The messenger's windows on the screen: its buddy list (the one titled
# "... Buddy List Window"), and its Status boxes.
buddy_list_window() { x_search --all --onlyvisible --pid "$SIM_PID" --name "Buddy List" | sed -n 1p; }
buddy_list_on_screen() { [ -n "$(buddy_list_window)" ]; }
status_boxes() { x_search --all --onlyvisible --pid "$SIM_PID" --name '^Status$'; }
status_box_on_screen() { [ -n "$(status_boxes)" ]; }

# dismiss_status_boxes: clicks OK in each Status box on the screen, as a
# person clears the messenger's notices; fails unless none is left within
# 30 rounds. The boxes stand centred on the screen, one over the other, so
# each click goes to the newest left. OK is centred, 51 of the box's 66
# dialog units down. (Esc would need each box activated first, which Wine
# may hand to another box of the pile.)
dismiss_status_boxes() {
  local i boxes x y width height
  for ((i = 0; i < 30; i++)); do
    boxes=$(status_boxes)
    [ -n "$boxes" ] || return 0
    read -r x y width height <<<"$(window_area "$(sed -n 1p <<<"$boxes")")"
    if [ -z "$height" ]; then
      sleep 0.05
      continue
    fi
    click_at $((x + width / 2)) $((y + height * 51 / 66))
    # The rest of the pile at one go: looking again takes longer than the
    # messenger takes to bring the next.
    if [ "$(wc -l <<<"$boxes")" -gt 1 ]; then
      xdotool click --repeat $(($(wc -l <<<"$boxes") - 1)) --delay 80 1
      sleep 0.1
    fi
  done
  fail "the messenger's Status boxes did not go when their OK was clicked: $(status_boxes | wc -l) left"
}

# clear_notices_after_the_next [WHEN]: clears the Status boxes on the
# screen, waits for the next one, and clears it too. Called when they come
# at a steady pace, it leaves nearly a whole period before the one after.
clear_notices_after_the_next() {
  dismiss_status_boxes
  wait_until 10 status_box_on_screen || fail "no Status box came on the screen within 10 s${1:+ $1}"
  dismiss_status_boxes
}

# close_messenger: asks the messenger's windows to close, as Windows'
# taskkill without /f does (WM_CLOSE to each; under Wine a click does not
# reliably make the buddy list active for Alt+F4 while its boxes come and
# go). Its boxes go, each writing its last 'visible' line, and the
# messenger ends; fails unless it has within 20 s.
close_messenger() {
  "$WINE64" taskkill /im messenger-sim.exe >"$WORK/taskkill.out" 2>&1 ||
    fail "taskkill did not reach the messenger: $(cat "$WORK/taskkill.out")"
  wait_until 20 bash -c "! kill -0 $SIM_PID 2>/dev/null" || fail "the messenger did not end when its windows were closed"
  SIM_PID=
  grep -q '^[0-9.]* stopped$' "$SIM_LOG" || fail "the messenger ended without closing its windows (no 'stopped' in its log)"
}

# start_typing_target: another program, typing-target.exe
# (E2E_TYPING_TARGET), from a folder of its own. Its text goes to
# TYPED_FILE at every change, and TARGET_EVENTS gets a line each time its
# window becomes the active one or stops being it. Sets TARGET_WINDOW, the
# X window of its one window.
start_typing_target() {
  [ -f "${E2E_TYPING_TARGET:-}" ] || fail "E2E_TYPING_TARGET names no typing-target.exe: '${E2E_TYPING_TARGET:-}'"
  mkdir -p "$WORK/other"
  cp "$E2E_TYPING_TARGET" "$WORK/other/typing-target.exe"
  TYPED_FILE=$WORK/other/typed.txt
  # shellcheck disable=SC2034  # read by the cases
  TARGET_EVENTS=$WORK/other/events.txt
  local loader
  loader=$(wine_for "$WORK/other/typing-target.exe") || fail "no loader for $E2E_TYPING_TARGET"
  (cd "$WORK/other" && exec "$loader" typing-target.exe typed.txt events.txt >"$WORK/other/typing-target.out" 2>&1) &
  TARGET_PID=$!
  wait_until 30 test -f "$TYPED_FILE" || fail "typing-target.exe did not start"
  local i
  for ((i = 0; i < 100; i++)); do
    TARGET_WINDOW=$(x_search --all --onlyvisible --pid "$TARGET_PID" --name '^Typing target$' | sed -n 1p)
    [ -z "$TARGET_WINDOW" ] || return 0
    sleep 0.1
  done
  fail "the typing target's window is not on the screen"
}

# target_event_after N: the typing target has written more than N events.
target_event_after() { [ "$(wc -l <"$TARGET_EVENTS")" -gt "$1" ]; }

# The place of a window's inside on the screen as "X Y WIDTH HEIGHT":
# xwininfo's absolute corner, right whether or not the window manager has
# framed the window.
window_area() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { if (w != "") print x, y, w, h }'
}

# open_list_area: where the main window's animation list has its drop-down
# open, "X Y WIDTH HEIGHT": a window of the program on the screen that hangs
# from the list's lower edge, as wide as the list. Fails when there is none.
open_list_area() {
  local id x y w h
  window_place "$MAIN_WINDOW"
  local left=$((PLACE_X + 144)) bottom=$((PLACE_Y + BODY + 120 + 21))
  for id in $(x_search --all --onlyvisible --pid "$HOST_PID"); do
    [ "$id" != "$MAIN_WINDOW" ] || continue
    read -r x y w h <<<"$(window_area "$id")"
    [ -n "$h" ] || continue
    if ((x >= left - 8 && x <= left + 8 && y >= bottom - 8 && y <= bottom + 8 && w >= 100 && w <= 180)); then
      echo "$x $y $w $h"
      return 0
    fi
  done
  return 1
}
list_closed() { ! open_list_area >/dev/null; }

# window_place WINDOW: PLACE_X, PLACE_Y, PLACE_WIDTH and PLACE_HEIGHT, where
# the window is now; fails saying so when it has gone.
window_place() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || fail "the window $1 is no longer on the screen"
  # shellcheck disable=SC2034  # all set by the eval
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$geometry"
  # shellcheck disable=SC2034  # read by the cases
  PLACE_X=$X PLACE_Y=$Y PLACE_WIDTH=$WIDTH PLACE_HEIGHT=$HEIGHT
}

# window_settled WINDOW: viewable, and where it was a moment ago: a window
# just mapped may still be moved into place by Wine or the window manager,
# and a click meant for it would land beside it.
window_settled() {
  local before after
  on_screen "$1" || return 1
  before=$(window_area "$1")
  sleep 0.1
  after=$(window_area "$1")
  [ -n "$before" ] && [ "$before" = "$after" ]
}
# wait_settled WINDOW WHAT: waits up to 10 s for window_settled; fails with WHAT.
wait_settled() { wait_until 10 window_settled "$1" || fail "$2"; }

# The program's first window on the screen, whatever its title.
program_on_screen() { [ -n "$(x_search --onlyvisible --pid "$HOST_PID" | sed -n 1p)" ]; }
# program_box_active: a window of the program is the active one, as a box
# it shows is once the window manager has given it the keyboard.
program_box_active() { [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$HOST_PID" ]; }
# wait_for_box_active TITLE: the program's box of that title is on the
# screen and has the keyboard (keys typed before would go elsewhere).
wait_for_box_active() {
  wait_for_program_window "$1" 20 || fail "no box '$1' came"
  wait_until 10 active_window_is "$1" || fail "the box '$1' is not the active window: '$(active_window_name)' is"
}
active_window_is() { [ "$(active_window_name)" = "$1" ]; }

# wait_for_program_window TITLE SECONDS: a visible window of the program
# with exactly that title (the messenger has boxes called "Error" too).
wait_for_program_window() {
  wait_until "$2" program_window_on_screen "$1"
}
program_window_on_screen() { [ -n "$(x_search --all --onlyvisible --pid "$HOST_PID" --name "^$1\$" | sed -n 1p)" ]; }
program_window_gone() { ! program_window_on_screen "$1"; }

# pointer_report: where the pointer is and over which window, for a
# failure's message.
pointer_report() {
  # shellcheck disable=SC2034  # all set by the eval
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  echo "the pointer is at ${X:-?},${Y:-?} over X window ${WINDOW:-?} ('$(xdotool getwindowname "${WINDOW:-0}" 2>/dev/null || true)'), the active window is '$(active_window_name)'"
}

# The title of the window that has the keyboard now.
active_window_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }

# on_screen X_WINDOW: the window is mapped and viewable.
on_screen() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# wait_off_screen X_WINDOW SECONDS
wait_off_screen() { wait_until "$2" bash -c "! xwininfo -id $1 2>/dev/null | grep -q IsViewable"; }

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

# How long a case watches for something that must not happen (frames after
# Stop, a second command after a refusal): long enough for a busy machine to
# have shown it, were it going to come.
QUIET_SECONDS=${E2E_QUIET_SECONDS:-2}

log_count() { grep -c -E "$1" "$SIM_LOG" 2>/dev/null || true; }
log_has_at_least() { [ "$(log_count "$1")" -ge "$2" ]; }
# wait_log PATTERN COUNT SECONDS
wait_log() {
  wait_until "$3" log_has_at_least "$1" "$2" || fail "waited $3 s for $2 log lines matching '$1'; log has $(log_count "$1")"
}
# nothing_more PATTERN: no new log line matching PATTERN comes within
# QUIET_SECONDS; false at the first that does.
nothing_more() {
  local before
  before=$(log_count "$1")
  ! wait_until "$QUIET_SECONDS" log_has_at_least "$1" $((before + 1))
}
# The time of the log's last line, in the log's ms, and its length.
log_now() { tail -n 1 "$SIM_LOG" | cut -d' ' -f1; }
log_lines() { wc -l <"$SIM_LOG"; }
log_time_at_least() { [ "$(log_now)" -ge "$1" ]; }
# wait_steady QUIET_SECONDS MOST_SECONDS COMMAND...: until what COMMAND
# prints has not changed for QUIET_SECONDS; false after MOST_SECONDS.
wait_steady() {
  local quiet=$1 most=$2 last now start=$SECONDS
  shift 2
  last=$("$@")
  while :; do
    sleep "$quiet"
    now=$("$@")
    [ "$now" != "$last" ] || return 0
    last=$now
    [ $((SECONDS - start)) -lt "$most" ] || return 1
  done
}
# wait_quiet PATTERN QUIET_SECONDS MOST_SECONDS: until no new log line
# matching PATTERN has come for QUIET_SECONDS.
wait_quiet() { wait_steady "$2" "$3" log_count "$1"; }

# The texts of the accepted frames, one per line.
accepted_frames() { sed -n -E 's/^[0-9]+ accepted (.*)$/\1/p' "$SIM_LOG"; }

# click_at X Y [BUTTON]: a click of the left button, or of BUTTON. X
# delivers the press and release in order with whatever comes next, so the
# next step waits only for what it needs.
click_at() {
  # --sync waits for the pointer to move, which it does not when it is
  # there already (a second click on the same button): xdotool then waits
  # about 15 s.
  if [ "$(xdotool getmouselocation --shell 2>/dev/null | sed -n -E 's/^[XY]=//p' | paste -sd,)" = "$1,$2" ]; then
    xdotool click "${3:-1}"
  else
    xdotool mousemove --sync "$1" "$2" click "${3:-1}"
  fi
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
    MAIN_WINDOW=$(x_search --all --onlyvisible --pid "$HOST_PID" --name "^${MAIN_TITLE}\$" | sed -n 1p)
    [ -z "$MAIN_WINDOW" ] || return 0
    sleep 0.1
  done
  fail "the main window is not on the screen"
}

# The format window and the editor have no title (the program names only
# its main window), so each is known as the program's untitled window that
# came on the screen when its button was pressed. Tooltips are untitled
# too, but the window manager does not manage them (override-redirect).
untitled_windows() { program_windows --name '^$'; }
# program_windows [XDOTOOL_SEARCH_ARGS...]: the program's visible windows
# that the window manager manages (not its tooltips), one a line.
program_windows() {
  local id
  for id in $(x_search --all --onlyvisible --pid "$HOST_PID" "$@"); do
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
  window_place "$1"
  click_at $((PLACE_X + $(px "$2"))) $((PLACE_Y + $(px $((BODY + $3))))) "${4:-1}"
}
click_main() {
  [ -n "$MAIN_WINDOW" ] || find_main_window
  click_in_body "$MAIN_WINDOW" "$@"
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
# start_enabled: Start is drawn in white, as an enabled label button is
# (grey while the messenger is not signed on).
start_enabled() {
  window_place "$MAIN_WINDOW"
  local area pixels
  area="$(px 29)x$(px 13)+$((PLACE_X + $(px 205)))+$((PLACE_Y + $(px $((BODY + 152)))))"
  # Read whole before it is searched: a search that stops at the first match
  # would end the reading with a broken pipe.
  pixels=$(import -window root -crop "$area" -depth 8 txt:-) || fail "could not read the screen's area $area"
  grep -qi '#FFFFFF' <<<"$pixels"
}
# start_playing: once Start is enabled, clicks it once and waits for the
# messenger's log to show a format command after it. Where X may have
# dropped the click, one second click is allowed and counted.
start_playing() {
  local before
  before=$(log_count ' format-command$')
  wait_until 10 start_enabled || fail "Start was not enabled within 10 s; $(pointer_report)"
  click_start_stop
  wait_until 5 log_has_at_least ' format-command$' $((before + 1)) && return 0
  second_click "Start did not start the animation within 5 s; $(pointer_report)"
  click_start_stop
  wait_until 5 log_has_at_least ' format-command$' $((before + 1)) ||
    fail "Start did not start the animation after a second click; $(pointer_report)"
}
# shellcheck disable=SC2120  # a case presses it with another button
click_exit() { click_main 263 158 "$@"; }
program_ended() { ! kill -0 "$HOST_PID" 2>/dev/null; }
# exit_program WHAT: clicks Exit once and waits for the program to end;
# where X may have dropped the click, one second click is allowed and
# counted. Fails saying WHAT.
exit_program() {
  click_exit
  if ! wait_until 10 program_ended; then
    shot "exit-not-taken"
    second_click "Exit did not end the program within 10 s; $(pointer_report)"
    click_exit
    wait_until 10 program_ended || fail "$1; $(pointer_report)"
  fi
  HOST_PID=
}
# These two open a window and wait for it to be in its place. (Whether it
# has the keyboard cannot be read from X: Wine keeps the X focus on the
# main window and hands the keys to its own focus.)
click_format_button() {
  local before
  before=$(untitled_windows)
  click_main 169 158
  FORMAT_WINDOW=$(new_untitled_window "$before") || fail "the format window did not open"
  wait_settled "$FORMAT_WINDOW" "the format window did not settle on the screen"
}
click_custom_animation() {
  local before
  before=$(untitled_windows)
  click_main 82 158
  EDITOR_WINDOW=$(new_untitled_window "$before") || fail "the editor did not open"
  wait_settled "$EDITOR_WINDOW" "the editor did not settle on the screen"
}
# The speed slider's right arrow: one level faster.
speed_up() { click_main 276 30; }
speed_down() { click_main 188 30; }

# select_animation INDEX FRAME...: opens the animation list, picks an entry
# by keyboard, and confirms the pick from what it plays: Start, the first
# frames must be FRAME..., Stop.
select_animation() {
  local index=$1
  shift
  click_main 212 130
  wait_until 10 open_list_area >/dev/null || fail "the animation list did not open"
  xdotool key --delay 60 Home
  local i
  for ((i = 0; i < index; i++)); do xdotool key --delay 60 Down; done
  xdotool key Return
  wait_until 10 list_closed || fail "the animation list stayed open after Enter"
  local from
  from=$(log_lines)
  start_playing
  wait_log ' accepted ' $(($(log_count ' accepted ') + $#)) 15
  click_start_stop
  wait_quiet ' submitted ' 1.5 10 || fail "frames went on after Stop"
  local got
  got=$(tail -n +$((from + 1)) "$SIM_LOG" | sed -n -E 's/^[0-9]+ accepted (.*)$/\1/p' | head -n $# | paste -sd,)
  [ "$got" = "$(IFS=,; echo "$*")" ] || fail "animation $index was picked, but its frames were: $got"
}

# drag X0 Y0 X1 Y1 X2 Y2: the left button pressed at X0,Y0, moved through
# X1,Y1 and let go at X2,Y2, at a person's pace: a move that starts before
# the program has taken the press is not a drag. The caller waits for what
# the drag did.
DRAG_STEP_SECONDS=0.3
drag() {
  xdotool mousemove --sync "$1" "$2" mousedown 1
  sleep "$DRAG_STEP_SECONDS"
  xdotool mousemove --sync "$3" "$4"
  sleep "$DRAG_STEP_SECONDS"
  xdotool mousemove --sync "$5" "$6" mouseup 1
}

key() { xdotool key --delay 80 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

shot() {
  SHOTS=$((SHOTS + 1))
  import -window root "$WORK/$(printf '%02d' "$SHOTS")-$1.png"
}

# crop_differs AREA REFERENCE OUT: the screen's AREA (WxH+X+Y) now, saved
# as OUT, is not REFERENCE. compare exits 0 for the same pictures, 1 for
# different ones and 2 when it could not compare them: that fails the case.
crop_differs() {
  import -window root -crop "$1" "$3" || fail "could not take the screen's area $1"
  local said status=0
  said=$(compare -metric AE "$2" "$3" null: 2>&1) || status=$?
  case $status in
    0) return 1 ;;
    1) return 0 ;;
    *) fail "compare could not compare $2 with $3 (exit $status): $said" ;;
  esac
}

# The colour of one screen pixel as "r,g,b" (0-255).
# ImageMagick names some colours ("grey25") instead of giving srgb(...), so
# the hex form is read.
pixel() {
  local hex
  hex=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n -E '2s/.*#([0-9A-Fa-f]{6}).*/\1/p')
  [ -n "$hex" ] || fail "could not read the screen's pixel at $1,$2"
  printf '%d,%d,%d\n' "0x${hex:0:2}" "0x${hex:2:2}" "0x${hex:4:2}"
}
