#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every C++ source that git tracks, on the
# compile commands of the lint preset (clang, every part configured), on every core. Says what it
# checks, then prints the findings and fails where there are any, or says that there are none.
# CI runs it as it stands. Needs clang and clang-tidy (Debian packages clang, clang-tidy).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset lint >/dev/null
log=build/lint/clang-tidy.log
sources=$(git ls-files '*.cpp' | wc -l)
echo "lint.sh: clang-tidy over $sources sources with $(nproc) jobs (about a minute); the log goes to $log"
started=$SECONDS
git ls-files '*.cpp' | xargs run-clang-tidy -quiet -p build/lint >"$log" 2>&1 || {
  grep -E 'error:|warning:' "$log" >&2 || cat "$log" >&2
  exit 1
}
echo "lint.sh: no findings ($((SECONDS - started)) s)"
