#!/usr/bin/env bash
# Records the README's animation of a race by comparisons on 150 random values, its still frame of
# the race page and its chart of comparisons against n, from the race.html of a build. Needs Chromium, the browser tests'
# packages (npm ci in the project's folder) and img2webp (Debian packages chromium, webp).
# Usage: visualize/record_race.sh [build folder, default build/default [output folder, default
# BUILD/visualize]]; the README's pictures are refreshed on purpose by naming visualize/ as the
# output folder, which also refreshes the page kept for reading without a build, docs/race.html.
set -euo pipefail
build=${1:-build/default}
out=${2:-$build/visualize}
here=$(cd "$(dirname "$0")" && pwd)

missing() {
  echo "record_race.sh: $1" >&2
  exit 1
}
for tool in img2webp node; do
  command -v "$tool" >/dev/null || missing "$tool is missing (Debian packages webp, nodejs)"
done
chromium=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$chromium" ] || missing "Chromium is missing (Debian package chromium), or name it in CHROMIUM"
[ -f "$build/race.html" ] ||
  missing "$build/race.html is missing; build it with: cmake --workflow --preset default"
[ -d "$here/../node_modules/puppeteer-core" ] ||
  missing "the project's npm packages are missing; install them with: npm ci"

frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
mkdir -p "$out"
CHROMIUM=$chromium node "$here/record_race.mjs" "$build/race.html" "$frames" \
  "$out/race_page.png" "$out/cost_chart.svg" "$out/race_predict.png"
# Each frame for as long as its ticks take (delays.txt, in milliseconds, the last held for three
# seconds), as a lossless animated WebP.
arguments=()
while read -r frame delay; do
  arguments+=(-d "$delay" "$frame")
done < <(paste -d ' ' <(ls "$frames"/frame-*.png) "$frames/delays.txt")
img2webp -loop 0 -lossless -min_size "${arguments[@]}" -o "$out/race.webp" >/dev/null
echo "animation written to $out/race.webp ($(du -k "$out/race.webp" | cut -f1) KB), still frame to $out/race_page.png, chart to $out/cost_chart.svg, predicting to $out/race_predict.png" >&2
if [ "$(cd "$out" && pwd)" = "$here" ]; then
  cp "$build/race.html" "$here/../docs/race.html"
  echo "the kept page docs/race.html is now $build/race.html" >&2
fi
