#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz and runs each from its corpus, all side by side:
#   scripts/fuzz.sh [SECONDS [TARGET...]]
# SECONDS per target (default 30); every target unless some are named. Fails when a target finds a crash, a
# leak, a timeout or a sanitizer report; the input is kept in build-fuzz/artifacts/TARGET/ and the log in
# build-fuzz/logs/TARGET.log. The seeds take pictures and maps from the data folder of a normal build's
# installation image (build/install-image/ZORVAK/DATEN, or the folder in ZORVAK_FUZZ_DATEN) when it exists.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
dir=build-fuzz
daten=${ZORVAK_FUZZ_DATEN:-build/install-image/ZORVAK/DATEN}

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DZORVAK_FUZZ=ON -DZORVAK_DATA=OFF >/dev/null
cmake --build "$dir" --target fuzz_targets -j "$(nproc)"
python3 fuzz/make_corpus.py "$dir/fuzz/targets.tsv" "$dir/seeds" "$daten"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A single input that takes 10 s is a hang; a target's whole run may use 2 GB.
run() {
  local name=$1 maxlen=$2 binary=$3
  rm -rf "$dir/artifacts/$name"
  mkdir -p "$dir/corpus/$name" "$dir/artifacts/$name"
  "$binary" -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$name/" "$dir/corpus/$name" "$dir/seeds/$name" >"$dir/logs/$name.log" 2>&1
}

mkdir -p "$dir/logs"
names=() pids=()
while IFS=$'\t' read -r name maxlen binary _; do
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  run "$name" "$maxlen" "$binary" &
  names+=("$name")
  pids+=($!)
done <"$dir/fuzz/targets.tsv"
[ ${#names[@]} -gt 0 ] || { echo "no fuzz target named $*" >&2; exit 1; }

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]} log="$dir/logs/${names[$i]}.log"
  status=0
  wait "${pids[$i]}" || status=$?
  # A report that did not stop the run still fails it.
  if [ $status -ne 0 ] || grep -qE 'runtime error:|ERROR: (Address|Leak|Undefined)Sanitizer|ERROR: libFuzzer' "$log"; then
    echo "fuzz_$name FAILED (exit $status), log $log, input in $dir/artifacts/$name/" >&2
    tail -n 40 "$log" >&2
    failed=1
  else
    echo "fuzz_$name: $(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$') runs, ok"
  fi
done
exit $failed
