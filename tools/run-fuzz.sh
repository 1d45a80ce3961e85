#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for its set time,
# starting from its seed corpus in tests/fuzz/corpus/NAME.
set -euo pipefail
cd "$(dirname "$0")/.."
# Optimised but with asserts: the instrumented -O0 build spends most of its time in bookkeeping.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O2" -DQM_BUILD_FUZZ=ON -DQM_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)"
[ -s build/fuzz/fuzz_targets.txt ] || { echo "no fuzz targets"; exit 0; }
while read -r name seconds; do
  work=$(mktemp -d)
  [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$work/"
  echo "-- $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build/fuzz/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=0 "$work" 2>&1 | tail -n 3
  status=${PIPESTATUS[0]}
  rm -rf "$work"
  [ "$status" -eq 0 ] || { echo "fuzz target $name failed"; exit "$status"; }
done < build/fuzz/fuzz_targets.txt
echo "fuzzing: all targets passed"
