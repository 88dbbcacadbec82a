#!/usr/bin/env bash
# Runs the test command's 64-bit Windows step (the Wine checks and the
# end-to-end cases together, two at a time, as scripts/test.sh runs them) N
# times back to back, then the demo M times, and prints for each run the
# tests that ran and failed, and for each case how often it failed and how
# many second clicks it needed (where X may have dropped a first click).
# Exits non-zero when any run had a failure or ran no test. For measuring
# flakes on the tree as it is:
#   bash scripts/e2e-repeat.sh [N [M]]      (default 10 runs, no demo)
# Needs the Windows builds (bash scripts/test.sh does them). Each run's log
# and its cases' folders (screenshots, logs) are kept in build/e2e-repeat/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10} demos=${2:-0}
out=$PWD/build/e2e-repeat
e2e_out=$PWD/build/windows/e2e-out
rm -rf "$out"
mkdir -p "$out"
start=$SECONDS
bad_runs=0
for ((k = 1; k <= runs; k++)); do
  log=$out/run-$k.log
  rm -rf "$e2e_out"
  status=0
  scripts/with-desktop.sh ctest --preset windows >"$log" 2>&1 || status=$?
  ran=$(sed -n -E 's/.*tests passed, [0-9]+ tests failed out of ([0-9]+).*/\1/p' "$log" | tail -1)
  failed=$(grep -c -E 'Test +#[0-9]+: .*\*\*\*(Failed|Timeout|Exception|Not Run)' "$log" || true)
  # Second clicks, case by case (each case writes those it needed).
  mkdir -p "$out/run-$k"
  for clicks in "$e2e_out"/*/second-clicks.txt; do
    [ -f "$clicks" ] || continue
    printf '%s %s\n' "$(basename "$(dirname "$clicks")")" "$(wc -l <"$clicks")" >>"$out/run-$k/second-clicks"
  done
  seconds=$(grep -c . "$out/run-$k/second-clicks" 2>/dev/null || true)
  if [ -z "$ran" ] || [ "$ran" -eq 0 ]; then
    echo "run $k: no test ran (ctest exit $status; see $log)"
    bad_runs=$((bad_runs + 1))
  elif [ "$status" -ne 0 ] || [ "$failed" -ne 0 ]; then
    echo "run $k: $ran tests, $failed failed (ctest exit $status), second clicks in ${seconds:-0} cases"
    bad_runs=$((bad_runs + 1))
    cp -r "$e2e_out"/. "$out/run-$k/" 2>/dev/null || true
  else
    echo "run $k: $ran tests, all passed, second clicks in ${seconds:-0} cases"
  fi
done
echo "== $runs runs in $((SECONDS - start)) s, $bad_runs with a failure"
echo "== failures by test:"
cat "$out"/run-*.log | sed -n -E 's/.*Test +#[0-9]+: ([A-Za-z0-9_.]+) .*\*\*\*(Failed|Timeout|Exception|Not Run).*/\1/p' |
  sort | uniq -c || true
echo "== second clicks by case (clicks in all runs):"
cat "$out"/run-*/second-clicks 2>/dev/null | awk '{ n[$1] += $2 } END { for (c in n) printf "%7d %s\n", n[c], c }' |
  sort -k2 || true
demo_failures=0
for ((k = 1; k <= demos; k++)); do
  if DEMO_OUT=$out/demo-$k env -u DISPLAY bash scripts/demo.sh >"$out/demo-$k.log" 2>&1; then
    rm -rf "$out/demo-$k"
  else
    demo_failures=$((demo_failures + 1))
    echo "demo $k failed: $out/demo-$k.log"
  fi
done
[ "$demos" -eq 0 ] || echo "== the demo: $demo_failures failures in $demos runs"
[ "$bad_runs" -eq 0 ] && [ "$demo_failures" -eq 0 ]
