// The three sorts side by side with std::sort, std::stable_sort and a plain swapping bubble pass,
// on the same inputs and sizes, each with its measured complexity fit.
//
// Every iteration first copies the unsorted input over the array being sorted; that copy is
// inside the measured time, and copyInputOnly measures it alone on each input and size. The copy
// is a plain loop, built so that it is not turned into a call to memmove: on some processors
// glibc's memmove takes a slow path for blocks of a few KiB, which would swamp the small sorts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bubble_sort.h"
#include "merge_sort.h"
#include "quick_sort.h"

namespace {

// The textbook bubble sort with a data-dependent branch, for comparison with bubbleSort.
void branchingBubbleSort(int* array, int high) {
  for (int pass = 0; pass < high; ++pass) {
    for (int j = high; j > pass; --j) {
      if (array[j] < array[j - 1]) {
        std::swap(array[j], array[j - 1]);
      }
    }
  }
}

struct Sort {
  const char* name;
  void (*sort)(int* array, int count);
};

const Sort sorts[] = {
    {"mergeSort", [](int* array, int count) { mergeSort(array, 0, count - 1); }},
    {"quickSort", [](int* array, int count) { quickSort(array, 0, count - 1); }},
    {"bubbleSort", [](int* array, int count) { bubbleSort(array, count - 1); }},
    {"branchingBubbleSort", [](int* array, int count) { branchingBubbleSort(array, count - 1); }},
    {"std::sort", [](int* array, int count) { std::sort(array, array + count); }},
    {"std::stable_sort", [](int* array, int count) { std::stable_sort(array, array + count); }},
    {"copyInputOnly", [](int*, int) {}},
};

struct Input {
  const char* name;
  std::vector<int> (*make)(int count);
};

std::vector<int> randomValues(int count, int least, int greatest) {
  std::mt19937 generator(static_cast<unsigned>(count));
  std::uniform_int_distribution<int> distribution(least, greatest);
  std::vector<int> values(static_cast<std::size_t>(count));
  for (int& value : values) {
    value = distribution(generator);
  }
  return values;
}

std::vector<int> ascending(int count) {
  std::vector<int> values(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    values[static_cast<std::size_t>(i)] = i;
  }
  return values;
}

const Input inputs[] = {
    {"random1to99", [](int count) { return randomValues(count, 1, 99); }},
    {"randomInt32", [](int count) { return randomValues(count, INT_MIN, INT_MAX); }},
    {"sorted", ascending},
    {"reversed",
     [](int count) {
       std::vector<int> values = ascending(count);
       std::reverse(values.begin(), values.end());
       return values;
     }},
    {"allEqual", [](int count) { return std::vector<int>(static_cast<std::size_t>(count), 42); }},
};

void restore(int* values, const int* unsorted, int count) {
  for (int i = 0; i < count; ++i) {
    values[i] = unsorted[i];
  }
}

void measure(benchmark::State& state, const Sort& sort, const Input& input) {
  const int count = static_cast<int>(state.range(0));
  const std::vector<int> unsorted = input.make(count);
  std::vector<int> values(unsorted.size());
  // The loop variable only counts the iterations.
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    restore(values.data(), unsorted.data(), count);
    sort.sort(values.data(), count);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  if (!std::is_sorted(values.begin(), values.end()) && sort.name != std::string("copyInputOnly")) {
    state.SkipWithError("the result is not sorted");
  }
  state.SetComplexityN(count);
}

}  // namespace

int main(int argc, char** argv) {
  for (const Sort& sort : sorts) {
    for (const Input& input : inputs) {
      benchmark::RegisterBenchmark((std::string(sort.name) + "/" + input.name).c_str(), measure,
                                   sort, input)
          ->RangeMultiplier(4)
          ->Range(16, mergeCapacity)
          ->Complexity()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
