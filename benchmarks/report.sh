#!/usr/bin/env bash
# Turns the benchmark's JSON results into the README's performance table (printed as Markdown)
# and its chart (time against size, log-log, one line per sort, on values from 1 to 99).
# Needs jq and gnuplot (Debian packages jq, gnuplot-nox).
# Usage: benchmarks/report.sh [results.json [chart.svg]]. The chart goes into the build folder
# unless told otherwise; the README's is refreshed on purpose by naming benchmarks/chart.svg.
set -euo pipefail
results=${1:-build/bench/benchmark.json}
chart=${2:-build/bench/chart.svg}

for tool in jq gnuplot; do
  if ! command -v "$tool" >/dev/null; then
    echo "report.sh: $tool is missing (Debian packages jq, gnuplot-nox)" >&2
    exit 1
  fi
done
if [ ! -f "$results" ]; then
  echo "report.sh: no results in $results; make them with: cmake --workflow --preset bench" >&2
  exit 1
fi

sorts=(mergeSort quickSort bubbleSort branchingBubbleSort std::sort std::stable_sort copyInputOnly)
inputs=(random1to99 randomInt32 sorted reversed allEqual)
largest=10000

# A case's time: the median of its repetitions where it was repeated, else its one run.
times='def timed($prefix):
  .benchmarks[]
  | select((.run_type == "iteration" or .aggregate_name == "median")
           and (.name | startswith($prefix)))
  | {size: (.name | ltrimstr($prefix) | rtrimstr("_median") | tonumber), time: .real_time};'

# One cell of the table: the time for the largest size, and the complexity the library fitted.
cell() {
  jq -r --arg family "$1/$2" --argjson largest "$largest" "$times"'
    ([timed("\($family)/") | select(.size == $largest) | .time][0]) as $time
    | (.benchmarks[] | select(.name == "\($family)_BigO") | .big_o) as $fit
    | "\($time | if . >= 100 then round else (. * 10 | round) / 10 end) µs, \($fit)"' "$results"
}

header="| sort"
rule="|---"
for input in "${inputs[@]}"; do
  header+=" | $input"
  rule+="|---:"
done
echo "$header |"
echo "$rule|"
for sort in "${sorts[@]}"; do
  row="| \`$sort\`"
  for input in "${inputs[@]}"; do
    row+=" | $(cell "$sort" "$input")"
  done
  echo "$row |"
done

data=$(mktemp)
trap 'rm -f "$data"' EXIT
for sort in "${sorts[@]}"; do
  [ "$sort" = copyInputOnly ] && continue
  echo "\"$sort\""
  jq -r --arg prefix "$sort/random1to99/" "$times"'[timed($prefix)] | sort_by(.size)[] | "\(.size) \(.time)"' "$results"
  printf '\n\n'
done > "$data"

gnuplot <<GNUPLOT
set terminal svg size 820,560 dynamic noenhanced font "sans,13" background "white"
set output "$chart"
set title "Time to sort n random values from 1 to 99"
set logscale xy
set xlabel "n (elements)"
set ylabel "time per sort (µs)"
set format y "%g"
set grid
set key top left
plot for [i=0:$((${#sorts[@]} - 2))] "$data" index i using 1:2 with linespoints \
  linewidth 2 pointtype 7 title columnheader(1)
GNUPLOT
echo "chart written to $chart" >&2
