#!/usr/bin/env bash
# The modeled bound of each form's inner loop, as the build compiled it: for each processor
# model, llvm-mca's cycles for one iteration of the loop (simulated over many iterations), its
# resource bound (the block's reciprocal throughput), and the resource that binds, scaled to the
# unit step_benchmark measures (per sixteen positions of a pass, per element of a merge) by the
# elements the loop stores. The loop
# is found in the form's object file: the innermost loop, closed by a conditional branch back, with
# no call or return in it, that holds the most vector instructions (for a scalar form, the most
# instructions of the function named). A split's loop does work that depends
# on the data (a swap for each mark), which a loop model cannot give: it is left out. These are
# models, not measurements. Needs llvm-mca-19 (Debian package llvm-19) and objdump.
# Usage: benchmarks/bounds.sh [build folder, default build/bench [processor models...]]
set -euo pipefail
build=${1:-build/bench}
shift || true
models=("$@")
if ((${#models[@]} == 0)); then
  models=(znver3 znver4 znver5 sapphirerapids skylake-avx512)
fi
for tool in llvm-mca-19 objdump; do
  if ! command -v "$tool" >/dev/null; then
    echo "bounds.sh: $tool is missing (Debian packages llvm-19, binutils)" >&2
    exit 1
  fi
done

# form | object file under the build folder | function of a scalar form or of a chain, or "" |
# the unit: the elements it holds (16 positions of a pass, 1 element of a merge), or, for a
# chain of step_benchmark's, "per" and the instruction that each unit holds once. A split's work
# depends on the data (a swap for each mark): it is not modelled.
chains=benchmarks/CMakeFiles/step_benchmark.dir/carried_chains.cpp.o
forms=(
  "bubbleUpAvx2|bubble_sort/CMakeFiles/bubble_sort.dir/bubble_up_avx2.cpp.o||16"
  "bubbleUpAvx512|bubble_sort/CMakeFiles/bubble_sort.dir/bubble_up_avx512.cpp.o||16"
  "bubbleUpScalar|bubble_sort/CMakeFiles/bubble_sort.dir/bubble_sort.cpp.o|carryDown|16"
  "mergeAvx2|merge_sort/CMakeFiles/merge_sort.dir/merge_avx2.cpp.o||1"
  "mergeScalar|merge_sort/CMakeFiles/merge_sort.dir/merge_sort.cpp.o|mergeRestInto|1"
  "chainCompareAndMove|$chains|(anonymous namespace)::compareAndMoveChain|per cmovg"
  "chainVectorMinimum|$chains|(anonymous namespace)::vectorMinimumChain|per vpminsd"
  "chainMergeNetworkAvx2|$chains|(anonymous namespace)::mergeNetworkChain|per vpermd"
)

# The elements the loop stores an iteration: each store of a register of ints, 16 for a zmm, 8
# for a ymm, 4 for an xmm and 1 for a general register. A pass stores each position it walks once,
# and a merge each element it puts out once, so these are the loop's own units of work.
stored_elements() {
  awk '$1 ~ /^v?mov/ && $2 ~ /^%[a-z0-9]+,[^%]*\(/ {
    register = substr($2, 2, 3)
    stored += register ~ /^zmm/ ? 16 : register ~ /^ymm/ ? 8 : register ~ /^xmm/ ? 4 : 1
  }
  END { print stored + 0 }'
}

# The loop's instructions as assembly llvm-mca reads: the loop from the object's disassembly,
# its branches aimed at a label of their own. In a function named, the loop that does the work is
# the one with the most vector instructions and conditional moves.
inner_loop() {
  local object=$1 function=$2
  objdump -d -C --no-show-raw-insn "$object" | awk -v wanted="$function" '
    function hex(digits,    i, n) {
      n = 0
      for (i = 1; i <= length(digits); i++) n = n * 16 + index("0123456789abcdef", substr(digits, i, 1)) - 1
      return n
    }
    /^[0-9a-f]+ <.*>:$/ {
      name = $0; sub(/^[0-9a-f]+ </, "", name); sub(/>:$/, "", name)
      inside = wanted == "" || index(name, wanted "(") == 1
      next
    }
    inside && /^ *[0-9a-f]+:\t/ {
      address = hex(substr($1, 1, length($1) - 1))
      text = $0; sub(/^ *[0-9a-f]+:\t/, "", text); sub(/ *#.*$/, "", text); sub(/ *<[^>]*>$/, "", text)
      count++; addresses[count] = address; texts[count] = text; names[count] = name
    }
    END {
      best = 0
      for (i = 1; i <= count; i++) {
        split(texts[i], words, /[ \t]+/)
        # A loop closes with a conditional branch back.
        if (words[1] !~ /^j/ || words[1] == "jmp" || words[2] !~ /^[0-9a-f]+$/) continue
        target = hex(words[2])
        if (target > addresses[i]) continue
        # The loop from target to this branch: innermost, with no call in it.
        vectors = 0; usable = 1
        for (j = i - 1; j >= 1 && addresses[j] >= target; j--) {
          if (names[j] != names[i] || texts[j] ~ /^(call|ret)/) usable = 0
          split(texts[j], inner, /[ \t]+/)
          if (inner[1] ~ /^j/ && inner[2] ~ /^[0-9a-f]+$/ && hex(inner[2]) < addresses[j] && hex(inner[2]) >= target) usable = 0
          if (texts[j] ~ /%[xyz]mm/ || (wanted != "" && texts[j] ~ /^cmov/)) vectors++
        }
        if (usable && (best == 0 || vectors > bestVectors)) { best = i; bestVectors = vectors; first = j + 1 }
      }
      if (best == 0) exit 1
      print "1:"
      for (j = first; j <= best; j++) {
        split(texts[j], words, /[ \t]+/)
        if (words[1] ~ /^j/ && words[2] ~ /^[0-9a-f]+$/) print "\t" words[1] " 1b"
        else print "\t" texts[j]
      }
    }'
}

echo "| form | its loop | model | cycles per unit | resource bound | what binds |"
echo "|---|---|---|---:|---:|---|"
for entry in "${forms[@]}"; do
  IFS='|' read -r form object function perUnit <<<"$entry"
  if [ ! -f "$build/$object" ]; then
    echo "bounds.sh: $build/$object is missing: build $build first" >&2
    exit 1
  fi
  loop=$(inner_loop "$build/$object" "$function") || {
    echo "bounds.sh: no loop found in $object" >&2
    continue
  }
  instructions=$(grep -c $'^\t' <<<"$loop")
  stored=$(stored_elements <<<"$loop")
  if [[ $perUnit == per\ * ]]; then
    units=$(grep -c $'^\t'"${perUnit#per }"' ' <<<"$loop")
  else
    units=$(awk -v stored="$stored" -v perUnit="$perUnit" 'BEGIN { print stored / perUnit }')
  fi
  for model in "${models[@]}"; do
    report=$(llvm-mca-19 -mcpu="$model" -iterations=400 <<<"$loop" 2>/dev/null) || continue
    total=$(awk '/^Total Cycles:/ { print $3 }' <<<"$report")
    bound=$(awk '/^Block RThroughput:/ { print $3 }' <<<"$report")
    # The resource with the most cycles an iteration, from the table of pressure per resource.
    binds=$(awk '
      /^Resources:/ { listing = 1; next }
      listing && /^\[[0-9.]+\] +- / { key = $1; $1 = ""; $2 = ""; sub(/^ +/, ""); resource[key] = $0; next }
      listing && /^$/ && length(resource) > 0 { listing = 0 }
      /^Resource pressure per iteration:/ { getline header; getline values
        n = split(header, keys, / +/); split(values, cycles, / +/)
        for (i = 1; i <= n; i++) if (keys[i] != "" && cycles[i] != "-" && cycles[i] + 0 > most) { most = cycles[i] + 0; which = keys[i] }
        print which " " resource[which] "|" most; exit }' <<<"$report")
    awk -v form="$form" -v n="$instructions" -v model="$model" -v total="$total" -v bound="$bound" \
      -v units="$units" -v stored="$stored" -v binds="$binds" -v perUnit="$perUnit" 'BEGIN {
        perIteration = total / 400
        dependency = perIteration > 1.1 * bound ? "; a dependency chain holds it above that" : ""
        split(binds, bind, "|")
        name = bind[1]; sub(/^\[[0-9.]+\] /, "", name)
        holds = perUnit ~ /^per / ? sprintf("%d of them `%s`", units, substr(perUnit, 5)) \
          : sprintf("storing %d element%s", stored, stored == 1 ? "" : "s")
        printf "| `%s` | %d instructions, %s | `%s` | %.2f | %.2f | %s, %.2f cycles%s |\n", form, n, holds, model, perIteration / units, bound / units, name, bind[2] / units, dependency
      }'
  done
done
