// Each form of each step alone that this processor runs, per unit of its work, in nanoseconds and
// in cycles of this processor's clock, which a chain of dependent additions measures in the same
// run, before the steps and again just before each case: the pass per sixteen positions walked (the
// passes of a whole bubbleSort of 10000 random int32 values, with the array starting at each offset
// of 0 to 15 ints from a 64-byte boundary, the cache line of the processors measured, so that each
// form's loads and stores fall across cache lines in every way they can), the merge per element
// merged (the
// merges of a whole mergeSort of 10000 random int32 values, and one merge of two sorted runs of
// 5000), the split per element partitioned (the splits of a whole quickSort of 10000 random int32
// values, and of 10000 random values from 1 to 99, and one split of 10000 values, as below). Each
// iteration restores its input first, in the timed loop; copyInputOnly times that copy alone, in
// the same units as the steps it is part of. Beside them, the chains of dependent instructions that
// some of the steps' loops carry from one iteration to the next (carried_chains.h), each alone, per
// unit of the chain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bubble_up_forms.h"
#include "carried_chains.h"
#include "merge_forms.h"
#include "number_count.h"
#include "race_inputs.h"
#include "run_registered.h"
#include "sorts_with_form.h"
#include "split_forms.h"
#include "textbook_split.h"

namespace {

constexpr int elementCount = numberCount;

alignas(64) int randomInt32[elementCount];
alignas(64) int random1to99[elementCount];
alignas(64) int twoSortedRuns[elementCount];
// The random int32 values with their median first, in their order and split around it.
alignas(64) int medianFirstRandom[elementCount];
alignas(64) int medianFirstSplit[elementCount];
constexpr int largestOffset = 15;
alignas(64) int buffer[elementCount + largestOffset];

// Cycles per second: each addition of the chain waits for the one before, one cycle each on every
// processor this project runs on; the loop's own counting runs beside the chain. The fastest of a
// few runs, so that a slow moment of a shared machine passes over.
double measureClock(int runs) {
  constexpr int additions = 1 << 22;
  double fastest = 1e9;
  std::uint64_t chained = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
#pragma GCC unroll 8
    for (int addition = 0; addition < additions; ++addition) {
      ++chained;
      asm volatile("" : "+r"(chained));  // NOLINT(hicpp-no-assembler): keeps each addition apart
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fastest = std::min(fastest, taken.count());
  }
  benchmark::DoNotOptimize(chained);
  return additions / fastest;
}

// Runs work each iteration and reports the time of each of the units of work an iteration does,
// in nanoseconds and in cycles of the clock as it runs just before the case, which a busy machine
// may slow.
template <typename Work>
void timePerUnit(benchmark::State& state, double units, const Work& work) {
  const double clockHz = measureClock(3);
  const auto start = std::chrono::steady_clock::now();
  // The loop variable only counts the iterations.
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    work();
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  const double secondsPerUnit = taken.count() / (units * static_cast<double>(state.iterations()));
  state.counters["ns"] = secondsPerUnit * 1e9;
  state.counters["cycles"] = secondsPerUnit * clockHz;
  state.counters["ghz"] = clockHz / 1e9;
}

// Runs sort on a fresh copy of input each iteration, offset ints from a 64-byte boundary, checks
// that it sorted, where it sorts, and reports the time of each of its units of work.
void timeSorting(benchmark::State& state, const int* input, double units,
                 const std::function<void(int*)>& sort, bool sorts = true, int offset = 0) {
  int* const array = buffer + offset;
  timePerUnit(state, units, [&] {
    std::copy(input, input + elementCount, array);
    sort(array);
    benchmark::DoNotOptimize(array);
    benchmark::ClobberMemory();
  });
  if (sorts && !std::is_sorted(array, array + elementCount)) {
    state.SkipWithError("the result is not sorted");
  }
}

// Runs a chain of dependent instructions, a million units of it each iteration, and reports the
// time of each unit.
void timeChain(benchmark::State& state, const CarriedChain& chain) {
  constexpr long units = 1L << 20;
  timePerUnit(state, static_cast<double>(units), [&] { chain.run(units); });
}

// The elements of every merge that mergeSort makes on count elements.
double elementsMerged(int count) {
  double elements = 0;
  mergeSortWith([&](int*, int low, int, int, int high) { elements += high - low + 1; }, nullptr, 0,
                count - 1);
  return elements;
}

// The elements that the splits partition, and the swaps that their textbook steps make.
struct SplitWork {
  double elements = 0;
  double swaps = 0;
};

// The work of every split that quickSort makes on the input, taken by the textbook split.
SplitWork quickSortWorkOn(const int* input) {
  std::vector<int> values(input, input + elementCount);
  SplitWork work;
  quickSortWith(
      [&](int* array, int low, int high) {
        StepCounts counts;
        const int pivotIndex = textbookSplit(array, low, high, &counts);
        work.elements += high - low + 1;
        work.swaps += static_cast<double>(counts.swaps);
        return pivotIndex;
      },
      values.data(), 0, elementCount - 1);
  return work;
}

SplitWork oneSplitWorkOn(const int* input) {
  std::vector<int> values(input, input + elementCount);
  StepCounts counts;
  textbookSplit(values.data(), 0, elementCount - 1, &counts);
  return {elementCount, static_cast<double>(counts.swaps)};
}

void registerPasses() {
  constexpr double per16 = elementCount * (elementCount - 1.0) / 2 / 16;
  const unsigned has = featuresHere();
  for (const Form<BubbleUpPass>& form : bubbleUpForms) {
    if (runsWith(form, has)) {
      const BubbleUpPass pass = form.routine;
      benchmark::RegisterBenchmark(
          (std::string("bubbleUp/") + form.name + "/per16Positions").c_str(),
          [pass](benchmark::State& state) {
            timeSorting(
                state, randomInt32, per16,
                [pass](int* array) { bubbleSortWith(pass, array, elementCount - 1); }, true,
                static_cast<int>(state.range(0)));
          })
          ->DenseRange(0, largestOffset)
          ->ArgName("offset")
          ->Unit(benchmark::kMillisecond);
    }
  }
}

void registerMerges() {
  const double sortElements = elementsMerged(elementCount);
  const unsigned has = featuresHere();
  for (const Form<MergeRoutine>& form : mergeForms) {
    if (runsWith(form, has)) {
      const MergeRoutine step = form.routine;
      benchmark::RegisterBenchmark(
          (std::string("merge/") + form.name + "/mergeSortOf10000PerElement").c_str(),
          [step, sortElements](benchmark::State& state) {
            timeSorting(state, randomInt32, sortElements, [step](int* array) {
              mergeSortWithForm(step, array, 0, elementCount - 1);
            });
          })
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(
          (std::string("merge/") + form.name + "/twoRunsOf5000PerElement").c_str(),
          [step](benchmark::State& state) {
            timeSorting(state, twoSortedRuns, elementCount, [step](int* array) {
              step(array, 0, elementCount / 2 - 1, elementCount / 2, elementCount - 1);
            });
          })
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

// Each split case also reports the textbook swaps per element partitioned: the one split of
// 10000 elements around their median, in random order and already split, makes the same
// comparisons with about a quarter of a swap per element and with none, so the difference
// between the two is the cost of the swaps.
void registerSplits() {
  const unsigned has = featuresHere();
  const struct {
    const char* name;
    const int* input;
    bool wholeSort;
  } inputs[] = {{"quickSortOf10000int32", randomInt32, true},
                {"quickSortOf100001to99", random1to99, true},
                {"oneSplitOf10000Random", medianFirstRandom, false},
                {"oneSplitOf10000AlreadySplit", medianFirstSplit, false}};
  for (const auto& input : inputs) {
    const int* values = input.input;
    const bool wholeSort = input.wholeSort;
    const SplitWork work = wholeSort ? quickSortWorkOn(values) : oneSplitWorkOn(values);
    for (const Form<SplitRoutine>& form : splitForms) {
      if (runsWith(form, has)) {
        const SplitRoutine step = form.routine;
        benchmark::RegisterBenchmark(
            (std::string("split/") + form.name + "/" + input.name + "PerElement").c_str(),
            [step, values, wholeSort, work](benchmark::State& state) {
              timeSorting(
                  state, values, work.elements,
                  [step, wholeSort](int* array) {
                    if (wholeSort) {
                      quickSortWith(step, array, 0, elementCount - 1);
                    } else {
                      step(array, 0, elementCount - 1);
                    }
                  },
                  wholeSort);
              state.counters["swaps"] = work.swaps / work.elements;
            })
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
}

void registerChains() {
  for (const CarriedChain& chain : carriedChains()) {
    if (chain.runsHere) {
      benchmark::RegisterBenchmark((std::string("chain/") + chain.name + "/" + chain.unit).c_str(),
                                   [chain](benchmark::State& state) { timeChain(state, chain); })
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

// The copy that every iteration above makes, per element copied.
void copyInputOnly(benchmark::State& state) {
  timeSorting(
      state, randomInt32, elementCount, [](int*) {}, false);
}

void makeInputs() {
  InputGenerator generator(1);
  std::generate(std::begin(randomInt32), std::end(randomInt32),
                [&] { return generator.between(INT_MIN, INT_MAX); });
  std::generate(std::begin(random1to99), std::end(random1to99),
                [&] { return generator.between(1, 99); });
  std::copy(std::begin(randomInt32), std::end(randomInt32), std::begin(twoSortedRuns));
  std::sort(twoSortedRuns, twoSortedRuns + elementCount / 2);
  std::sort(twoSortedRuns + elementCount / 2, twoSortedRuns + elementCount);
  std::copy(std::begin(randomInt32), std::end(randomInt32), std::begin(medianFirstRandom));
  std::nth_element(medianFirstRandom, medianFirstRandom + elementCount / 2,
                   medianFirstRandom + elementCount);
  std::swap(medianFirstRandom[0], medianFirstRandom[elementCount / 2]);
  shuffle(medianFirstRandom + 1, elementCount - 1, generator);
  const int median = medianFirstRandom[0];
  std::copy(std::begin(medianFirstRandom), std::end(medianFirstRandom),
            std::begin(medianFirstSplit));
  std::partition(medianFirstSplit + 1, medianFirstSplit + elementCount,
                 [median](int value) { return value <= median; });
}

}  // namespace

int main(int argc, char** argv) {
  makeInputs();
  benchmark::AddCustomContext("clock_ghz", std::to_string(measureClock(9) / 1e9));
  registerPasses();
  registerMerges();
  registerSplits();
  registerChains();
  benchmark::RegisterBenchmark("copyInputOnly/perElement", copyInputOnly)
      ->Unit(benchmark::kMicrosecond);
  return runRegisteredBenchmarks(argc, argv);
}
