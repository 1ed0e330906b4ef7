// The three sorts side by side with the reference sorts of reference_sorts.h, on the same inputs
// and sizes, each fitted to the complexity class it is expected to have.
//
// Every iteration first copies an unsorted input over the array being sorted, the next of a few
// in turn; that copy is inside the measured time, and copyInputOnly measures it alone on each input
// and size. The copy is a plain loop, built so that it is not turned into a call to memmove: on
// some processors glibc's memmove takes a slow path for blocks of a few KiB, which would swamp the
// small sorts.
#include "reference_sorts.h"
// reference_sorts.h comes before every other header, for the libraries' warnings (see there).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "bubble_sort.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "race_inputs.h"
#include "run_registered.h"

namespace {

std::vector<ReferenceSort> sorts() {
  std::vector<ReferenceSort> all = {
      {"mergeSort", [](int* array, int count) { mergeSort(array, 0, count - 1); }},
      {"quickSort", [](int* array, int count) { quickSort(array, 0, count - 1); }},
      {"bubbleSort", [](int* array, int count) { bubbleSort(array, count - 1); }},
      branchingBubble,
      standardSort,
      standardStableSort,
  };
#if __has_include(<boost/sort/pdqsort/pdqsort.hpp>)
  all.push_back(pdqsortBranchless);
  all.push_back(spinsort);
  all.push_back(flatStableSort);
#endif
#if defined(HAVE_VQSORT)
  all.push_back(vqsort);
#endif
  all.push_back({"copyInputOnly", [](int*, int) {}});
  return all;
}

// An input kind: make(count, seed) gives count values, different ones for different seeds where
// the kind is random.
struct Input {
  const char* name;
  std::vector<int> (*make)(int count, unsigned seed);
};

std::vector<int> ascending(int count, unsigned /*seed*/) {
  std::vector<int> values(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    values[static_cast<std::size_t>(i)] = i;
  }
  return values;
}

const Input inputs[] = {
    {"random1to99", [](int count, unsigned seed) { return randomValues(count, 1, 99, seed); }},
    {"randomInt32",
     [](int count, unsigned seed) { return randomValues(count, INT_MIN, INT_MAX, seed); }},
    {"sorted", ascending},
    {"reversed",
     [](int count, unsigned seed) {
       std::vector<int> values = ascending(count, seed);
       std::reverse(values.begin(), values.end());
       return values;
     }},
    {"allEqual",
     [](int count, unsigned) { return std::vector<int>(static_cast<std::size_t>(count), 42); }},
};

void restore(int* values, const int* unsorted, int count) {
  for (int i = 0; i < count; ++i) {
    values[i] = unsorted[i];
  }
}

// The iterations sort these many inputs of each kind in turn: repeating one random input would
// let the processor's branch predictor learn its branches, which flatters the sorts that branch.
constexpr unsigned inputsInTurn = 32;

void measure(benchmark::State& state, const ReferenceSort& sort, const Input& input) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::vector<int>> unsorted;
  for (unsigned seed = 1; seed <= inputsInTurn; ++seed) {
    unsorted.push_back(input.make(count, seed));
  }
  std::vector<int> values(static_cast<std::size_t>(count));
  std::size_t next = 0;
  // The loop variable only counts the iterations.
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    restore(values.data(), unsorted[next].data(), count);
    next = (next + 1) % inputsInTurn;
    sort.sort(values.data(), count);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  if (!std::is_sorted(values.begin(), values.end()) && sort.name != std::string("copyInputOnly")) {
    state.SkipWithError("the result is not sorted");
  }
  state.SetComplexityN(count);
}

// The complexity class each sort is fitted to: the one its algorithm has on the input, so that a
// noisy run shows as a poor fit instead of another class. The bubble sorts are quadratic on every
// input, and quickSort where every split removes only the pivot.
benchmark::BigO expectedComplexity(const std::string& sort, const std::string& input) {
  if (sort == "copyInputOnly") {
    return benchmark::oN;
  }
  const bool pivotAlone = input == "sorted" || input == "reversed" || input == "allEqual";
  if (sort == "bubbleSort" || sort == "branchingBubbleSort" ||
      (sort == "quickSort" && pivotAlone)) {
    return benchmark::oNSquared;
  }
  return benchmark::oNLogN;
}

}  // namespace

int main(int argc, char** argv) {
  for (const ReferenceSort& sort : sorts()) {
    for (const Input& input : inputs) {
      benchmark::RegisterBenchmark((std::string(sort.name) + "/" + input.name).c_str(), measure,
                                   sort, input)
          ->RangeMultiplier(4)
          ->Range(16, mergeCapacity)
          ->Complexity(expectedComplexity(sort.name, input.name))
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return runRegisteredBenchmarks(argc, argv);
}
