#!/usr/bin/env bash
# Counts, under qemu-aarch64, the instructions that 1000-element sorts take with each ARM form of
# their step against the scalar form, less those of the same run without a sort. Counts are not
# time: they leave out branch mispredictions and memory stalls, which the vector forms are also
# there to avoid, and no ARM hardware measured them. Needs qemu-user and the aarch64 test build
# (cmake --workflow --preset test-aarch64). Usage: benchmarks/arm_instructions.sh [build folder,
# default build/test-aarch64]
set -euo pipefail
build=${1:-build/test-aarch64}
program=$build/benchmarks/count-instructions
count=1000

if [ ! -x "$program" ]; then
  echo "arm_instructions.sh: $program is missing; build it with: cmake --workflow --preset test-aarch64" >&2
  exit 1
fi

# Every instruction is a translation block of its own (-singlestep), each logged as it runs.
instructions() {
  qemu-aarch64 -singlestep -d nochain,exec "$program" "$@" "$count" 2>&1 >/dev/null | grep -c '^Trace'
}

startup=$(instructions none none)
for routine in bubbleUp merge split; do
  scalar=$(($(instructions "$routine" Scalar) - startup))
  neon=$(($(instructions "$routine" Neon) - startup))
  awk -v r="$routine" -v s="$scalar" -v n="$neon" 'BEGIN {
    printf "%-8s scalar %9d instructions, NEON %9d: ratio %.2f\n", r, s, n, n / s
  }'
done
