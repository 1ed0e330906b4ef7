// The race page's WebAssembly module: the three sorts' steppers over one shared input, the
// numbers-file reader of bubble-sort, and the whole sorts for the page to time, behind a few
// exported functions. Sorts are numbered 0 (bubbleSort), 1 (mergeSort) and 2 (quickSort), and so
// are the race's steppers; the grid's are numbered from 3 (see steppers). A call with any other
// number does nothing and returns 0.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "bubble_sort.h"
#include "bubble_up_forms.h"
#include "merge_forms.h"
#include "merge_sort.h"
#include "numbers_file.h"
#include "quick_sort.h"
#include "race_driver.h"
#include "split_forms.h"

namespace {

// The race's three steppers, one per sort, then the grid's fifteen: stepper 3 + 3k + s takes sort
// s on the grid's input of kind k.
constexpr int gridKinds = 5;  // random, nearly sorted, reversed, few distinct, all equal
constexpr int stepperCount = 3 + 3 * gridKinds;
SortStepper steppers[stepperCount];
int gridInputs[gridKinds][raceCapacity];
int input[raceCapacity];
int inputCount = 1;

// A numbers file up to this size is read whole; the page reads no more of a larger one.
constexpr int textCapacity = 16 << 20;
char text[textCapacity];

constexpr RaceSort sortOf[] = {RaceSort::bubble, RaceSort::merge, RaceSort::quick};

SortStepper* stepperOf(int number) {
  return number >= 0 && number < stepperCount ? &steppers[number] : nullptr;
}

// What the page reads after every step: see raceState.
std::int32_t state[8];
// What the page reads of the counts: see raceCounts.
double counts[4];

// The sample that the page counts and times whole sorts on, apart from the race: the race's input
// or an input of a given kind and size; its stepper; and the copy of it that a timed sort sorts.
int sample[raceCapacity];
int sampleCount = 1;
SortStepper sampleStepper;
int timed[raceCapacity];

// Writes the stepper's counts where the page reads them.
const double* countsOf(const SortStepper& stepper) {
  counts[0] = static_cast<double>(stepper.steps);
  counts[1] = static_cast<double>(stepper.comparisons);
  counts[2] = static_cast<double>(stepper.swaps);
  counts[3] = static_cast<double>(stepper.writes);
  return counts;
}

}  // namespace

extern "C" {

[[clang::export_name("raceMakeInput")]] int raceMakeInput(int kind, int count, std::uint32_t seed) {
  if (kind < 0 || kind >= inputKindCount) {
    return 0;
  }
  inputCount =
      makeInput(static_cast<InputKind>(kind), std::clamp(count, 1, raceCapacity), seed, input);
  return inputCount;
}

[[clang::export_name("raceTextBuffer")]] char* raceTextBuffer() {
  return text;
}

[[clang::export_name("raceTextCapacity")]] int raceTextCapacity() {
  return textCapacity;
}

// Reads the first length bytes of the text buffer as bubble-sort reads numbers.txt, into all
// raceCapacity slots of the input; returns 0 where bubble-sort would say "Can't open file.".
[[clang::export_name("raceReadText")]] int raceReadText(int length) {
  inputCount = raceCapacity;
  if (length <= 0) {
    // An empty file holds no number: every slot gets the reader's 0. A memory stream cannot be
    // empty.
    std::fill(input, input + raceCapacity, 0);
    return 1;
  }
  std::FILE* file = fmemopen(text, static_cast<std::size_t>(std::min(length, textCapacity)), "r");
  const bool read = file != nullptr && readNumbers(file, input, raceCapacity);
  if (file != nullptr) {
    std::fclose(file);
  }
  return read ? 1 : 0;
}

[[clang::export_name("raceInput")]] const int* raceInput() {
  return input;
}

[[clang::export_name("raceInputCount")]] int raceInputCount() {
  return inputCount;
}

// Starts all three sorts on the input.
[[clang::export_name("raceStart")]] void raceStart() {
  for (int sort = 0; sort < 3; ++sort) {
    startSort(steppers[sort], sortOf[sort], input, inputCount);
  }
}

// Starts the grid: each of its five kinds of input made at the size and seed, and the three sorts
// on each. Returns the size.
[[clang::export_name("raceStartGrid")]] int raceStartGrid(int count, std::uint32_t seed) {
  int made = 1;
  for (int kind = 0; kind < gridKinds; ++kind) {
    made = makeInput(static_cast<InputKind>(kind), std::clamp(count, 1, raceCapacity), seed,
                     gridInputs[kind]);
    for (int sort = 0; sort < 3; ++sort) {
      startSort(steppers[3 + 3 * kind + sort], sortOf[sort], gridInputs[kind], made);
    }
  }
  return made;
}

[[clang::export_name("raceStep")]] int raceStep(int sort) {
  SortStepper* stepper = stepperOf(sort);
  return stepper != nullptr && takeStep(*stepper) ? 1 : 0;
}

[[clang::export_name("raceComparison")]] int raceComparison(int sort) {
  SortStepper* stepper = stepperOf(sort);
  return stepper != nullptr && takeComparison(*stepper) ? 1 : 0;
}

// Starts the sort again and takes it to where it had taken steps whole steps and then
// comparisons comparisons in all, the last ones one at a time. Where it had got there by a
// comparison (byComparison is 1), the step that comparison ended or is part of is taken by
// comparisons too, so that the two it compared are marked again, as they were.
[[clang::export_name("raceReplay")]] void raceReplay(int sort, double steps, double comparisons,
                                                     int byComparison) {
  SortStepper* stepper = stepperOf(sort);
  if (stepper == nullptr || sort >= 3) {
    return;
  }
  startSort(*stepper, sortOf[sort], input, inputCount);
  const double wholeSteps = byComparison == 1 && steps > 0 ? steps - 1 : steps;
  while (static_cast<double>(stepper->steps) < wholeSteps && takeStep(*stepper)) {
  }
  while (static_cast<double>(stepper->comparisons) < comparisons && takeComparison(*stepper)) {
  }
}

// The sort's counts so far: its steps, comparisons, swaps and writes, as doubles, which hold
// every count up to 2^53 exactly.
[[clang::export_name("raceCounts")]] const double* raceCounts(int sort) {
  const SortStepper* stepper = stepperOf(sort);
  return stepper != nullptr ? countsOf(*stepper) : nullptr;
}

[[clang::export_name("raceView")]] const int* raceView(int sort) {
  const SortStepper* stepper = stepperOf(sort);
  return stepper != nullptr ? stepper->view : nullptr;
}

[[clang::export_name("racePlaced")]] const unsigned char* racePlaced(int sort) {
  const SortStepper* stepper = stepperOf(sort);
  return stepper != nullptr ? stepper->placed : nullptr;
}

// Eight numbers about the sort's last step or comparison: the touched range's low and high, the
// split's pivot index, the two compared positions of the view (each -1 where there is none),
// whether a step is part taken by comparisons, whether the sort is finished, and whether the
// last comparison was the right scan's.
[[clang::export_name("raceState")]] const std::int32_t* raceState(int sort) {
  SortStepper* stepper = stepperOf(sort);
  if (stepper == nullptr) {
    return nullptr;
  }
  state[0] = stepper->touchedLow;
  state[1] = stepper->touchedHigh;
  state[2] = stepper->pivotIndex;
  state[3] = stepper->comparedFirst;
  state[4] = stepper->comparedSecond;
  state[5] = stepper->fine.active ? 1 : 0;
  state[6] = isFinished(*stepper) ? 1 : 0;
  state[7] = stepper->fine.rightScanCompared ? 1 : 0;
  return state;
}

// Makes the sample an input of the kind and size, as raceMakeInput makes the race's; returns its
// size, or 0 for a kind that is not one.
[[clang::export_name("raceMakeSample")]] int raceMakeSample(int kind, int count,
                                                            std::uint32_t seed) {
  if (kind < 0 || kind >= inputKindCount) {
    return 0;
  }
  sampleCount =
      makeInput(static_cast<InputKind>(kind), std::clamp(count, 1, raceCapacity), seed, sample);
  return sampleCount;
}

// Makes the sample the race's input; returns its size.
[[clang::export_name("raceSampleTheInput")]] int raceSampleTheInput() {
  std::copy(input, input + inputCount, sample);
  sampleCount = inputCount;
  return sampleCount;
}

// The counts of the whole sort of the sample, stepped to its end: see raceCounts.
[[clang::export_name("raceSampleCounts")]] const double* raceSampleCounts(int sort) {
  if (sort < 0 || sort >= 3) {
    return nullptr;
  }
  startSort(sampleStepper, sortOf[sort], sample, sampleCount);
  while (takeStep(sampleStepper)) {
  }
  return countsOf(sampleStepper);
}

// Copies the sample into place and sorts it with the sort's whole routine, as the programs call
// it, repetitions times, for the page to time; sort 3 only copies, the part of each time that is
// not the sort. Returns 1 where the last copy ended sorted (and for sort 3), else 0.
[[clang::export_name("raceSortSample")]] int raceSortSample(int sort, int repetitions) {
  if (sort < 0 || sort > 3) {
    return 0;
  }
  for (int repetition = 0; repetition < repetitions; ++repetition) {
    std::copy(sample, sample + sampleCount, timed);
    if (sort == 0) {
      bubbleSort(timed, sampleCount - 1);
    } else if (sort == 1) {
      mergeSort(timed, 0, sampleCount - 1);
    } else if (sort == 2) {
      quickSort(timed, 0, sampleCount - 1);
    }
  }
  return sort == 3 || std::is_sorted(timed, timed + sampleCount) ? 1 : 0;
}

// The name of the form of its step that the sort's dispatcher takes in this module.
[[clang::export_name("raceFormName")]] const char* raceFormName(int sort) {
  switch (sort) {
    case 0:
      return preferredForm(bubbleUpForms, featuresHere()).name;
    case 1:
      return preferredForm(mergeForms, featuresHere()).name;
    case 2:
      return preferredForm(splitForms, featuresHere()).name;
    default:
      return "";
  }
}

}  // extern "C"
