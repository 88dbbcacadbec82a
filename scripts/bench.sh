#!/usr/bin/env bash
# Every benchmark, from a fresh Debian 12 machine (as root): builds the
# native benchmark and the Windows program with its bench host, runs them
# under Wine on a private X desktop against the messenger simulator, and
# prints one table of figures (Markdown) and plots of the distributions.
#
#   bash scripts/bench.sh            all of it (~30 min; the soak runs 10,000 frames, ~15 min)
#   BENCH_SOAK_FRAMES=1000 bash scripts/bench.sh
#   BENCH_SECONDS=20 bash scripts/bench.sh   shorter playing and idle runs
#   BENCH_ONLY=own-process bash scripts/bench.sh   only the runs with the
#                                    messenger in a process of its own
#   BENCH_ONLY=screen-and-cpu bash scripts/bench.sh   of those, only the ones
#                                    for the time on screen with slow answers
#                                    and the processor time per frame
#   WINEPREFIX=DIR bash scripts/bench.sh   a Wine prefix other than
#                                    build/wineprefix-bench
#
# Output: build/bench-out/ (raw samples, logs, results.txt, table.md, *.png).
# Every run is made and every figure printed; the exit status is non-zero
# when any benchmark or the soak failed, and the end says which.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/windows-packages.sh
bash scripts/ensure-packages.sh gnuplot-nox
# shellcheck source-path=SCRIPTDIR source=lib/wine-desktop.sh
source scripts/lib/wine-desktop.sh  # once Wine is there: it looks Wine up

jobs=$(nproc)
frames=${BENCH_FRAMES:-500}
seconds=${BENCH_SECONDS:-60}
soak=${BENCH_SOAK_FRAMES:-10000}
only=${BENCH_ONLY:-}
out=$root/build/bench-out
mkdir -p "$out"
rm -f "$out"/*.txt "$out"/*.log "$out"/*.png "$out"/table.md

if [ -z "$only" ]; then
  echo "==> building the native benchmark (preset bench-native)"
  cmake --preset bench-native >/dev/null
  cmake --build --preset bench-native -j "$jobs"
fi
echo "==> building the Windows program and the bench host (preset bench-windows)"
cmake --preset bench-windows >/dev/null
cmake --build --preset bench-windows -j "$jobs"
win=$root/build/bench-win

results=$out/results.txt
: >"$results"
failed=()  # the runs that failed, named as their output files

# native NAME PROGRAM: a native benchmark, its output kept in NAME.txt.
native() {
  local name=$1 program status=0
  program=$(built_program build/bench-native-release "$2")
  "$program" | tee "$out/$name.txt" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name: FAILED with status $status"
    failed+=("$name")
  fi
}

if [ -z "$only" ]; then
  echo "== native: the program's own work per frame on the simulated desktop"
  native native animator-bench
  echo "== native: large animations on the headless toolkit (the model's own cost)"
  native native-large animator-bench-large
  grep '^RESULT' "$out/native-large.txt" >>"$results" || true
fi

export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix-bench}

# wineserver_pid: the pid of this prefix's wineserver, if it runs.
wineserver_pid() {
  local ws=
  for pid in $(pgrep -x wineserver64 || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then ws=$pid; fi
  done
  echo "$ws"
}

# run NAME PROGRAM ARGS...: a program under Wine (its target name, found in
# the build), with the CPU time of this prefix's wineserver over the same
# run. A run that fails says so and the others go on.
run() {
  local name=$1
  shift
  echo "== $name: $*"
  local ws before after start end program status=0
  ws=$(wineserver_pid)
  # Empty when there is no wineserver or its figures cannot be read: not
  # measured.
  ws_ticks() {
    if [ -n "$1" ]; then awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || true; fi
  }
  before=$(ws_ticks "$ws")
  start=$(date +%s.%N)
  program=$(built_program "$win" "$1")
  shift
  (cd "$out" && "$WINE64" "$program" "$@") >"$out/$name.out" 2>"$out/$name.err" || status=$?
  end=$(date +%s.%N)
  after=$(ws_ticks "$ws")
  grep -v '^RESULT' "$out/$name.out" || true
  { grep '^RESULT' "$out/$name.out" || true; } | tee -a "$results"
  if [ -n "$ws" ]; then
    awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v hz="$(getconf CLK_TCK)" -v n="$name" \
      'BEGIN {
        if (b == "" || a == "") printf "RESULT %s.wineserver_cpu_pct not measured\n", n
        else printf "RESULT %s.wineserver_cpu_pct %.3f\n", n, 100 * (a - b) / hz / (e - s)
      }' | tee -a "$results"
  fi
  if [ "$status" -ne 0 ]; then
    echo "$name: FAILED with status $status (see $out/$name.out and $name.err)"
    failed+=("$name")
  fi
}

bench_all() {
  # A wineserver of our own that stays for the whole run, so its CPU time
  # can be read beside each program's.
  "$WINESERVER" -p || true
  "$WINE64" wineboot -i >/dev/null 2>&1 || true
  [ -n "$only" ] || bench_threads
  bench_own_process
  "$WINESERVER" -k || true
}

# The messenger simulator on a second thread of the bench process.
bench_threads() {
  run latency animator-bench-latency "$frames" latency
  run idle animator-bench-idle "$seconds" idle
  run play10 animator-bench-play "$seconds" 10 play10
  run play1 animator-bench-play "$seconds" 1 play1
  # The same at speed 10 with the concealment tick at 100 ms instead of 1 ms:
  # what that tick costs.
  run play10_conceal100 animator-bench-play "$seconds" 10 play10_conceal100 100
  run floor animator-bench-floor
  run large animator-bench-large
  # The frame limit: an animation at it with the most bytes a file holds,
  # and a file of nothing but line ends, which is refused.
  run limit_at animator-bench-limit frames 100000 165
  run limit_line_ends animator-bench-limit line-ends 16777216
  run soak animator-soak "$soak" soak
}

bench_own_process() {
  # The messenger in a process of its own, as a user has it. The benchmark
  # reads the wineserver's CPU time over its measured stretch itself.
  local messenger
  messenger=$(built_program "$win" messenger-sim)
  BENCH_WINESERVER_PID=$(wineserver_pid)
  export BENCH_WINESERVER_PID
  local all=1
  [ "$only" != screen-and-cpu ] || all=
  [ -z "$all" ] || run own_nothing animator-bench-own-process nothing "$seconds" own-nothing "$messenger"
  [ -z "$all" ] || run own_idle animator-bench-own-process idle "$seconds" own-idle "$messenger"
  run own_floor animator-bench-own-process floor "$seconds" own-floor "$messenger"
  run own_play animator-bench-own-process play "$seconds" own-play "$messenger"
  [ -z "$all" ] || run own_floor_hide animator-bench-own-process floor-hide "$seconds" own-floor-hide "$messenger"
  [ -z "$all" ] || run own_floor_spin animator-bench-own-process floor-spin "$seconds" own-floor-spin "$messenger"
  [ -z "$all" ] || run own_play_conceal100 animator-bench-own-process play "$seconds" own-play-conceal100 "$messenger" 100
  # A messenger that shows a new Status box every 700 ms, as its notices
  # come while the user chats, answering at once and then after 150 ms, as
  # a busy one does.
  run own_play_status animator-bench-own-process play "$seconds" own-play-status "$messenger" \
    -- --status-box-every 700
  run own_play_slow_status animator-bench-own-process play "$seconds" own-play-slow-status "$messenger" \
    -- --answer-delay 150 --status-box-every 700
  # Answers after 150 ms without the Status boxes, which the straight-line
  # driver would leave piling up on screen: the program beside the driver.
  run own_floor_slow animator-bench-own-process floor "$seconds" own-floor-slow "$messenger" -- --answer-delay 150
  run own_play_slow animator-bench-own-process play "$seconds" own-play-slow "$messenger" -- --answer-delay 150
}
desktop_start
trap desktop_stop EXIT
bench_all
desktop_stop

for target in animator messenger-sim; do
  echo "RESULT size.${target}_kb $(($(stat -c %s "$(built_program "$win" "$target")") / 1024))" | tee -a "$results"
done

# "RESULT <name> <value>" lines: the value is a number or "not measured",
# which stays text: v[name] is the rest of the line, and what is made from a
# figure that is not a number is not measured either. The Windows programs
# end their lines with CR LF.
# shellcheck disable=SC2016  # awk's own $ fields
results_awk='
  { sub(/\r$/, "") }
  $1 == "RESULT" { value = $3; for (i = 4; i <= NF; ++i) value = value " " $i; v[$2] = value }
  function number(x) { return x ~ /^-?[0-9]+(\.[0-9]+)?$/ }
  function figure(x) { return number(x) ? sprintf("%.3f", x) : "not measured" }
  # RESULT name: the figure a over the figure b, both runs having been made.
  function ratio(name, a, b) {
    if (!(a in v) || !(b in v)) return
    if (number(v[a]) && number(v[b]) && v[b] + 0 > 0) printf "RESULT %s %.3f\n", name, v[a] / v[b]
    else printf "RESULT %s not measured\n", name
  }'

# The program against the straight-line driver, both with the messenger in
# its own process.
# own_ratio: against the driver that leaves the windows on screen;
# own_ratio_hide: against the one that hides them as the program does.
awk "$results_awk"'
  END {
    split("frame_median_ms frame_p90_ms command_to_submit_median_ms messenger_work_median_ms answer_to_closed_median_ms", f, " ")
    for (i = 1; i in f; ++i) {
      ratio("own_ratio." f[i], "own_play." f[i], "own_floor." f[i])
      ratio("own_ratio_hide." f[i], "own_play." f[i], "own_floor_hide." f[i])
    }
  }' "$results" | tee -a "$results"

# Processor time per applied frame, the program against the straight-line
# driver of the same run: its own process and the wineserver under each.
# own_frame_cpu: the messenger answering at once; own_frame_cpu_slow: after
# 150 ms.
awk "$results_awk"'
  function per_frame(name, program, driver) {
    split("process_unix_cpu_ms_per_frame wineserver_cpu_ms_per_frame", f, " ")
    split("program wineserver", as, " ")
    for (i = 1; i in f; ++i) {
      if (!((program "." f[i]) in v) || !((driver "." f[i]) in v)) continue
      printf "RESULT %s.%s_ms %s\n", name, as[i], figure(v[program "." f[i]])
      printf "RESULT %s.%s_driver_ms %s\n", name, as[i], figure(v[driver "." f[i]])
      ratio(name "." as[i] "_ratio", program "." f[i], driver "." f[i])
    }
  }
  END {
    per_frame("own_frame_cpu", "own_play", "own_floor")
    per_frame("own_frame_cpu_slow", "own_play_slow", "own_floor_slow")
  }' "$results" | tee -a "$results"

# The table: one row per figure, its value as printed ("not measured" too).
{
  echo "| figure | value |"
  echo "|---|---|"
  awk "$results_awk"'
    $1 == "RESULT" { printf "| %s | %s |\n", $2, value }' "$results"
} >"$out/table.md"

# Plots of the distributions.
plot_hist() {  # FILE TITLE XLABEL PNG [FILE2 LABEL1 LABEL2]
  local file=$1 title=$2 xlabel=$3 png=$4 file2=${5:-} l1=${6:-} l2=${7:-}
  [ -s "$file" ] || return 0
  gnuplot <<EOF
set terminal png size 800,400
set output "$png"
set title "$title"
set xlabel "$xlabel"
set ylabel "count"
set style fill solid 0.5
bin(x, w) = w * floor(x / w) + w / 2
set boxwidth 1
$(if [ -n "$file2" ]; then
  echo "plot \"$file\" using (bin(\$1,2)):(1) smooth freq with boxes title \"$l1\", \"$file2\" using (bin(\$1,2)):(1) smooth freq with boxes title \"$l2\""
else
  echo "plot \"$file\" using (bin(\$1,2)):(1) smooth freq with boxes notitle"
fi)
EOF
}
plot_series() {  # FILE TITLE YLABEL PNG
  [ -s "$1" ] || return 0
  gnuplot <<EOF
set terminal png size 800,300
set output "$4"
set title "$2"
set xlabel "tick"
set ylabel "$3"
plot "$1" using 0:1 with points pointtype 7 pointsize 0.4 notitle
EOF
}
plot_cdf() {  # PNG TITLE FILE LABEL [FILE LABEL]...
  local png=$1 title=$2 plots=()
  shift 2
  while (($#)); do
    [ -s "$1" ] && plots+=("\"$1\" using 1:(1) smooth cnormal with lines linewidth 2 title \"$2\"")
    shift 2
  done
  ((${#plots[@]})) || return 0
  local IFS=,
  gnuplot <<EOF
set terminal png size 800,400
set output "$png"
set title "$title"
set xlabel "ms"
set ylabel "fraction at most this long"
set key bottom right
set grid
plot ${plots[*]}
EOF
}
# The lateness of each tick against the pace of the first one: a line that
# climbs is drift.
plot_drift() {  # PNG TITLE INTERVAL FILE LABEL [FILE LABEL]...
  local png=$1 title=$2 interval=$3 plots=()
  shift 3
  while (($#)); do
    [ -s "$1" ] && plots+=("\"< awk -v i=$interval '{ s += \$1 - i; print s }' $1\" using 0:1 with lines linewidth 2 title \"$2\"")
    shift 2
  done
  ((${#plots[@]})) || return 0
  local IFS=,
  gnuplot <<EOF
set terminal png size 800,300
set output "$png"
set title "$title"
set xlabel "tick"
set ylabel "ms behind the pace"
set key top left
set grid
plot ${plots[*]}
EOF
}
plot_cdf "$out/frame-latency.png" "One applied frame: the program beside the straight-line driver (500 frames each)" \
  "$out/latency-program.txt" "program (FormatTransaction)" "$out/latency-straight.txt" "straight-line driver"
plot_cdf "$out/own-process-frames.png" \
  "One frame at speed 10, the messenger in its own process (format command to box closed, its log)" \
  "$out/own-play-frames.txt" "program" "$out/own-floor-frames.txt" "straight-line driver, 1 ms waits" \
  "$out/own-floor-hide-frames.txt" "straight-line driver, 1 ms waits, hiding" \
  "$out/own-floor-spin-frames.txt" "straight-line driver, no waits"
plot_cdf "$out/own-process-visible-slow.png" \
  "Time on screen of each messenger window, playing at speed 10, the messenger in its own process" \
  "$out/own-play-visible.txt" "answers at once" "$out/own-play-status-visible.txt" "answers at once, Status boxes" \
  "$out/own-play-slow-status-visible.txt" "answers after 150 ms, Status boxes"
plot_hist "$out/own-play-visible.txt" \
  "Time on screen of each messenger window, playing at speed 10, the messenger in its own process" "ms" \
  "$out/own-process-visible.png"
plot_drift "$out/drift.png" "Playback ticks against their pace over 60 s" 100 "$out/play10-intervals.txt" "speed 10 (100 ms)"
plot_series "$out/play10-intervals.txt" "Playback tick intervals at speed 10 (100 ms)" "ms" "$out/intervals-speed10.png"
plot_series "$out/play1-intervals.txt" "Playback tick intervals at speed 1 (1000 ms)" "ms" "$out/intervals-speed1.png"
plot_hist "$out/play10-visible.txt" "Time on screen of each messenger window while playing at speed 10" "ms" \
  "$out/visible-per-window.png"

echo
echo "Figures of $(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -n): $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
cat "$out/table.md"
echo "Plots and raw samples: $out"
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]} (see their .out and .err files in $out)" >&2
  exit 1
fi
