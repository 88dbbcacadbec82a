#!/usr/bin/env bash
# Runs the end-to-end cases N times back to back and prints, for each case
# that failed, how many times; then the demo M times. For measuring flakes:
#   bash scripts/e2e-repeat.sh [N [M]]      (default 10 runs, no demo)
# Needs the Windows build (bash scripts/test.sh, or cmake --build --preset
# windows). Each run's failures are kept in build/e2e-repeat/run-K/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10} demos=${2:-0}
out=$PWD/build/e2e-repeat
rm -rf "$out"
mkdir -p "$out"
start=$SECONDS
for ((k = 1; k <= runs; k++)); do
  log=$out/run-$k.log
  if scripts/with-desktop.sh ctest --preset e2e >"$log" 2>&1; then
    echo "run $k: all passed"
  else
    echo "run $k: $(grep -c '\*\*\*Failed\|\*\*\*Timeout' "$log") failed"
    mkdir -p "$out/run-$k"
    cp -r build/windows/e2e-out/. "$out/run-$k/" 2>/dev/null || true
  fi
done
echo "== $runs runs in $((SECONDS - start)) s; failures by case:"
cat "$out"/run-*.log | sed -n -E 's/.*Test +#[0-9]+: (e2e\.[a-z0-9_]+) .*\*\*\*(Failed|Timeout).*/\1/p' | sort | uniq -c || true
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
