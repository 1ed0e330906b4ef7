#!/usr/bin/env bash
# Draws every step of the three sorts on the same 150 shuffled values as three panels side by
# side: across, the position in the array; down, the step; the colour, the value. Needs gnuplot
# (Debian package gnuplot-nox) and the sort-steps program that the main-job command builds.
# Usage: visualize/draw.sh [build folder, default build/default [picture, default
# BUILD/visualize/sort_steps.png]]; the README's picture is refreshed on purpose by naming
# visualize/sort_steps.png.
set -euo pipefail
build=${1:-build/default}
picture=${2:-$build/visualize/sort_steps.png}

missing() {
  echo "draw.sh: $1" >&2
  exit 1
}
command -v gnuplot >/dev/null || missing "gnuplot is missing (Debian package gnuplot-nox)"
[ -x "$build/visualize/sort-steps" ] ||
  missing "$build/visualize/sort-steps is missing; build it with: cmake --workflow --preset default"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/visualize/sort-steps" "$data"
steps() { echo $(($(wc -l <"$data/$1.dat") - 1)); }
bubbleSteps=$(steps bubble)
mergeSteps=$(steps merge)
quickSteps=$(steps quick)
read -r bubbleComparisons mergeComparisons quickComparisons <"$data/comparisons.dat"

gnuplot <<GNUPLOT
# Drawn at the width the README shows it, so that nothing is scaled down there.
set terminal pngcairo size 960,560 font "sans,10" background "white"
set output "$picture"
# viridis, from dark blue (small values) to yellow (large ones)
set palette defined (0 "#440154", 1 "#482878", 2 "#3e4989", 3 "#31688e", 4 "#26828e", \
  5 "#1f9e89", 6 "#35b779", 7 "#6dcd59", 8 "#b4de2c", 9 "#fde725")
set cbrange [1:150]
unset colorbox
set cbtics (1, 50, 100, 150) scale 0.5
set cblabel "value" offset -0.5,0
set xrange [-0.5:149.5]
set xtics 0,50,149
set xlabel "position in the array"
# Half a row of margin above the first row and below the last keeps the frame off them.
set multiplot layout 1,3 title "Every step of three sorts on the same 150 shuffled values (colour: the value, dark small, yellow large; red: each pivot's place)" \
  margins 0.07,0.92,0.13,0.86 spacing 0.045,0

set title "bubbleSort: $bubbleSteps passes, $bubbleComparisons comparisons" font ",9"
set ylabel "step"
set yrange [$bubbleSteps + 1:-1]
plot "$data/bubble.dat" matrix with image notitle

set title "mergeSort: $mergeSteps merges, $mergeComparisons comparisons" font ",9"
unset ylabel
set yrange [$mergeSteps + 1:-1]
plot "$data/merge.dat" matrix with image notitle

set title "quickSort: $quickSteps splits, $quickComparisons comparisons" font ",9"
set yrange [$quickSteps + 1:-1]
# The colour key, beside the last panel.
set colorbox vertical user origin 0.935,0.25 size 0.012,0.5
plot "$data/quick.dat" matrix with image notitle, \
  "$data/quick_pivots.dat" using 1:2 with points pointtype 7 pointsize 0.4 \
  linecolor rgb "#e8112d" notitle
unset multiplot
GNUPLOT
echo "picture written to $picture" >&2
