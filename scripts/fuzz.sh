#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build/fuzz (preset
# fuzz) and runs each for the given seconds (default 10) on a fresh copy of
# its seed corpus in fuzz/corpus/<target>/. Exits non-zero when any target
# finds a crash, a sanitizer report or a broken property; the input that did
# it is kept in build/fuzz/findings/<target>/, and the command it prints runs
# it again. A target's dictionary, fuzz/<target>.dict, is used when there is
# one.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source-path=SCRIPTDIR source=lib/wine-desktop.sh
source scripts/lib/wine-desktop.sh

seconds=${1:-10}
targets=(custom_animation_file_fuzz custom_animation_large_file_fuzz custom_animation_name_fuzz
  custom_animation_dbcs_name_fuzz editor_lines_fuzz
  screen_name_reader_fuzz frame_generators_fuzz format_transaction_fuzz menu_template_fuzz window_text_limit_fuzz)
# The largest input each target is given; 4 KB for those not named.
declare -A max_len=([custom_animation_file_fuzz]=$((4 * 1024 * 1024)) [format_transaction_fuzz]=512)

bash scripts/ensure-packages.sh clang libclang-rt-14-dev cmake ninja-build

echo "==> building the fuzz targets (preset fuzz)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

run=build/fuzz/run
rm -rf "$run"
mkdir -p "$run/tmp"
# run_target TARGET: one target's run; its report goes to its folder's
# report.txt, and a finding leaves a file "found" beside it.
run_target() {
  local target=$1 program corpus findings log start runs
  program=$(built_program build/fuzz "$target")
  corpus=$run/$target/corpus
  findings=build/fuzz/findings/$target
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  cp fuzz/corpus/"$target"/* "$corpus"/
  log=$run/$target/log.txt
  local options=(-max_len="${max_len[$target]:-4096}")
  if [ -f fuzz/"$target".dict ]; then options+=(-dict=fuzz/"$target".dict); fi
  start=$SECONDS
  # The targets' program folders go under build/fuzz, not /tmp.
  if TMPDIR=$PWD/$run/tmp "$program" "$corpus" -max_total_time="$seconds" "${options[@]}" \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target: ${runs:-?} runs in $((SECONDS - start)) s, nothing found" >"$run/$target/report.txt"
  else
    {
      echo "fuzz: $target: FOUND A FAULT after $((SECONDS - start)) s (input in $findings/; again: $program <input>):"
      grep -E '^(====|==[0-9]+==ERROR|SUMMARY|ALARM|.*runtime error|.*Test unit written)|^  (actual|expected)|^    [^#]' \
        "$log" | head -40 || tail -40 "$log"
    } >"$run/$target/report.txt"
    touch "$run/$target/found"
  fi
}

# As many targets at once as the machine has processors; the reports come
# in the list's order.
for target in "${targets[@]}"; do
  mkdir -p "$run/$target"
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  run_target "$target" &
done
wait
failed=()
for target in "${targets[@]}"; do
  if [ -f "$run/$target/report.txt" ]; then
    cat "$run/$target/report.txt"
    [ ! -e "$run/$target/found" ] || failed+=("$target")
  else
    echo "fuzz: $target: did not run (see above)"
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]}; logs in $run/<target>/log.txt"
  exit 1
fi
