#!/usr/bin/env bash
# Writes the summary at the head of the performance page's results from the machines' sections
# below it, between its two markers: for each section, the medians its tables measured on random
# int32 (bubbleSort against the branching pass, quickSort against Highway's vqsort, and the
# WebAssembly modules), so that no figure of the summary is written beside the tables. With
# --check, changes nothing and fails where the page's summary is not what its tables give.
# Usage: benchmarks/summary.sh [--check] [page, default docs/performance.md]
set -euo pipefail
cd "$(dirname "$0")/.."
check=no
if [[ "${1:-}" == --check ]]; then
  check=yes
  shift
fi
page=${1:-docs/performance.md}
begin='<!-- summary of the sections below: made by benchmarks/summary.sh from their tables; everything up to the end marker is replaced -->'
end='<!-- end of summary -->'
if ! grep -qxF "$begin" "$page" || ! grep -qxF "$end" "$page"; then
  echo "summary.sh: $page has no summary markers" >&2
  exit 1
fi

# One row a machine section. A cell is the first median of its row (random int32); within a
# section, each WebAssembly table's rows follow the line that heads it, up to the first line
# after them that is not a row.
summary=$(awk '
  function median(row,    cells) {
    split(row, cells, "|")
    sub(/^ +/, "", cells[4]); sub(/ .*/, "", cells[4])
    return cells[4]
  }
  function wasmMedian(row,    cells) {
    split(row, cells, "|")
    sub(/^ +/, "", cells[3]); sub(/ .*/, "", cells[3])
    return cells[3]
  }
  function flush() {
    printf "| %s | %s | %s | %s | %s | %s |\n", machine, measured, bubble, vq, \
      overPortable == "" ? "not measured" : overPortable, overNative == "" ? "not measured" : overNative
  }
  /^<!-- results of / {
    inside = 1; machine = measured = ""; bubble = vq = "not measured"; overPortable = overNative = ""
    table = ""
    next
  }
  !inside { next }
  /^### / && machine == "" { machine = substr($0, 5); next }
  measured == "" && match($0, /[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]/) {
    measured = substr($0, RSTART, RLENGTH)
  }
  /^\| `bubbleSort` \| `branchingBubbleSort` \|/ { bubble = median($0); next }
  /^\| `quickSort` \| `vqsort` \|/ { vq = median($0); next }
  /^The portable module.s time over the SIMD module.s/ { table = "portable"; next }
  /^The SIMD module.s time over the native build.s/ { table = "native"; next }
  table != "" && rows > 0 && !/^\|/ { table = ""; rows = 0; next }
  table != "" && /^\| `(bubble|merge|quick)Sort` \| [0-9]/ {
    ++rows
    if (table == "portable") overPortable = overPortable (overPortable == "" ? "" : ", ") wasmMedian($0)
    else overNative = overNative (overNative == "" ? "" : ", ") wasmMedian($0)
    next
  }
  /^<!-- end of results of / { flush(); inside = 0 }
' "$page")

block="$begin
Medians on random int32 from each machine's own tables below, each a ratio of two times measured
in the same run; above 1, the first named is faster.

| machine | measured | bubbleSort's speed over the branching pass's | quickSort's over \`vqsort\`'s | WebAssembly with SIMD over without: bubbleSort, mergeSort, quickSort | the native build's over WebAssembly with SIMD: bubbleSort, mergeSort, quickSort |
|---|---|---:|---:|---|---|
$summary
$end"

written=$(awk -v begin="$begin" -v end="$end" -v block="$block" '
  $0 == begin { print block; skipping = 1; next }
  skipping && $0 == end { skipping = 0; next }
  !skipping' "$page")
if [[ $check == yes ]]; then
  if [[ "$written" != "$(cat "$page")" ]]; then
    echo "summary.sh: the summary of $page is not what its tables give; run benchmarks/summary.sh" >&2
    diff <(cat "$page") <(echo "$written") >&2 || true
    exit 1
  fi
  exit 0
fi
printf '%s\n' "$written" >"$page"
