#!/usr/bin/env bash
# Counts the instructions of the whole merge-sort and quick-sort processes with callgrind and
# compares each with the print-only program of its data set, which prints the same bytes without
# sorting. The ratios are information: instructions are not time, and the fast sorts trade some
# instructions for fewer stalls. Usage: benchmarks/instruction_ratio.sh [build folder, default
# build/bench, as made by: cmake --workflow --preset bench]
set -euo pipefail
build=${1:-build/bench}

if ! command -v valgrind >/dev/null; then
  echo "instruction_ratio.sh: valgrind is missing (Debian package valgrind)" >&2
  exit 1
fi
for program in merge_sort/merge-sort quick_sort/quick-sort benchmarks/print-sorted-a \
  benchmarks/print-sorted-b; do
  if [ ! -x "$build/$program" ]; then
    echo "instruction_ratio.sh: $build/$program is missing; build it with: cmake --workflow --preset bench" >&2
    exit 1
  fi
done

instructions() {
  local log count
  log=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null)
  count=$(sed -n 's/.*Collected : //p' <<<"$log")
  if [ -z "$count" ]; then
    echo "instruction_ratio.sh: callgrind gave no count for $1:" >&2
    echo "$log" >&2
    exit 1
  fi
  echo "$count"
}

compare() {
  local program=$1 baseline=$2
  local sorted printed
  sorted=$(instructions "$build/$program")
  printed=$(instructions "$build/benchmarks/$baseline")
  awk -v p="$program" -v s="$sorted" -v b="$baseline" -v n="$printed" 'BEGIN {
    printf "%-11s %11d instructions, %-15s %11d: ratio %.3f\n", p, s, b, n, s / n
  }'
}

compare merge_sort/merge-sort print-sorted-a
compare quick_sort/quick-sort print-sorted-b
