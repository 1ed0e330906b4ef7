#pragma once

// What the textbook form of a step does, a comparison at a time. Each sort's textbook step
// (textbook_bubble_up.h, textbook_merge.h, textbook_split.h) is a struct that holds where the step
// stands, with
//   bool finished() const;
//   Comparison compareNext(int* array);  // one comparison, and the moves it calls for
// so that the race page's driver takes it a comparison at a time, and takeWhole takes it whole:
// as the tests' oracle, to which every form of the step is held, and as the counts of the steps
// that sort-steps and the page show.

// What one comparison did: the two positions of the array that it compared and the values it
// found there, the swaps and writes of elements that it made, the two positions it swapped (-1
// where none), what it decided, which of the step's compare lines made it, and whether that line's
// condition held. A swap is one
// exchange of two elements, also of an element with itself; a write is one store of an element into
// the array or into a scratch buffer: two for each swap. The outcome is 1 where the second element
// went first (a merge took from its right run) or a pair swapped, else 0.
struct Comparison {
  int first = -1;
  int second = -1;
  int swaps = 0;
  int writes = 0;
  int line = 0;
  int swappedFirst = -1;
  int swappedSecond = -1;
  int outcome = 0;
  int firstValue = 0;
  int secondValue = 0;
  bool holds = false;
};

// The comparisons, swaps and writes of one or more steps.
struct StepCounts {
  long long comparisons = 0;
  long long swaps = 0;
  long long writes = 0;

  void add(const Comparison& comparison) {
    ++comparisons;
    swaps += comparison.swaps;
    writes += comparison.writes;
  }

  StepCounts& operator+=(const StepCounts& other) {
    comparisons += other.comparisons;
    swaps += other.swaps;
    writes += other.writes;
    return *this;
  }

  friend StepCounts operator-(const StepCounts& after, const StepCounts& before) {
    return {after.comparisons - before.comparisons, after.swaps - before.swaps,
            after.writes - before.writes};
  }

  friend bool operator==(const StepCounts&, const StepCounts&) = default;
};

// Takes what is left of a textbook step, every comparison of it; returns their counts.
template <typename Step>
StepCounts takeWhole(Step& step, int* array) {
  StepCounts counts;
  while (!step.finished()) {
    counts.add(step.compareNext(array));
  }
  return counts;
}
