#!/usr/bin/env bash
# Records the demo on the current X desktop: demo-record.sh PROGRAM_EXE
# OUT_FOLDER, with E2E_MESSENGER_SIM naming messenger-sim.exe.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/e2e_lib.sh
source "$root/tests/e2e/e2e_lib.sh"
program=$1 out=$2
E2E_OUT=$out/run e2e_begin demo "$program"

start_host --screen-name "Blue Fox" --answer-delay 30
# Animation 5: one capital letter walks along the name.
select_animation 4 Bluefox bLuefox blUefox
speed_down          # speed 7: 400 ms a frame, easy to follow

# The part of the screen that holds the animator and the messenger, as
# their windows are placed now: looked up before Start, as once it plays
# the messenger's dialogs come and go under any walk of the window tree.
window_place "$MAIN_WINDOW"
left=$PLACE_X top=$PLACE_Y right=$((PLACE_X + PLACE_WIDTH)) bottom=$((PLACE_Y + PLACE_HEIGHT))
buddy=$(buddy_list_window)
[ -n "$buddy" ] || fail "the messenger's buddy list is not on the screen"
window_place "$buddy"
left=$((PLACE_X < left ? PLACE_X : left)) top=$((PLACE_Y < top ? PLACE_Y : top))
right=$((PLACE_X + PLACE_WIDTH > right ? PLACE_X + PLACE_WIDTH : right))
bottom=$((PLACE_Y + PLACE_HEIGHT > bottom ? PLACE_Y + PLACE_HEIGHT : bottom))
crop="$((right - left + 8))x$((bottom - top + 8))+$((left - 4))+$((top - 4))"

click_start_stop
wait_log ' accepted ' 2 15

frames=$WORK/frames
mkdir -p "$frames"
for i in $(seq -w 1 40); do
  import -window root -crop "$crop" +repage "$frames/$i.png"
  sleep 0.1
done
cp "$frames/20.png" "$out/demo.png"
convert -delay 15 -loop 0 "$frames"/*.png -layers Optimize -colors 64 "$out/demo.gif"
click_start_stop
click_exit
