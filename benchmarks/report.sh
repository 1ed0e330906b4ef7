#!/usr/bin/env bash
# Turns the benchmark's JSON results into the performance table (printed as Markdown) and its
# chart (time against size, log-log, one line per sort, on values from 1 to 99). Each cell gives
# the median time for 10000 elements and the complexity class the sort was fitted to, with the
# fit's relative RMS error. Needs jq and gnuplot (Debian packages jq, gnuplot-nox).
# Usage: benchmarks/report.sh [results.json [chart.svg [where]]]. The chart goes into the build
# folder unless told otherwise (benchmarks/publish.sh puts it into docs/); its title says where
# the results come from: by default this machine's processor, the results' date and the commit
# checked out.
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

# Ours first, then the references, each where the results hold it.
known=(mergeSort quickSort bubbleSort branchingBubbleSort std::sort std::stable_sort
  pdqsort_branchless spinsort flat_stable_sort vqsort copyInputOnly)
sorts=()
for sort in "${known[@]}"; do
  if jq -e --arg prefix "$sort/" 'any(.benchmarks[]; .name | startswith($prefix))' "$results" \
    >/dev/null; then
    sorts+=("$sort")
  fi
done
inputs=(random1to99 randomInt32 sorted reversed allEqual)
largest=10000

# A case's time: the median of its repetitions where it was repeated, else its one run.
times='def timed($prefix):
  .benchmarks[]
  | select((.run_type == "iteration" or .aggregate_name == "median")
           and (.name | startswith($prefix)))
  | select(.name | ltrimstr($prefix) | rtrimstr("_median") | test("^[0-9]+$"))
  | {size: (.name | ltrimstr($prefix) | rtrimstr("_median") | tonumber), time: .real_time};'

# One cell of the table: the time for the largest size, the class fitted and the fit's error.
cell() {
  jq -r --arg family "$1/$2" --argjson largest "$largest" "$times"'
    ([timed("\($family)/") | select(.size == $largest) | .time][0]) as $time
    | (.benchmarks[] | select(.name == "\($family)_BigO") | .big_o) as $fit
    | (.benchmarks[] | select(.name == "\($family)_RMS") | .rms * 100 | round) as $error
    | "\($time | if . >= 100 then round else (. * 10 | round) / 10 end) µs, \($fit) ±\($error)%"' \
    "$results"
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
done >"$data"
charted=$(grep -c '^"' "$data")

if [ -n "${3:-}" ]; then
  where=$3
else
  machine=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo 2>/dev/null | head -n 1)
  commit=$(git -C "$(dirname "$0")" rev-parse --short HEAD 2>/dev/null || echo "no commit")
  where="${machine:-$(uname -m)}, $(jq -r '.context.date[0:10]' "$results"), commit $commit"
fi
title="Time to sort n random values from 1 to 99 ($where)"

# Colours that stay apart for colour-blind readers too, no two of them neighbouring hues (from
# Okabe and Ito's eight and Tol's muted set), with a dash pattern and a point shape of its own for
# each line, and plain numbers on both axes.
gnuplot <<GNUPLOT
set terminal svg size 880,640 dynamic noenhanced font "sans,13" background "white"
set output "$chart"
set title "$title" font ",12"
set logscale xy
set xlabel "n (elements)"
set ylabel "time per sort (µs)"
set format x "%.10g"
set format y "%.10g"
set grid
set key below maxrows 3 width 2
array colours[10] = ["#0072B2", "#D55E00", "#009E73", "#CC79A7", "#000000", "#56B4E9", \
  "#999933", "#882255", "#44AA99", "#AA4499"]
plot for [i=0:$((charted - 1))] "$data" index i using 1:2 with linespoints \
  linewidth 2 linecolor rgb colours[i % 10 + 1] dashtype i % 5 + 1 \
  pointtype i % 13 + 1 pointsize 0.9 title columnheader(1)
GNUPLOT
# gnuplot names every SVG "Gnuplot"; the chart's own title is the one a reader's tools show.
sed -i "s|<title>Gnuplot</title>|<title>$title</title>|" "$chart"
echo "chart written to $chart" >&2
