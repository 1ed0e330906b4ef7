#!/usr/bin/env bash
# Measures this machine and puts what it measured on the performance page: runs the bench
# workflow once (the benchmark, each form of each step alone, then the paired ratios, pinned to one
# CPU),
# and writes this machine's section of docs/performance.md, between its two markers, with the
# machine, the commit and the date in its heading, the table of ratios, the WebAssembly modules'
# ratios and the race page's frame times, the benchmark's table and its chart
# (docs/results/<machine>.svg), and the bubble pass's times per offset. Other machines' sections
# stay as they were measured; the summary above them is written anew from all of them
# (summary.sh).
# Needs what the bench workflow needs, and jq and gnuplot (Debian packages jq, gnuplot-nox); the
# modeled bounds need llvm-mca-19 (llvm-19).
# Usage: benchmarks/publish.sh
set -euo pipefail
cd "$(dirname "$0")/.."
page=docs/performance.md

for tool in jq gnuplot; do
  if ! command -v "$tool" >/dev/null; then
    echo "publish.sh: $tool is missing (Debian packages jq, gnuplot-nox)" >&2
    exit 1
  fi
done

cpu() { sed -n "s/^$1[[:space:]]*: //p" /proc/cpuinfo | head -n 1; }
has() { grep -qw "$1" <(cpu flags) && echo yes || echo no; }
vendor=$(cpu vendor_id)
family=$(cpu 'cpu family')
model=$(cpu model)
# The processors this project has been measured on, by vendor, family and model.
case "$vendor/$family/$model" in
  AuthenticAMD/25/1) kind="Zen 3, Milan" ;;
  AuthenticAMD/25/17) kind="Zen 4, Genoa" ;;
  AuthenticAMD/26/*) kind="Zen 5" ;;
  GenuineIntel/6/85) kind="Skylake-SP or Cascade Lake" ;;
  GenuineIntel/6/106) kind="Ice Lake-SP" ;;
  GenuineIntel/6/143) kind="Sapphire Rapids" ;;
  GenuineIntel/6/207) kind="Emerald Rapids" ;;
  *) kind="family $family, model $model" ;;
esac
name="$(cpu 'model name') ($kind)"
slug=$(echo "$vendor-$family-$model" | tr '[:upper:]' '[:lower:]')
vectors="AVX2: $(has avx2), AVX-512 F: $(has avx512f), AVX512-VBMI2: $(has avx512_vbmi2)"
system=$(sed -n 's/^PRETTY_NAME="\(.*\)"/\1/p' /etc/os-release 2>/dev/null || uname -sr)
compiler=$(c++ --version | head -n 1)
commit=$(git rev-parse --short HEAD)
# The page and its charts are what this writes; any other change is named.
git diff --quiet HEAD -- . ':!docs' || commit="$commit with uncommitted changes"
date=$(date -u +%Y-%m-%d)

echo "publish.sh: measuring $name; the bench workflow takes several minutes" >&2
run=$(cmake --workflow --preset bench 2>&1 | tee /dev/stderr)
# sort-ratios' tables, from their first line up to the first line of build output after them:
# ninja prints what other jobs printed once the benchmark's console job is done.
ratios=$(awk '/^[0-9]+ elements; median/ { on = 1 }
  on && /^(\[|-- |ninja: |WebAssembly under|Timing the race page)/ { exit } on' <<<"$run")
# The WebAssembly modules' tables and the page's frame times, where the run made them.
wasm=$(awk '/^WebAssembly under Node.js/ { on = 1 }
  on && /^(\[|-- |ninja: |Timing the race page)/ { exit } on' <<<"$run")
frames=$(awk '/^The race page.s frames in headless/ { on = 1 }
  on && /^(\[|-- |ninja: )/ { exit } on' <<<"$run")
if [ -z "$wasm" ]; then
  wasm="The sorts were not run as WebAssembly here (they need clang 19's WebAssembly packages and
Node.js)."
fi
if [ -z "$frames" ]; then
  frames="The race page's frames were not timed here (they need the race page, Chromium and the
browser tests' packages)."
fi
pinned=$(grep -o 'Pinned to CPU [0-9]*' <<<"$run" || echo "Not pinned")
# The bubble pass, from the same run: each form's fastest and slowest offset, each case the median
# of its nine runs.
passes=$(jq -r '
  [.benchmarks[] | select(.aggregate_name == "median" and (.run_name | startswith("bubbleUp/")))
   | {form: ("bubbleUp" + (.run_name | split("/")[1])), offset: (.run_name | split(":")[1] | tonumber),
      ns: .ns}]
  | group_by(.form)[] | (min_by(.ns)) as $best | (max_by(.ns)) as $worst
  | "| `\($best.form)` | \($best.ns * 100 | round / 100) (offset \($best.offset)) | \($worst.ns * 100 | round / 100) (offset \($worst.offset)) |"
' build/bench/step_benchmark.json)
# Each form of each step alone, in cycles of the clock that the same run measured, against the
# bound that llvm-mca gives its loop on this machine's model, where there is one, and the bounds
# on the models of the other machines users have.
case "$kind" in
  "Zen 3, Milan") own_model=znver3 ;;
  "Zen 4, Genoa") own_model=znver4 ;;
  "Zen 5") own_model=znver5 ;;
  "Sapphire Rapids" | "Emerald Rapids") own_model=sapphirerapids ;;
  "Skylake-SP or Cascade Lake") own_model=skylake-avx512 ;;
  "Ice Lake-SP") own_model=icelake-server ;;
  *) own_model="" ;;
esac
clock=$(jq -r '.context.clock_ghz | tonumber * 100 | round / 100' build/bench/step_benchmark.json)
own_bounds=""
other_bounds="The bounds were not modeled here (they need llvm-mca-19, Debian package llvm-19)."
if command -v llvm-mca-19 >/dev/null; then
  if [ -n "$own_model" ]; then
    own_bounds=$(RATES=build/bench/step_benchmark.json benchmarks/bounds.sh build/bench "$own_model")
  fi
  other_bounds=$(benchmarks/bounds.sh build/bench)
fi
steps=$(jq -r --arg bounds "$own_bounds" --arg model "${own_model:-none}" '
  ($bounds | split("\n") | map(select(startswith("| `")) | split(" | ")
    | {key: (.[0] | ltrimstr("| ") | gsub("`"; "")),
       value: {modeled: (.[3] | tonumber),
               byRates: ((.[6] // "") | split(" ") | .[0] | tonumber? // null)}})
    | from_entries) as $bounds
  | [.benchmarks[] | select(.aggregate_name == "median")
     | select(((.run_name | split("/"))[3] // "offset:0") == "offset:0")] | sort_by(.run_name)[]
  | (.run_name | split("/")) as $name
  | ($name[2] == "per16Positions" or $name[2] == "twoRunsOf5000PerElement") as $loop
  | (if $loop or $name[0] == "chain" then $bounds[$name[0] + $name[1]].modeled else null end) as $bound
  | (if $loop then $bounds[$name[0] + $name[1]].byRates else null end) as $measuredBound
  | "| `\(.run_name)` | \(.ns * 100 | round / 100) | \(.ghz * 100 | round / 100) | \(.cycles * 100 | round / 100) | "
    + (if $bound == null then "no model | |"
       else "\($bound) (`\($model)`) | \(.cycles / $bound * 100 | round / 100) |" end)
    + (if $measuredBound == null then " | |"
       else " \($measuredBound) | \(.cycles / $measuredBound * 100 | round / 100) |" end)
' build/bench/step_benchmark.json)
# The splits have no loop model: their swaps follow the data. Per form, the one split of 10000
# random values around their median against the same values already split: the same comparisons,
# with the swaps and without, so that their difference over the swaps' is the cost of a swap.
swap_costs=$(jq -r '
  [.benchmarks[] | select(.aggregate_name == "median" and (.run_name | startswith("split/")))]
  | group_by(.run_name | split("/")[1])[]
  | (map({key: (.run_name | split("/")[2]), value: .}) | from_entries) as $case
  | select($case.oneSplitOf10000RandomPerElement != null)
  | $case.oneSplitOf10000RandomPerElement as $random | $case.oneSplitOf10000AlreadySplitPerElement as $split
  | "| `split\(.[0].run_name | split("/")[1])` | \($split.cycles * 100 | round / 100) | \($random.cycles * 100 | round / 100) | \($random.swaps * 1000 | round / 1000) | \(($random.cycles - $split.cycles) / ($random.swaps - $split.swaps) * 10 | round / 10) | "
    + "\($case.quickSortOf10000int32PerElement.cycles * 100 | round / 100) at \($case.quickSortOf10000int32PerElement.swaps * 1000 | round / 1000) swaps |"
' build/bench/step_benchmark.json)
mkdir -p docs/results
table=$(benchmarks/report.sh build/bench/benchmark.json "docs/results/$slug.svg" \
  "$name, $date, commit $commit")
# Instructions do not depend on the machine's load; they are counted where valgrind is here.
counts="Instructions were not counted here (they need valgrind)."
if command -v valgrind >/dev/null; then
  counts="The whole processes, under callgrind, against printing alone (\`benchmarks/instruction_ratio.sh\`):

\`\`\`
$(benchmarks/instruction_ratio.sh build/bench)
\`\`\`"
fi

section=$(cat <<SECTION
<!-- results of $slug: made by benchmarks/publish.sh; everything up to the end marker is replaced -->
### $name

Measured by \`benchmarks/publish.sh\`, in one run of the \`bench\` build:

- the machine: $(nproc) vCPUs; $vectors;
- the system: $system; $compiler;
- the code: commit $commit, on $date; ${pinned/Pinned/pinned}.

The paired ratios, \`sort-ratios\` (the reference's time over ours; above 1, ours is faster):

$ratios

The sorts as WebAssembly (\`benchmarks/wasm_ratios.mjs\`): the race page's two modules under
Node.js, each sort built with its SIMD forms against the same sort with the portable forms, and the
SIMD module against the native build of this run with the forms its dispatchers choose here:

$wasm

The race page in Chromium (\`benchmarks/page_frames.mjs\`), with each of its modules; Back replays
every sort from its start:

$frames

One run of the benchmark: the median time for 10000 elements, and the complexity class each
case was fitted to over all six sizes, with the fit's relative RMS error.

$table

The bubble pass alone (\`step_benchmark\`'s \`bubbleUp\` cases): nanoseconds for every sixteen positions that the
passes of one bubbleSort of 10000 random int32 values walk, at the fastest and the slowest offset
of the array from a 64-byte boundary (0 to 15 ints; the median of nine runs each). Times the
clock rate, this is the cycles that each 16-lane block takes.

| form | fastest offset | slowest offset |
|---|---:|---:|
$passes

Each form of each step alone (\`step_benchmark\`), per unit of its work, in nanoseconds and in
cycles of this machine's clock, which a chain of dependent additions put at $clock GHz at the
start of the run and measures again just before each case (the median of nine runs each; each
includes copying its 10000 elements into place, as \`copyInputOnly\` times it), against the bound that \`llvm-mca-19\` gives the form's inner loop on
this machine's model, as \`benchmarks/bounds.sh\` finds it in the build's object code. The
\`chain/\` cases are chains of dependent instructions that some of these loops carry from one
iteration to the next (\`benchmarks/carried_chains.cpp\`), each run alone, against the model's
cycles for the same instructions: where a chain runs slower than the model has it, so does a loop
that waits on it. The \`SideBySide\` cases time single instructions, eight at a time that wait on
nothing (the loads and stores 4 bytes past a 64-byte boundary, so that every second 256-bit one
and every 512-bit one crosses a cache line), for the rates this processor runs them at; from
these, each form's loop gets a second bound: the largest of its kinds of instruction measured, its
count in the loop times its measured cycles, which no loop of those instructions can beat here
whatever a model says (\`benchmarks/bounds.sh\` with \`RATES\`, the same run's
\`step_benchmark.json\`; its rows below name the kind that sets it).

| case | ns | clock (GHz) | cycles | modeled cycles | measured over modeled | bound from measured rates | measured over that |
|---|---:|---:|---:|---:|---:|---:|---:|
$steps

The bounds of this machine's own loops, on its model and from its measured rates:

${own_bounds:-There is no model of this machine here.}

The splits' work follows the data (a swap for each pair of marks, the last of a block's swaps a
branch that the data decides), which no loop model gives. Instead, each form on one split of 10000
random int32 values around their median, in random order and already split: the same comparisons,
with about a quarter of a swap per element and with none. Their difference over the swaps' is what
a swap costs; a whole quickSort makes its swaps on shorter ranges too. Cycles per element, each
including the copy of its input:

| form | one split, already split | one split, random | swaps per element | cycles per swap | whole quickSort of random int32 |
|---|---:|---:|---:|---:|---:|
$swap_costs

The bounds of the same loops on the models of the machines users have (\`benchmarks/bounds.sh\`;
models, not measurements):

$other_bounds

![Time against size, log-log, one line per sort, on random values from 1 to 99, on $name](results/$slug.svg)

$counts
<!-- end of results of $slug -->
SECTION
)

# Replaces this machine's section, or adds it after the last one.
start="<!-- results of $slug:"
end="<!-- end of results of $slug -->"
if grep -qF "$start" "$page"; then
  SECTION="$section" START="$start" END="$end" perl -0pi -e \
    's/\Q$ENV{START}\E.*?\Q$ENV{END}\E/$ENV{SECTION}/s' "$page"
else
  SECTION="$section" perl -0pi -e \
    's/(<!-- more machines here -->)/$ENV{SECTION}\n\n$1/' "$page"
fi
benchmarks/summary.sh "$page"
echo "publish.sh: $page now holds the results of $name ($slug), and its summary theirs" >&2
