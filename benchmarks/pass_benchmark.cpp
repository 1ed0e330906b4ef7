// The bubble pass alone: each form of bubbleUp that this processor runs, through a whole
// bubbleSort of 10000 random int32 values, with the array starting at each offset of 0 to 15 ints
// from a 64-byte boundary, the cache line of the processors measured. A form's blocks then lie
// differently across cache lines at each offset. The counter per16 is the time for every sixteen
// positions that the passes walk: times the clock rate, the cycles each 16-lane block takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <random>
#include <string>

#include "bubble_up_forms.h"
#include "run_registered.h"
#include "sorts_with_form.h"

namespace {

constexpr int elementCount = 10000;
constexpr int largestOffset = 15;

alignas(64) int unsorted[elementCount];
alignas(64) int buffer[elementCount + largestOffset];

void passEveryPosition(benchmark::State& state, BubbleUpPass pass) {
  int* const array = buffer + state.range(0);
  // The loop variable only counts the iterations.
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    std::copy(unsorted, unsorted + elementCount, array);
    bubbleSortWith(pass, array, elementCount - 1);
    benchmark::DoNotOptimize(array);
    benchmark::ClobberMemory();
  }
  if (!std::is_sorted(array, array + elementCount)) {
    state.SkipWithError("the result is not sorted");
  }
  constexpr double positionsPerSort = elementCount * (elementCount - 1.0) / 2;
  state.counters["per16"] =
      benchmark::Counter(positionsPerSort / 16, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  std::mt19937 generator(1);
  std::uniform_int_distribution<int> anyInt(INT_MIN, INT_MAX);
  std::generate(std::begin(unsorted), std::end(unsorted), [&] { return anyInt(generator); });
  const unsigned has = featuresHere();
  for (const Form<BubbleUpPass>& form : bubbleUpForms) {
    if (runsWith(form, has)) {
      benchmark::RegisterBenchmark((std::string("bubbleUp") + form.name).c_str(), passEveryPosition,
                                   form.routine)
          ->DenseRange(0, largestOffset)
          ->ArgName("offset")
          ->Unit(benchmark::kMillisecond);
    }
  }
  return runRegisteredBenchmarks(argc, argv);
}
