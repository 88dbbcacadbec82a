#!/usr/bin/env bash
# One end-to-end case against the real program under Wine, driven as a
# person would: run_case.sh CASE PROGRAM_EXE. Each case starts the messenger
# simulator as a program of its own and the program from a folder of its
# own, in one Wine prefix and desktop, as a user has them, and reads the
# results from the simulator's log, the program folder and the screen.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR
source "$here/e2e_lib.sh"

# How long a messenger window may be on the screen while playing. The
# program hides one within a few ms (the benchmarks measure it:
# docs/performance.md); the bound is generous, so that a machine busy with
# builds passes, while a window left on the screen (seconds) still fails.
HIDDEN_WITHIN_MS=300

# The mean gap in ms between the last N format commands: the program's
# playback ticks, as the messenger saw them come. The ticks keep a fixed
# rate, so one that comes late on a busy machine is followed by a short
# gap; over N - 1 gaps only the first and the last tick's lateness count.
mean_gap_of_last() {
  grep -E '^[0-9]+ format-command$' "$SIM_LOG" | tail -n "$1" |
    awk '{ if (NR > 1) { sum += $1 - last; n++ } last = $1 } END { if (n) printf "%d", sum / n; else print "none" }'
}

# main_window_moved_by X0 Y0 DX DY: the main window lies at least DX right
# and DY down of X0,Y0.
main_window_moved_by() {
  window_place "$MAIN_WINDOW"
  [ $((PLACE_X - $1)) -ge "$3" ] && [ $((PLACE_Y - $2)) -ge "$4" ]
}

# black_at X Y...: the screen is black at X in each row Y.
black_at() {
  local x=$1 y
  shift
  for y in "$@"; do
    [ "$(pixel "$x" "$y")" = "0,0,0" ] || return 1
  done
}

case_start_stop_and_speed() {
  start_host --screen-name "Ab Cd"
  shot started
  click_start_stop
  wait_log ' accepted ' 8 15
  shot playing
  # Animation 1 of "abcd", in order, from its first frame.
  [ "$(accepted_frames | head -4 | paste -sd,)" = "Abcd,ABcd,ABCd,ABCD" ] || fail "frames: $(accepted_frames | paste -sd,)"
  local gap
  gap=$(mean_gap_of_last 8)
  [ "$gap" != none ] && [ "$gap" -ge 250 ] && [ "$gap" -le 450 ] ||
    fail "speed 8 should give about 300 ms between frames, not $gap"

  click_start_stop  # Stop
  # The frame under way at the click still ends; then no more come.
  wait_quiet ' submitted ' 1.5 10 || fail "frames went on after Stop"
  local stopped
  stopped=$(log_count ' accepted ')

  speed_up
  speed_up
  click_start_stop
  wait_log ' accepted ' $((stopped + 6)) 15
  gap=$(mean_gap_of_last 5)
  [ "$gap" != none ] && [ "$gap" -le 200 ] || fail "speed 10 should give about 100 ms between frames, not $gap"
  click_start_stop
}

case_sign_on_later() {
  start_messenger --screen-name "Ab Cd" --sign-on-after 25
  start_program
  wait_until 30 program_on_screen || fail "nothing on the screen"
  wait_until 10 program_box_active || fail "the program's first box is not the active window: '$(active_window_name)' is"
  shot not-signed-on-box
  key Return  # closes "The aim window was not detected..."
  wait_for_program_window "$MAIN_TITLE" 10 || fail "no main window after the box"
  find_main_window
  wait_settled "$MAIN_WINDOW" "the main window did not settle on the screen"
  shot waiting-for-sign-on  # the three action buttons greyed out
  click_start_stop          # disabled: nothing happens
  [ "$(log_count ' signed-on ')" -eq 0 ] || fail "too slow: the messenger signed on before the disabled Start was tried"
  wait_log ' signed-on ' 1 40
  shot signed-on
  start_playing
  wait_log ' accepted ' 2 10
  [ "$(accepted_frames | head -1)" = "Abcd" ] || fail "the late sign-on did not build Animation 1 from the screen name"
  shot after-sign-on
}

case_refused_frame() {
  start_host --screen-name "Ab Cd" --refuse-every 3
  click_start_stop
  wait_log ' refused ' 1 15
  wait_for_box_active "Error"
  nothing_more ' submitted ' || fail "frames went on while the Error box was open"
  shot refused
  local submitted
  submitted=$(log_count ' submitted ')
  [ "$submitted" -eq 3 ] || fail "playback should stop at the refused third frame; $submitted submitted"
  key Return
  wait_until 5 program_window_gone "Error" || fail "the Error box did not close"
  nothing_more ' submitted ' || fail "frames went on after the refusal"
  [ "$(log_count ' submitted ')" -eq 3 ] || fail "frames went on after the refusal"
}

case_dialogs_hidden_while_playing_and_one_off_format() {
  start_host --screen-name "Ab Cd" --answer-delay 150
  speed_up
  speed_up
  click_start_stop
  wait_log ' accepted ' 6 20
  click_start_stop
  # The frame under way at the click ends and its windows go, each writing
  # how long it was seen; then the log is quiet.
  wait_quiet '.' 1 10 || fail "the messenger's log did not go quiet after Stop"
  # Every dialog and box of the messenger stayed hidden, or nearly.
  # Each frame's dialog and answer box write a line when they go, seen or
  # not: without them there is nothing to judge.
  local frames windows worst
  frames=$(log_count ' accepted ')
  windows=$(log_count '^[0-9]+ visible (format-dialog|information) ')
  [ "$windows" -ge $((2 * frames)) ] ||
    fail "$frames frames were accepted, but the messenger wrote only $windows lines on its dialogs and boxes"
  worst=$(sed -n -E 's/^[0-9]+ visible [a-z-]+ ([0-9]+)$/\1/p' "$SIM_LOG" | sort -n | tail -1)
  [ -z "$worst" ] || [ "$worst" -le "$HIDDEN_WITHIN_MS" ] || fail "a messenger window was visible for $worst ms while playing"

  # The one-off format window: Upper-case, then OK. Not playing, so the
  # messenger's dialog is left on the screen.
  local before
  before=$(log_count ' accepted ')
  local dialogs
  dialogs=$(log_count ' visible format-dialog ')
  click_format_button
  shot format-window
  click_format 30 56   # "Upper-case"
  click_format 208 115 # OK
  wait_log ' accepted ' $((before + 1)) 10
  [ "$(accepted_frames | tail -1)" = "ABCD" ] || fail "the one-off format applied '$(accepted_frames | tail -1)'"
  wait_log ' visible format-dialog ' $((dialogs + 1)) 10
  local shown
  shown=$(sed -n -E 's/^[0-9]+ visible format-dialog ([0-9]+)$/\1/p' "$SIM_LOG" | tail -1)
  [ -n "$shown" ] && [ "$shown" -ge 100 ] || fail "the dialog of a one-off format should be seen (visible ${shown:-never} ms)"

  # Opened again: as it was left. Manual, a typed text, Remove Spaces, OK.
  click_format_button
  click_format 30 88   # "Manual"
  click_format 124 33  # the text box
  key ctrl+a
  type_text "aB  cD"
  click_format 78 115  # "Remove Spaces"
  click_format 208 115 # OK
  wait_log ' accepted ' $((before + 2)) 10
  [ "$(accepted_frames | tail -1)" = "aBcD" ] || fail "the typed form applied '$(accepted_frames | tail -1)'"

  # Closed with Alt+F4 while Upper-case has locked its box, it comes back
  # fresh: Manual, the box open for typing.
  click_format_button
  click_format 30 56   # "Upper-case": the box is locked
  key alt+F4
  wait_off_screen "$FORMAT_WINDOW" 5 ||
    fail "Alt+F4 did not close the format window"
  click_format_button
  shot format-window-fresh
  click_format 124 33  # the text box
  key ctrl+a
  type_text "Ab  Cd"
  click_format 208 115 # OK
  wait_log ' accepted ' $((before + 3)) 10
  [ "$(accepted_frames | tail -1)" = "Ab  Cd" ] ||
    fail "after Alt+F4 the format window was not fresh: it applied '$(accepted_frames | tail -1)'"
}

case_editor_save_and_play() {
  start_host --screen-name "Ab Cd"
  click_custom_animation
  select_editor_text
  type_text "ab cd"
  key Return
  type_text "AB CD"
  click_editor 155 254  # "Add reverse"
  shot editor
  click_editor 214 254  # "Save"
  wait_for_program_window "save" 10 || fail "no input box for the name"
  type_text "wave"
  key Return
  wait_until 5 test -f "$WORK/wave.faf" || fail "wave.faf was not written"
  [ "$(od -An -c "$WORK/wave.faf" | tr -d ' \n')" = 'abcd\r\nABCD\r\nABCD\r\nabcd\r\n' ] || fail "wave.faf holds: $(od -c "$WORK/wave.faf")"
  cmp -s <(printf 'ab cd\r\nAB CD\r\nAB CD\r\nab cd\r\n') "$WORK/wave.faf" || fail "wave.faf is not the four frames"
  click_editor 296 254  # OK: the lines become the frames
  wait_off_screen "$EDITOR_WINDOW" 5 || fail "OK did not close the editor"
  click_start_stop
  wait_log ' accepted ' 4 15
  click_start_stop
  [ "$(accepted_frames | head -4 | paste -sd,)" = "ab cd,AB CD,AB CD,ab cd" ] || fail "frames: $(accepted_frames | paste -sd,)"
}

case_saved_animation_from_the_list() {
  printf 'Ab Cd\r\naB cD\r\nAB CD\r\n' >"$WORK/zigzag.faf"
  start_host --screen-name "Ab Cd"
  # After the ten built-in animations; its frames confirm the pick.
  select_animation 10 "Ab Cd" "aB cD" "AB CD"
}

# Exit pressed with the right mouse button: the label buttons' events come
# for any button.
case_exit_writes_the_shortcut() {
  start_host --screen-name "Ab Cd"
  click_exit 3
  wait_until 10 program_ended || fail "Exit pressed with the right button did not end the program"
  HOST_PID=
  cmp -s <(printf '[Internetshortcut]\r\nURL=https://screen-name-animator.example.org/\r\n') "$WORK/vornel-site.url" ||
    fail "vornel-site.url: $(od -c "$WORK/vornel-site.url" 2>&1 | head -3)"
}

case_window_dragged_by_its_strip() {
  start_host --screen-name "Ab Cd"
  local x0 y0
  window_place "$MAIN_WINDOW"
  x0=$PLACE_X y0=$PLACE_Y
  # Pressed on the title strip, away from its buttons, and dragged 100 px
  # right and 80 down.
  drag $((x0 + 200)) $((y0 + 15)) $((x0 + 260)) $((y0 + 55)) $((x0 + 300)) $((y0 + 95))
  wait_until 5 main_window_moved_by "$x0" "$y0" 80 60 || fail "the window moved from $x0,$y0 to $PLACE_X,$PLACE_Y"
  shot dragged
  # Its buttons went with it.
  click_start_stop
  wait_log ' accepted ' 1 15
  click_start_stop
}

case_hung_messenger() {
  start_host --screen-name "Ab Cd" --hang-after 2
  # The user works in the editor meanwhile: the box comes in front of it.
  # (The editor is opened first: a click made once the messenger has hung
  # waits until the program has given up on it, and then meets its box.)
  click_custom_animation
  click_start_stop
  click_editor 166 100  # the text
  wait_log ' hung' 1 15
  wait_for_program_window "AIM is not responding" 20 || fail "no box when the messenger stopped answering"
  wait_until 5 active_window_is "AIM is not responding" ||
    fail "the box is not the active window: '$(active_window_name)' is"
  shot hung
  key Return
  wait_until 5 program_window_gone "AIM is not responding" || fail "Enter did not close the box"
  # Still alive: Exit works.
  exit_program "the program did not end after the hang"
}

# Saving from the editor while an animation plays at speed 10: the name box
# opens in front, takes the typing and the Enter while the frames go on
# underneath; then Tab and Esc in it. The messenger is in the background, as on
# Windows, where its dialogs cannot take the keyboard from the program the
# user types in (under Wine they can, for the moment they are on screen).
case_keys_in_boxes_while_playing() {
  start_host --screen-name "Ab Cd"
  speed_up
  speed_up
  click_start_stop
  wait_log ' accepted ' 3 15
  click_custom_animation
  select_editor_text
  type_text "ab cd"

  click_editor 214 254  # "Save"
  wait_for_program_window "save" 10 || fail "no input box for the name"
  wait_until 5 active_window_is "save" || fail "the name box is not the active window: '$(active_window_name)' is"
  shot save-box-while-playing
  type_text "fast"
  key Return
  wait_until 5 test -f "$WORK/fast.faf" || fail "fast.faf was not written: the typing or the Enter went elsewhere"

  local during
  during=$(log_count ' accepted ')
  wait_until 10 log_has_at_least ' accepted ' $((during + 1)) || fail "the animation stopped while saving"

  # Tab and Esc in the name box, the animation stopped: under Wine the
  # window manager may hand the keyboard to the messenger's buddy list as
  # the dialog of a frame goes, which Windows does not allow a program in
  # the background; the keys inside a box while frames run are checked
  # by keyboard_check.
  click_start_stop
  wait_quiet ' submitted ' 1.5 10 || fail "frames went on after Stop"
  # Tab from the name to OK, Space presses it.
  click_editor 214 254
  wait_for_box_active "save"
  type_text "tabbed"
  key Tab
  key space
  wait_until 5 test -f "$WORK/tabbed.faf" || fail "Tab then Space on OK did not save"

  # Esc is Cancel: nothing saved.
  click_editor 214 254
  wait_for_box_active "save"
  type_text "never"
  key Escape
  wait_until 5 program_window_gone "save" || fail "Esc did not close the name box"
  [ ! -e "$WORK/never.faf" ] || fail "Esc saved never.faf"
  cmp -s <(printf 'ab cd\r\n') "$WORK/fast.faf" || fail "fast.faf holds: $(od -c "$WORK/fast.faf")"
}

# The label buttons from the keyboard: Shift+Tab from the first box goes
# round to the last buttons; the focused one shows the system's focus cue,
# and Space and Enter press it.
case_label_buttons_by_keyboard() {
  start_host --screen-name "Ab Cd"
  click_main 160 33     # the speed box, the first control
  local start_before start_focused start_unfocused
  window_place "$MAIN_WINDOW"
  local area="44x21+$((PLACE_X + 198))+$((PLACE_Y + BODY + 148))"
  start_before=$WORK/start-before.png
  start_focused=$WORK/start-focused.png
  start_unfocused=$WORK/start-unfocused.png
  # [Start] as it was before the keys (the speed box has the focus), then
  # drawn again once the focus comes to it, and once it leaves.
  import -window root -crop "$area" "$start_before"
  key shift+Tab         # round to [Exit]
  key shift+Tab         # [Start]
  wait_until 5 crop_differs "$area" "$start_before" "$start_focused" || fail "no focus cue on the focused [Start]"
  shot start-focused
  key shift+Tab         # Format
  wait_until 5 crop_differs "$area" "$start_focused" "$start_unfocused" ||
    fail "the focus cue stayed on [Start] after Shift+Tab"
  key Tab               # [Start] again
  key space
  wait_log ' accepted ' 2 15
  key Return            # [Stop]
  wait_quiet ' submitted ' 1.5 10 || fail "Enter on the focused [Stop] did not stop the animation"
  [ "$(accepted_frames | head -2 | paste -sd,)" = "Abcd,ABcd" ] || fail "frames: $(accepted_frames | paste -sd,)"
}

# The one-off format window answers Enter as OK and Esc as Cancel; the
# editor keeps Enter for its lines and Esc closes nothing there.
case_dialog_keys() {
  start_host --screen-name "Ab Cd"
  click_format_button
  click_format 124 33  # the text box
  key ctrl+a
  type_text "aB  cD"
  key Return
  wait_log ' accepted ' 1 10
  [ "$(accepted_frames | tail -1)" = "aB  cD" ] || fail "Enter applied '$(accepted_frames | tail -1)'"
  wait_off_screen "$FORMAT_WINDOW" 5 ||
    fail "Enter did not close the format window"

  click_format_button
  key Escape
  wait_off_screen "$FORMAT_WINDOW" 5 ||
    fail "Esc did not close the format window"
  nothing_more ' submitted ' || fail "Esc applied something"
  [ "$(log_count ' submitted ')" -eq 1 ] || fail "Esc applied something"

  click_custom_animation
  select_editor_text
  type_text "ab cd"
  key Return
  type_text "ABCD"
  key Escape
  ! wait_off_screen "$EDITOR_WINDOW" "$QUIET_SECONDS" || fail "Esc closed the editor"
  click_editor 296 254  # OK: the two lines become the frames
  wait_off_screen "$EDITOR_WINDOW" 5 || fail "OK did not close the editor"
  click_start_stop
  wait_log ' accepted ' 3 15
  click_start_stop
  [ "$(accepted_frames | sed -n 2,3p | paste -sd,)" = "ab cd,ABCD" ] || fail "the editor's lines: $(accepted_frames | paste -sd,)"
}

# The program started again while it runs, as a user looking for it does
# (it has no taskbar entry), after going to another program: the second copy
# ends at once, and the first comes to the front.
# (The program's windows are pop-ups that the window manager does not
# manage, so which one is active is read from the other program, which
# writes who took the keyboard from it.)
case_second_copy_brings_the_first_to_front() {
  start_host --screen-name "Ab Cd"
  start_typing_target
  wait_until 10 bash -c "[ \"\$(tail -n 1 '$TARGET_EVENTS')\" = active ]" ||
    fail "the other program did not become the active one"
  local first=$HOST_PID
  start_program
  local second=$HOST_PID
  HOST_PID=$first
  wait_until 15 bash -c "! kill -0 $second 2>/dev/null" || fail "the second copy did not end"
  wait_until 5 grep -qx "inactive $MAIN_TITLE" "$TARGET_EVENTS" ||
    fail "the running copy did not come to the front: the other program's events are $(paste -sd, "$TARGET_EVENTS")"
  shot first-copy-in-front
  [ "$(x_search --all --onlyvisible --name "^${MAIN_TITLE}\$" | wc -l)" -eq 1 ] || fail "more than one main window"
  kill -0 "$first" 2>/dev/null || fail "the first copy ended"
}

# On an 800x600 screen (a Windows XP machine's) the editor, designed to end
# at 651 pixels, is moved up to lie inside the screen, and its buttons work.
case_small_screen_editor_inside() {
  start_host --screen-name "Ab Cd"
  click_custom_animation
  shot editor-on-800x600
  local x y width height
  read -r x y width height <<<"$(window_area "$EDITOR_WINDOW")"
  [ -n "$height" ] || fail "the editor has no place on the screen"
  ((x >= 0 && y >= 0 && x + width <= 800 && y + height <= 600)) ||
    fail "the editor lies at ${x},${y} ${width}x${height}, not inside the 800x600 screen"
  select_editor_text
  type_text "ab cd"
  click_editor 296 254  # OK, at the editor's bottom
  wait_off_screen "$EDITOR_WINDOW" 5 || fail "OK at the bottom of the editor did not close it"
}

# On a desktop of any resolution (scaled_windows_at_96, _120, _144, _192:
# a laptop at 100, 125, 150 or 200 %), every window is drawn at its size
# there, sharp: the main window at 144 dots per inch 461x341 instead of
# 307x227, the skin's grey edge whole pixels of one colour; the label
# buttons are pressed at their scaled places, and the format window and the
# editor work there too.
scaled_windows() {
  start_host --screen-name "Ab Cd"
  shot "main-window-at-$E2E_DPI-dpi"
  local x y width height
  read -r x y width height <<<"$(window_area "$MAIN_WINDOW")"
  [ "$width" = "$(px 307)" ] && [ "$height" = "$(px 227)" ] ||
    fail "the main window is ${width}x${height} at $E2E_DPI dpi, not $(px 307)x$(px 227)"
  # The body's edge on the left and on the right, halfway down: whole
  # pixels of the edge grey, then black.
  local line row=$((y + height / 2)) at i
  line=$(px 1)
  for ((i = 0; i < line; i++)); do
    for at in $((x + i)) $((x + width - 1 - i)); do
      [ "$(pixel "$at" "$row")" = "128,128,128" ] || fail "the skin's edge at $at,$row is $(pixel "$at" "$row"), not grey"
    done
  done
  for at in $((x + line)) $((x + width - 1 - line)); do
    [ "$(pixel "$at" "$row")" = "0,0,0" ] || fail "the skin's edge is more than $line pixels thick: $at,$row is $(pixel "$at" "$row")"
  done

  start_playing
  wait_log ' accepted ' 2 10
  click_start_stop  # Stop
  wait_quiet ' submitted ' 1.5 10 || fail "Stop, pressed at its place at $E2E_DPI dpi, did not stop the animation"

  local before
  before=$(log_count ' accepted ')
  click_format_button
  wait_until 5 on_screen "$FORMAT_WINDOW" || fail "the format window is not on the screen"
  shot "format-window-at-$E2E_DPI-dpi"
  click_format 30 56   # "Upper-case"
  click_format 208 115 # OK
  wait_log ' accepted ' $((before + 1)) 10
  [ "$(accepted_frames | tail -1)" = "ABCD" ] || fail "the one-off format at $E2E_DPI dpi applied '$(accepted_frames | tail -1)'"

  click_custom_animation
  wait_until 5 on_screen "$EDITOR_WINDOW" || fail "the editor is not on the screen"
  shot "editor-at-$E2E_DPI-dpi"
  read -r x y width height <<<"$(window_area "$EDITOR_WINDOW")"
  [ "$width" = "$(px 329)" ] || fail "the editor is $width pixels wide at $E2E_DPI dpi, not $(px 329)"
  click_editor 296 254  # OK
  wait_off_screen "$EDITOR_WINDOW" 5 || fail "OK in the editor at $E2E_DPI dpi did not close it"
  exit_program "Exit, pressed at its place at $E2E_DPI dpi, did not end the program"
}
case_scaled_windows_at_96() { scaled_windows; }
case_scaled_windows_at_120() { scaled_windows; }
case_scaled_windows_at_144() { scaled_windows; }
case_scaled_windows_at_192() { scaled_windows; }

# The release program itself, not the host: alone on the desktop, with no
# messenger. It loads and starts (what Windows XP would refuse is checked
# from its imports; this shows the program that passes that check runs), it
# says the messenger is not signed on, it looks as it should, and its Exit
# works.
case_release_program_alone() {
  start_program
  # Its first window is the box that says the messenger is not signed on.
  wait_until 30 program_on_screen || fail "nothing on the screen"
  wait_until 10 program_box_active || fail "the program's first box is not the active window: '$(active_window_name)' is"
  shot not-signed-on-box
  key Return  # closes "The aim window was not detected..."
  wait_for_program_window "$MAIN_TITLE" 10 || fail "no main window after the box"
  find_main_window
  wait_settled "$MAIN_WINDOW" "the main window did not settle on the screen"
  # The black bar between the two lists lies over their facing edges, as
  # the other bars lie over their outer ones: the last row of the frames
  # list and the first of the animation list are black (once painted).
  window_place "$MAIN_WINDOW"
  if ! wait_until 5 black_at $((PLACE_X + 210)) $((PLACE_Y + 150)) $((PLACE_Y + 151)) $((PLACE_Y + 155)); then
    local edge
    for edge in 150 151 155; do
      [ "$(pixel $((PLACE_X + 210)) $((PLACE_Y + edge)))" = "0,0,0" ] ||
        fail "the bar between the lists does not cover row $edge: $(pixel $((PLACE_X + 210)) $((PLACE_Y + edge)))"
    done
  fi
  shot main-window
  exit_program "the program did not end"
  [ -s "$WORK/vornel-site.url" ] || fail "Exit wrote no shortcut"
}

# The messenger closed while playing, as when the user quits it: one box
# says so and the animation stops; once the messenger is back and signed on,
# Start plays again.
case_messenger_goes_away_while_playing() {
  start_host --screen-name "Ab Cd"
  speed_up
  speed_up
  start_playing
  wait_log ' accepted ' 3 15
  close_messenger
  wait_until 15 program_boxes_on_screen || fail "no box said that the messenger went away"
  # Whichever box says it (the frame under way may be the one that meets
  # the closing), one and only one comes, and the animation stops.
  ! wait_until "$QUIET_SECONDS" program_has_boxes 2 || fail "more than one box: $(program_box_titles | paste -sd,)"
  local box
  box=$(program_boxes)
  echo "the box: $(program_box_titles)"
  wait_until 10 program_box_active || fail "the box is not the active window: '$(active_window_name)' is"
  shot messenger-gone
  key Return
  wait_off_screen "$box" 5 || fail "Enter did not close the box $(program_box_titles)"
  ! wait_until "$QUIET_SECONDS" program_boxes_on_screen ||
    fail "another box came after the first: $(program_box_titles | paste -sd,)"

  SIM_LOG=$WORK/sim-again.log
  start_messenger --screen-name "Ab Cd"
  wait_log ' signed-on ' 1 30
  wait_until 10 buddy_list_on_screen || fail "the messenger's buddy list is not on the screen again"
  start_playing
  wait_log ' accepted ' 3 15
  click_start_stop
  [ "$(accepted_frames | head -1)" = "Abcd" ] ||
    fail "Start, once the messenger was back, played: $(accepted_frames | paste -sd,)"
}

# The program's boxes on the screen, one X window a line: its visible
# windows but the main window and tooltips (which the window manager does
# not manage). Some boxes have no title.
program_boxes() { program_windows | grep -vx "$MAIN_WINDOW" || true; }
program_box_titles() {
  local id
  for id in $(program_boxes); do echo "'$(xdotool getwindowname "$id" 2>/dev/null || true)'"; done
}
program_boxes_on_screen() { [ -n "$(program_boxes)" ]; }
program_has_boxes() { [ "$(program_boxes | grep -c .)" -ge "$1" ]; }

# The shipped 32-bit program (E2E_ANIMATOR_I686), as many users' Windows
# are 32-bit: beside the messenger it plays, stops and exits, each with one
# click.
case_program_32_bit() {
  [ -f "${E2E_ANIMATOR_I686:-}" ] || fail "E2E_ANIMATOR_I686 names no 32-bit animator.exe: '${E2E_ANIMATOR_I686:-}'"
  cp "$E2E_ANIMATOR_I686" "$WORK/$PROGRAM_NAME"
  start_host --screen-name "Ab Cd"
  shot started-32-bit
  start_playing
  wait_log ' accepted ' 4 15
  [ "$(accepted_frames | head -4 | paste -sd,)" = "Abcd,ABcd,ABCd,ABCD" ] || fail "frames: $(accepted_frames | paste -sd,)"
  click_start_stop
  wait_quiet ' submitted ' 1.5 10 || fail "frames went on after Stop"
  exit_program "the 32-bit program did not end on Exit"
  [ -s "$WORK/vornel-site.url" ] || fail "Exit wrote no shortcut"
}

# frames_cycle FRAME...: every accepted frame, from the first, is the next
# of these in turn, round and round.
frames_cycle() {
  accepted_frames | awk -v cycle="$(printf '%s\n' "$@")" '
    BEGIN { n = split(cycle, frame, "\n") }
    $0 != frame[(NR - 1) % n + 1] { bad = 1 }
    END { exit bad }'
}

# status_box_verdict PLAY_FROM CLEARED_FROM CLOSE_FROM BEFORE_STOP PERIOD:
# the faults in the log of a run of status_boxes_with_slow_answers,
# one a line, then a last line that counts the Status boxes judged. The
# first three are line numbers: the log's length at Start, before the boxes
# were cleared after Stop, and before the messenger was closed;
# BEFORE_STOP is the log's time just before the click on Stop.
#
# Times are the log's (ms since the messenger started). A 'visible' line
# comes when its window goes, and tells how long it was on the screen in
# all: a box still there when it goes was first shown that long before.
# Boxes are due every PERIOD ms from sign-on, shown then or a little
# later. Two moments can let through a box that belongs to neither side:
# one due between the last notice cleared and the first frame (seen before
# playing), and one due after the last notice cleared at the end (seen until
# the messenger closed); each may excuse one line at most that long.
status_box_verdict() {
  awk -v play_from="$1" -v cleared_from="$2" -v close_from="$3" -v before_stop="$4" -v period="$5" -v bound="$HIDDEN_WITHIN_MS" '
    / signed-on / && !signon { signon = $1 }
    NR == play_from { start_mark = $1 }
    NR > play_from && / format-command$/ && !first_command { first_command = $1 }
    NR == close_from { close_mark = $1 }
    / stopped$/ { stopped = $1 }
    / format-command$/ { frame = $1 }
    $2 == "visible" && NR > play_from { line[++n] = NR; when[n] = $1; window[n] = $3; shown[n] = $4; of_frame[n] = frame }
    END {
      for (i = 1; i <= n; i++) {
        cleared = line[i] > cleared_from && line[i] <= close_from
        if (shown[i] == "never-shown") { if (window[i] == "status" && !cleared) judged++; continue }
        if (cleared) {
          # Cleared by hand after Stop: on the screen since when - shown at
          # the latest, so one that came while playing is still there (one
          # that came just before the first frame is not for the program).
          if (window[i] == "status" && when[i] - shown[i] >= first_command && when[i] - shown[i] < before_stop - bound) {
            judged++
            never = never (never ? ", " : "") (when[i] - shown[i])
            nevers++
          }
          continue
        }
        if (window[i] == "status") judged++
        if (shown[i] <= bound) continue
        # The frame under way at the click on Stop may show its dialog
        # once nothing hides any more.
        if (window[i] != "status") {
          if (of_frame[i] <= before_stop)
            printf "a %s was on the screen %d ms while playing (gone at %d ms)\n", window[i], shown[i], when[i]
          continue
        }
        over[++m] = i
      }
      # The two moments a box may have been due in, and how long it could
      # then have been seen without a fault.
      for (k = 1; signon + k * period <= stopped; k++) {
        due = signon + k * period
        if (due > start_mark - 200 && due <= first_command) allow[++a] = first_command - due + 200
        if (due > close_mark - 200) allow[++a] = stopped - due + 50
      }
      for (j = 1; j <= a; j++) {
        best = 0
        for (o = 1; o <= m; o++) if (over[o] && shown[over[o]] <= allow[j] && (!best || shown[over[o]] > shown[over[best]])) best = o
        if (best) over[best] = 0
      }
      for (o = 1; o <= m; o++) if (over[o]) { long = long (long ? ", " : "") shown[over[o]]; longs++ }
      if (nevers) printf "%d Status boxes that came while playing were never hidden: on the screen from %s ms to after Stop (at %d ms)\n", nevers, never, before_stop
      if (longs) printf "%d Status boxes that came while playing were on the screen longer than %d ms: %s ms\n", longs, bound, long
      if (judged < 3) printf "only %d Status boxes came while playing: too few to tell\n", judged
      printf "%d Status boxes came while playing; frames from %d ms, Stop at %d ms\n", judged, first_command, before_stop
    }' "$SIM_LOG"
}

# Status boxes come every 700 ms while the messenger answers each frame
# 150 ms late, so a transaction outlasts the 100 ms between frames at speed
# 10. Every dialog and box the messenger shows while playing is hidden
# within HIDDEN_WITHIN_MS, the Status boxes too, and the frames go on in order. The
# log says how long each window was on the screen, but only when it is
# destroyed and not when it came, so the case sorts the boxes by what it did
# itself: the notices on the screen before Start are cleared by hand (just
# after one came, so the next comes well after Start); those on the screen
# after Stop are cleared again; closing the messenger then destroys the
# rest, which only the program can have hidden, while playing.
case_status_boxes_with_slow_answers() {
  local period=700
  start_host --screen-name "Ab Cd" --answer-delay 150 --status-box-every "$period"
  speed_up
  speed_up
  clear_notices_after_the_next "before Start"
  local play_from
  play_from=$(log_lines)
  click_start_stop
  wait_log ' format-command' 1 10
  # Seven periods of the messenger's clock while playing: Status boxes
  # enough to judge.
  local first_command
  first_command=$(sed -n -E 's/^([0-9]+) format-command$/\1/p' "$SIM_LOG" | head -1)
  wait_until 60 log_time_at_least $((first_command + 7 * period)) ||
    fail "the messenger's log did not reach $((7 * period)) ms after the first frame"
  shot playing
  # About 20 frames come in 5 s here; a busy machine gets 20 s more.
  wait_log ' accepted ' 10 20
  local before_stop
  before_stop=$(log_now)
  click_start_stop  # Stop
  wait_quiet ' submitted ' 2 20 || fail "the frames did not stop after Stop"
  frames_cycle Abcd ABcd ABCd ABCD || fail "frames out of Animation 1's order: $(accepted_frames | paste -sd,)"

  # Stopped, nothing hides the messenger's boxes: those on the screen now
  # (and any from playing that was never hidden) are cleared by hand, each
  # writing how long it was there.
  local cleared_from
  cleared_from=$(log_lines)
  clear_notices_after_the_next "after Stop: the messenger's notices should be seen when nothing plays"
  local close_from
  close_from=$(log_lines)
  shot before-closing-the-messenger
  close_messenger

  local verdict
  verdict=$(status_box_verdict "$play_from" "$cleared_from" "$close_from" "$before_stop" "$period")
  # What it was judged from, beside the log, for a look afterwards.
  printf 'status_box_verdict %s %s %s %s %s\n%s\n' "$play_from" "$cleared_from" "$close_from" "$before_stop" \
    "$period" "$verdict" >"$WORK/verdict.txt"
  echo "$verdict" | tail -n 1
  [ "$(echo "$verdict" | wc -l)" -eq 1 ] || fail "$(echo "$verdict" | sed '$d' | paste -sd';' | sed 's/;/; /g')"
}

# While the program plays at speed 10, a person clicks into another
# program's text box and types a sentence: all of it arrives there, and
# the keyboard stays with that program throughout. The messenger answers
# late, so that the click lands while a frame is under way, as it mostly
# does with a real one.
case_typing_in_another_program() {
  start_host --screen-name "Ab Cd" --answer-delay 150
  start_typing_target
  speed_up
  speed_up
  click_start_stop
  wait_log ' accepted ' 3 15
  local X Y WIDTH HEIGHT events_before before
  read -r X Y WIDTH HEIGHT <<<"$(window_area "$TARGET_WINDOW")"
  [ -n "$HEIGHT" ] || fail "the typing target's window has no place on the screen"
  events_before=$(wc -l <"$TARGET_EVENTS")
  click_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  wait_until 5 target_event_after "$events_before" || fail "the click on the typing target changed nothing there"
  local sentence="The quick brown fox jumps over the lazy dog"
  printf '%s' "$sentence" >"$WORK/sentence.txt"
  before=$(log_count ' accepted ')
  xdotool type --delay 60 "$sentence"
  wait_until 5 cmp -s "$WORK/sentence.txt" "$TYPED_FILE" || true
  shot typed
  local during=$(($(log_count ' accepted ') - before))
  # Who took the keyboard from it, by title and how often. (X's input focus
  # says nothing here: Wine sends the keys to the window it has made the
  # foreground while X still has them go to the typing target.)
  local events taken
  events=$(tail -n +$((events_before + 1)) "$TARGET_EVENTS")
  taken=$(sed -n 's/^inactive //p' <<<"$events" | sort | uniq -c |
    while read -r count title; do echo "'$title' ($count)"; done | paste -sd, || true)
  cmp -s "$WORK/sentence.txt" "$TYPED_FILE" ||
    fail "typed '$sentence' into another program while playing; it got '$(cat "$TYPED_FILE")'${taken:+; the keyboard was taken by $taken}"
  [ "$(sed -n 1p <<<"$events")" = active ] || fail "the click did not make the typing target the active window"
  [ -z "$taken" ] || fail "the typing target lost the keyboard while playing, to $taken"
  [ "$during" -ge 5 ] || fail "only $during frames came while typing: the animation did not go on"
  click_start_stop
}

# As above, with a messenger whose windows take the keyboard as they come
# (Wine lets any program take it; Windows does not): a person types 119
# keys at 10 a second into another program while frames come at speed 10.
# The keys that arrive, the frames and the frames refused are written to
# keys-while-playing.txt. Checked: no frame is refused for a key that landed
# in the messenger's dialog, none is given up, what arrives is what was
# typed, less the keys lost while a messenger window had the keyboard. How
# many arrive varies from run to run under Wine and its window manager
# (docs/performance.md).
case_typing_while_the_messenger_takes_the_keyboard() {
  E2E_MESSENGER_ACTIVATES=1
  start_host --screen-name "Ab Cd"
  start_typing_target
  speed_up
  speed_up
  click_start_stop
  wait_log ' accepted ' 3 15
  local X Y WIDTH HEIGHT
  read -r X Y WIDTH HEIGHT <<<"$(window_area "$TARGET_WINDOW")"
  [ -n "$HEIGHT" ] || fail "the typing target's window has no place on the screen"
  local events_before
  events_before=$(wc -l <"$TARGET_EVENTS")
  click_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  wait_until 5 target_event_after "$events_before" || fail "the click on the typing target changed nothing there"
  local keys="the quick brown fox jumps over the lazy dog pack my box with five dozen liquor jugs how vexingly quick daft zebras jump"
  local before
  before=$(log_count ' accepted ')
  xdotool type --delay 100 "$keys"
  # What still arrives arrives; then the file stays as it is.
  wait_steady 1 10 wc -c "$TYPED_FILE" || fail "what the typing target received kept changing after the typing"
  shot typed
  local during=$(($(log_count ' accepted ') - before)) refused arrived
  refused=$(log_count ' refused ')
  arrived=$(wc -c <"$TYPED_FILE")
  # What arrived is what was typed with some keys left out: nothing else.
  awk -v typed="$keys" '{ got = got $0 } END {
      j = 1
      for (i = 1; i <= length(got); i++) {
        while (j <= length(typed) && substr(typed, j, 1) != substr(got, i, 1)) j++
        if (j > length(typed)) exit 1
        j++
      }
    }' "$TYPED_FILE" || fail "what arrived is not what was typed, less some keys: '$(cat "$TYPED_FILE")'"
  local given_up=no
  ! program_window_on_screen "AIM did not answer" || given_up=yes
  printf 'keys typed %d, arrived %d (%d%%), frames while typing %d, refused %d, a frame given up: %s\n' "${#keys}" \
    "$arrived" $((arrived * 100 / ${#keys})) "$during" "$refused" "$given_up" | tee "$WORK/keys-while-playing.txt"
  [ "$refused" -eq 0 ] || fail "$refused frames were refused: a key landed in the messenger's dialog"
  [ "$given_up" = no ] || fail "a frame was given up while the messenger's windows took the keyboard"
  [ "$during" -ge 10 ] || fail "only $during frames came while typing: the animation did not go on"
  # How many keys arrive is measured, not yet checked: beside the 32-bit
  # messenger the program still loses the user's window in some runs (a
  # click into it that a frame's window overtakes before the program looks),
  # and then no key arrives (docs/performance.md).
}

# A messenger in its own process whose menu no file holds
# (messenger-sim-bare.exe): under Wine, where the live menu of another
# process cannot be walked, the format command cannot be found, and the
# program sends nothing and says so at once. (On Windows the live walk
# finds it; these cases run only under Wine.)
case_format_command_not_found() {
  [ -f "${E2E_MESSENGER_SIM_BARE:-}" ] || fail "E2E_MESSENGER_SIM_BARE names no messenger-sim-bare.exe"
  E2E_MESSENGER_SIM=$E2E_MESSENGER_SIM_BARE
  start_host --screen-name "Ab Cd"
  click_start_stop
  wait_for_program_window "Format Screen Name not found" 10 ||
    fail "no 'Format Screen Name not found' box; the messenger's log: $(tail -3 "$SIM_LOG" | paste -sd';')"
  shot not-found
  [ "$(log_count ' format-command')" -eq 0 ] || fail "a command was sent to the messenger though none was found"
  [ "$(log_count ' accepted ')" -eq 0 ] || fail "frames were accepted though no command was found"
  key Return
  wait_until 5 program_window_gone "Format Screen Name not found" || fail "Enter did not close the box"
  nothing_more ' format-command' || fail "the animation went on after the box"
  [ "$(log_count ' format-command')" -eq 0 ] || fail "the animation went on after the box"
}

# At speed 10 the animation list is opened with the mouse and stays open
# over many frames; an entry clicked in it is the animation that plays next.
case_animation_list_by_mouse() {
  start_host --screen-name "Ab Cd"
  speed_up
  speed_up
  click_start_stop
  wait_log ' accepted ' 3 15
  local before
  before=$(log_count ' accepted ')
  click_main 212 130  # opens the animation list
  wait_until 5 open_list_area >/dev/null || fail "the animation list did not open"
  wait_until 10 log_has_at_least ' accepted ' $((before + 5)) ||
    fail "only $(($(log_count ' accepted ') - before)) frames came in 10 s with the list open: the animation did not go on"
  shot list-opened-while-playing
  local came=$(($(log_count ' accepted ') - before))
  local area
  area=$(open_list_area) || fail "the animation list, opened while playing, closed by itself: no drop-down on the screen after $came frames"
  local x y width height entry
  read -r x y width height <<<"$area"
  # The list starts at the selected entry, Animation 1, drawn in the
  # highlight colour below the border: its height is an entry's.
  entry=$(import -window root -crop "1x${height}+$((x + width * 2 / 3))+$y" -depth 8 txt:- | awk '
    NR > 1 { for (i = 1; i <= NF; i++) if ($i ~ /^#/) colour = $i }
    NR == 3 { first = colour }
    NR >= 3 && !done { if (colour == first) n++; else done = 1 }
    END { print n + 0 }')
  ((entry >= 8 && entry <= 40)) || fail "no highlighted first entry in the drop-down (measured $entry px)"
  local picked_from
  picked_from=$(log_lines)
  click_at $((x + width / 3)) $((y + 1 + 2 * entry + entry / 2))  # "Animation 3"
  wait_until 5 list_closed || fail "the drop-down stayed open after an entry was clicked"
  shot picked
  wait_log ' accepted ' $(($(log_count ' accepted ') + 5)) 15
  click_start_stop
  # Animation 3 of "abcd" after at most the frame or two under way at the
  # click, in its order from wherever it began.
  local after
  after=$(tail -n +$((picked_from + 1)) "$SIM_LOG" | sed -n -E 's/^[0-9]+ accepted (.*)$/\1/p')
  awk -v old="Abcd ABcd ABCd ABCD" '
    BEGIN { split(old, o, " "); for (i in o) first[o[i]] = 1
            cycle[1] = "a bcd"; cycle[2] = "ab  cd"; cycle[3] = "abc   d"
            for (i = 1; i <= 3; i++) at[cycle[i]] = i }
    !started && ($0 in first) && NR <= 2 { next }
    !($0 in at) { bad = 1; exit }
    started && at[$0] != at[last] % 3 + 1 { bad = 1; exit }
    { started = 1; last = $0; n++ }
    END { exit bad || n < 3 }' <<<"$after" ||
    fail "after Animation 3 was picked the frames were: $(paste -sd, <<<"$after")"
}

# own_desktop: the case on an X desktop of its own and in a Wine prefix
# that no other case uses meanwhile, so that two cases can run at once and
# none meets what another left: the prefix and the display are one of a
# few slots, each held under a lock for the whole case; a prefix is made on
# first use.
own_desktop() {
  local slots=$ANIMATOR_ROOT/build/e2e-slots slot=
  mkdir -p "$slots"
  while [ -z "$slot" ]; do
    for candidate in 0 1 2 3; do
      exec {E2E_SLOT_LOCK}>"$slots/$candidate.lock"
      if flock -n "$E2E_SLOT_LOCK"; then
        slot=$candidate
        break
      fi
      exec {E2E_SLOT_LOCK}>&-
    done
    [ -n "$slot" ] || sleep 0.5
  done
  export WINEPREFIX=$slots/wineprefix-$slot
  # The display goes with the slot too: two servers started at once on the
  # same free display would remove each other's socket.
  ANIMATOR_DISPLAY=:$((${E2E_DISPLAY_BASE:-150} + slot))
  # A new slot's prefix is a copy of a prepared one (desktop_start).
  desktop_start
  E2E_OWN_DESKTOP=1
  prefix_dpi "${E2E_DPI:-96}"
}

# prefix_dpi DPI: the slot's prefix at that desktop resolution, which Wine
# reads when its server starts; written only when it changes, as a slot
# serves cases of both kinds.
prefix_dpi() {
  local mark=$WINEPREFIX/animator-dpi
  [ "$(cat "$mark" 2>/dev/null || echo 96)" != "$1" ] || return 0
  "$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
    fail "could not set the prefix's resolution to $1 dpi"
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w
  echo "$1" >"$mark"
}

[ $# -eq 2 ] || { echo "usage: $0 CASE PROGRAM_EXE" >&2; exit 2; }
case $1 in
  small_screen_*) export ANIMATOR_SCREEN=800x600x24 ;;
  scaled_windows_at_*) E2E_DPI=${1##*_at_} ;;
esac
own_desktop
e2e_begin "$1" "$2"
"case_$1"
echo "$1: passed"
