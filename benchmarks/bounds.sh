#!/usr/bin/env bash
# The modeled bound of each form's inner loop, as the build compiled it: for each processor
# model, llvm-mca's cycles for one iteration of the loop (simulated over many iterations), its
# resource bound (the block's reciprocal throughput), and the resource that binds, scaled to the
# unit step_benchmark measures (per sixteen positions of a pass, per element of a merge) by the
# elements the loop stores. The loop is found in the form's object file: the innermost loop,
# closed by a conditional branch back, with no call or return in it, that holds the most vector
# instructions (in a function named, the most vector instructions and conditional moves). The x86
# forms are read from the build folder, the NEON forms from the aarch64 build folder, where it has
# been built (cmake --workflow --preset test-aarch64). A split's loop does work that depends on the
# data (a swap for each mark), which a loop model cannot give: it is left out. These are models,
# not measurements. Needs llvm-mca-19 (Debian package llvm-19), objdump and, for the NEON forms,
# aarch64-linux-gnu-objdump (binutils-aarch64-linux-gnu).
# Usage: benchmarks/bounds.sh [build folder, default build/bench [processor models...]]; with no
# models named, the x86 forms on the models of the x86 machines users have and the NEON forms on
# those of ARM cores; with models named, each form on those of its own kind. ARM_BUILD names the
# aarch64 build folder, default build/test-aarch64. RATES names a step_benchmark.json from this
# machine: each x86 form then also gets a bound built from the rates measured there, of the single
# instructions that its loop leans on (step_benchmark's SideBySide cases): the largest of each kind's
# count in the loop times its measured cycles, a bound that no loop of those instructions can
# beat on this machine, whatever a model says. Instructions of a kind not measured are left out of
# it.
set -euo pipefail
build=${1:-build/bench}
shift || true
armBuild=${ARM_BUILD:-build/test-aarch64}
x86Models=(znver3 znver4 znver5 sapphirerapids skylake-avx512)
armModels=(neoverse-n1 neoverse-v2 apple-m1)
if (($# > 0)); then
  x86Models=()
  armModels=()
  for model in "$@"; do
    case $model in
      neoverse-* | apple-* | cortex-*) armModels+=("$model") ;;
      *) x86Models+=("$model") ;;
    esac
  done
fi
for tool in llvm-mca-19 objdump; do
  if ! command -v "$tool" >/dev/null; then
    echo "bounds.sh: $tool is missing (Debian packages llvm-19, binutils)" >&2
    exit 1
  fi
done

# form | x86 or arm | object file under its build folder | function of a scalar form or of a
# chain, or "" | the unit: the elements it holds (16 positions of a pass, 1 element of a merge),
# or, for a chain of step_benchmark's, "per" and the instruction that each unit holds once.
chains=benchmarks/CMakeFiles/step_benchmark.dir/carried_chains.cpp.o
forms=(
  "bubbleUpAvx2|x86|bubble_sort/CMakeFiles/bubble_sort.dir/bubble_up_avx2.cpp.o||16"
  "bubbleUpAvx512|x86|bubble_sort/CMakeFiles/bubble_sort.dir/bubble_up_avx512.cpp.o||16"
  "bubbleUpScalar|x86|bubble_sort/CMakeFiles/bubble_sort.dir/bubble_up_scalar.cpp.o|carryDown|16"
  "mergeAvx2|x86|merge_sort/CMakeFiles/merge_sort.dir/merge_avx2.cpp.o||1"
  "mergeScalar|x86|merge_sort/CMakeFiles/merge_sort.dir/merge_scalar.cpp.o|mergeRestInto|1"
  "chainCompareAndMove|x86|$chains|(anonymous namespace)::compareAndMoveChain|per cmovg"
  "chainConditionalMovesSideBySide|x86|$chains|(anonymous namespace)::conditionalMovesSideBySide|per cmovg"
  "chainVectorMinimum|x86|$chains|(anonymous namespace)::vectorMinimumChain|per vpminsd"
  "chainPermutesSideBySide|x86|$chains|(anonymous namespace)::permutesSideBySide|per vpermd"
  "chainMergeNetworkAvx2|x86|$chains|(anonymous namespace)::mergeNetworkChain|per vperm2i128"
  "chainMinimaSideBySide|x86|$chains|(anonymous namespace)::minimaSideBySide|per vpminsd"
  "chainCrossHalvesSideBySide|x86|$chains|(anonymous namespace)::crossHalvesSideBySide|per vperm2i128"
  "chainByteShiftsSideBySide|x86|$chains|(anonymous namespace)::byteShiftsSideBySide|per vpalignr"
  "chainLoads256SideBySide|x86|$chains|(anonymous namespace)::loads256SideBySide|per vmovdqu"
  "chainStores256SideBySide|x86|$chains|(anonymous namespace)::stores256SideBySide|per vmovdqu"
  "chainMinima512SideBySide|x86|$chains|(anonymous namespace)::minima512SideBySide|per vpminsd"
  "chainPermutes512SideBySide|x86|$chains|(anonymous namespace)::permutes512SideBySide|per vpermd"
  "chainAligns512SideBySide|x86|$chains|(anonymous namespace)::aligns512SideBySide|per valignd"
  "chainAligns256SideBySide|x86|$chains|(anonymous namespace)::aligns256SideBySide|per valignd"
  "chainLoads512SideBySide|x86|$chains|(anonymous namespace)::loads512SideBySide|per vmovdqu32"
  "chainStores512SideBySide|x86|$chains|(anonymous namespace)::stores512SideBySide|per vmovdqu32"
  "bubbleUpNeon|arm|bubble_sort/CMakeFiles/bubble_sort.dir/bubble_up_neon.cpp.o||16"
  "mergeNeon|arm|merge_sort/CMakeFiles/merge_sort.dir/merge_neon.cpp.o||1"
)

# The elements the loop stores an iteration: each store of a register of ints, by its size: on
# x86, 16 for a zmm, 8 for a ymm, 4 for an xmm and 1 for a general register; on ARM, 4 for a q,
# 2 for a d or an x and 1 for a w or an s register, each register of a pair or a list. A pass
# stores each position it walks once, and a merge each element it puts out once, so these are the
# loop's own units of work.
stored_elements() {
  local arch=$1
  awk -v arch="$arch" '
    arch == "x86" && $1 ~ /^v?mov/ && $2 ~ /^%[a-z0-9]+,[^%]*\(/ {
      register = substr($2, 2, 3)
      stored += register ~ /^zmm/ ? 16 : register ~ /^ymm/ ? 8 : register ~ /^xmm/ ? 4 : 1
    }
    arch == "arm" && $1 ~ /^(st[rup]|stur|st1)/ {
      operands = $0; sub(/^[ \t]*[a-z0-9.]+[ \t]+/, "", operands); sub(/\[.*$/, "", operands)
      n = split(operands, registers, /[ ,{}]+/)
      for (i = 1; i <= n; i++) {
        r = registers[i]
        stored += r ~ /^q[0-9]/ || r ~ /^v[0-9]+\.4s/ ? 4 : r ~ /^[dx][0-9]/ ? 2 : r ~ /^[ws][0-9]/ ? 1 : 0
      }
    }
    END { print stored + 0 }'
}

# The loop's instructions as assembly llvm-mca reads: the loop from the object's disassembly,
# its branches aimed at a label of their own. In a function named, the loop that does the work is
# the one with the most vector instructions and conditional moves (conditional selects on ARM).
inner_loop() {
  local object=$1 function=$2 arch=$3
  local disassembler=objdump
  [ "$arch" = arm ] && disassembler=aarch64-linux-gnu-objdump
  "$disassembler" -d -C --no-show-raw-insn "$object" | awk -v wanted="$function" -v arch="$arch" '
    function hex(digits,    i, n) {
      n = 0
      for (i = 1; i <= length(digits); i++) n = n * 16 + index("0123456789abcdef", substr(digits, i, 1)) - 1
      return n
    }
    # The address a branch aims at, or -1 for any other instruction; a branch that depends on no
    # condition cannot close a loop, and gives -2.
    function branchTarget(text,    words, n) {
      n = split(text, words, /[ \t,]+/)
      if (arch == "x86") {
        if (words[1] !~ /^j/ || words[2] !~ /^[0-9a-f]+$/) return -1
        return words[1] == "jmp" ? -2 : hex(words[2])
      }
      if (words[1] !~ /^(b\.|b$|cbn?z|tbn?z)/ || words[n] !~ /^[0-9a-f]+$/) return -1
      return words[1] == "b" ? -2 : hex(words[n])
    }
    /^[0-9a-f]+ <.*>:$/ {
      name = $0; sub(/^[0-9a-f]+ </, "", name); sub(/>:$/, "", name)
      inside = wanted == "" || index(name, wanted "(") == 1
      next
    }
    inside && /^ *[0-9a-f]+:\t/ {
      address = hex(substr($1, 1, length($1) - 1))
      text = $0; sub(/^ *[0-9a-f]+:\t/, "", text); sub(arch == "x86" ? " *#.*$" : " *//.*$", "", text); sub(/ +<.*$/, "", text)
      count++; addresses[count] = address; texts[count] = text; names[count] = name
    }
    END {
      best = 0
      for (i = 1; i <= count; i++) {
        # A loop closes with a conditional branch back.
        target = branchTarget(texts[i])
        if (target < 0 || target > addresses[i]) continue
        # The loop from target to this branch: innermost, with no call in it.
        vectors = 0; usable = 1
        for (j = i - 1; j >= 1 && addresses[j] >= target; j--) {
          if (names[j] != names[i] || texts[j] ~ /^(call|ret|bl|blr)([ \t]|$)/) usable = 0
          inner = branchTarget(texts[j])
          if (inner >= 0 && inner < addresses[j] && inner >= target) usable = 0
          if (texts[j] ~ /(%[xyz]mm|[ \t,{]v[0-9]+\.|[ \t,]q[0-9]+)/ || (wanted != "" && texts[j] ~ /^(cmov|csel)/)) vectors++
        }
        if (usable && (best == 0 || vectors > bestVectors)) { best = i; bestVectors = vectors; first = j + 1 }
      }
      if (best == 0) exit 1
      print "top:"
      for (j = first; j <= best; j++) {
        text = texts[j]
        if (branchTarget(text) != -1) sub(/[0-9a-f]+$/, "top", text)
        print "\t" text
      }
    }'
}

# The cell of the bound from measured rates of an x86 loop: its cycles per unit and the kind of
# instruction that sets it, or "none measured" where no instruction of the loop was of a kind
# measured. Each instruction
# counts once for its operation and once more for a load folded into it; a vector move counts only
# as its load or its store.
measured_bound() {
  local units=$1
  awk -v units="$units" -v rateList="$rates" '
    BEGIN {
      n = split(rateList, entries, "\n")
      for (i = 1; i <= n; i++) { split(entries[i], pair, " "); if (pair[1] != "") rate[pair[1]] = pair[2] }
    }
    /^\t/ {
      mnemonic = $1
      operands = $0; sub(/^\t[a-z0-9]+[ \t]*/, "", operands)
      width = operands ~ /%zmm/ ? 512 : operands ~ /%ymm/ ? 256 : 0
      if (width == 0 && mnemonic !~ /^cmov/) next
      memory = operands ~ /\(/
      stores = mnemonic ~ /^vmov/ && operands ~ /^%[a-z0-9]+,[^%]*\(/
      if (stores) { count["Stores" width "SideBySide"]++; next }
      if (memory) count["Loads" width "SideBySide"]++
      if (mnemonic ~ /^vmov/) next
      suffix = width == 512 ? "512" : ""
      if (mnemonic ~ /^cmov/) count["ConditionalMovesSideBySide"]++
      else if (mnemonic ~ /^vp(min|max)[su][bwd]$/) count["Minima" suffix "SideBySide"]++
      else if (mnemonic == "vpermd") count[width == 512 ? "Permutes512SideBySide" : "PermutesSideBySide"]++
      else if (mnemonic == "valignd") count["Aligns" width "SideBySide"]++
      else if (mnemonic == "vperm2i128") count["CrossHalvesSideBySide"]++
      else if (mnemonic == "vpalignr" && width == 256) count["ByteShiftsSideBySide"]++
    }
    END {
      best = 0; which = ""
      for (kind in count) if (kind in rate && count[kind] * rate[kind] > best) { best = count[kind] * rate[kind]; which = kind }
      if (which == "") { print "none measured"; exit }
      printf "%.2f (%d `%s` at %.2f)\n", best / units, count[which], which, rate[which]
    }'
}

rates=""
if [ -n "${RATES:-}" ]; then
  rates=$(jq -r '.benchmarks[] | select(.aggregate_name == "median" and (.run_name | startswith("chain/")))
    | "\(.run_name | split("/")[1]) \(.cycles)"' "$RATES")
  echo "| form | its loop | model | cycles per unit | resource bound | what binds | bound from measured rates |"
  echo "|---|---|---|---:|---:|---|---:|"
else
  echo "| form | its loop | model | cycles per unit | resource bound | what binds |"
  echo "|---|---|---|---:|---:|---|"
fi
for entry in "${forms[@]}"; do
  IFS='|' read -r form arch object function perUnit <<<"$entry"
  folder=$build
  models=("${x86Models[@]}")
  triple=x86_64
  if [ "$arch" = arm ]; then
    folder=$armBuild
    models=("${armModels[@]}")
    triple=aarch64
  fi
  if ((${#models[@]} == 0)); then
    continue
  fi
  if [ ! -f "$folder/$object" ]; then
    if [ "$arch" = arm ]; then
      echo "bounds.sh: $folder/$object is missing: the NEON forms are left out (cmake --workflow --preset test-aarch64 builds them)" >&2
      continue
    fi
    echo "bounds.sh: $folder/$object is missing: build $folder first" >&2
    exit 1
  fi
  loop=$(inner_loop "$folder/$object" "$function" "$arch") || {
    echo "bounds.sh: no loop found in $object" >&2
    continue
  }
  instructions=$(grep -c $'^\t' <<<"$loop")
  stored=$(stored_elements "$arch" <<<"$loop")
  if [[ $perUnit == per\ * ]]; then
    units=$(grep -c $'^\t'"${perUnit#per }"' ' <<<"$loop")
  else
    units=$(awk -v stored="$stored" -v perUnit="$perUnit" 'BEGIN { print stored / perUnit }')
  fi
  # The cell of the last column, where there is one: empty for a chain, which is timed itself.
  measured=""
  if [ -n "$rates" ]; then
    if [[ $form != chain* ]]; then
      measured="none measured"
      [ "$arch" = x86 ] && measured=$(measured_bound "$units" <<<"$loop")
    fi
  fi
  for model in "${models[@]}"; do
    # A model of a processor without AVX-512 says nothing of a loop that needs it.
    if [[ $model == znver3 ]] && grep -qE '%zmm|valignd' <<<"$loop"; then
      continue
    fi
    report=$(llvm-mca-19 -mtriple="$triple" -mcpu="$model" -iterations=400 <<<"$loop" 2>/dev/null) || continue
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
      -v units="$units" -v stored="$stored" -v binds="$binds" -v perUnit="$perUnit" \
      -v measured="$measured" -v byRates="${rates:+1}" 'BEGIN {
        perIteration = total / 400
        dependency = perIteration > 1.1 * bound ? "; a dependency chain holds it above that" : ""
        split(binds, bind, "|")
        name = bind[1]; sub(/^\[[0-9.]+\] /, "", name)
        holds = perUnit ~ /^per / ? sprintf("%d of them `%s`", units, substr(perUnit, 5)) \
          : sprintf("storing %d element%s", stored, stored == 1 ? "" : "s")
        printf "| `%s` | %d instructions, %s | `%s` | %.2f | %.2f | %s, %.2f cycles%s |", form, n, holds, model, perIteration / units, bound / units, name, bind[2] / units, dependency
        if (byRates) printf " %s |", measured
        print ""
      }'
  done
done
