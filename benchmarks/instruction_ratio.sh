#!/usr/bin/env bash
# Counts the instructions of the whole merge-sort and quick-sort processes with callgrind and
# compares each with the print-only program of its data set, which prints the same bytes without
# sorting. Usage: benchmarks/instruction_ratio.sh [build folder, default build/bench]
set -euo pipefail
build=${1:-build/bench}

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : //p'
}

compare() {
  local program=$1 baseline=$2 target=$3
  local sorted printed
  sorted=$(instructions "$build/$program")
  printed=$(instructions "$build/benchmarks/$baseline")
  awk -v p="$program" -v s="$sorted" -v b="$baseline" -v n="$printed" -v t="$target" 'BEGIN {
    ratio = s / n
    printf "%-11s %11d instructions, %-15s %11d: ratio %.3f (target at most %.1f) %s\n",
      p, s, b, n, ratio, t, ratio <= t ? "met" : "MISSED"
  }'
}

compare merge_sort/merge-sort print-sorted-a 1.5
compare quick_sort/quick-sort print-sorted-b 1.8
