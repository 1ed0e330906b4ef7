#pragma once

// Steps a sort of the race one whole step at a time (a pass, a merge or a split), in the order of
// the sort's own recursion, calling the sort library's own step; or a fine step at a time, one
// comparison of the step's textbook form, which ends in the same array. Every count is the
// textbook step's own: a whole step is also taken by its textbook form, on a copy, which counts it.
#include <cstddef>

#include "race_catalogue.h"
#include "race_inputs.h"
#include "textbook_steps.h"

struct SortStepper {
  const RaceSort* sort = nullptr;
  int count = 0;
  int array[raceCapacity];
  // What the page shows: the array, or during a merge taken by fine steps what has been merged so
  // far followed by what is left of each run.
  int view[raceCapacity];
  // 1 where a step has put an element in its final place, as a split does its pivot.
  unsigned char placed[raceCapacity];
  // The sort's steps in its order, found at the start, and how many there are.
  StepRange order[raceCapacity];
  int stepCount = 0;
  // The steps taken, and the textbook steps' counts so far.
  long long steps = 0;
  StepCounts counts;
  // The range the last step or fine step touched and the position the last step put in its final
  // place (else -1); the last fine step's comparison, which a whole step leaves without its
  // positions (first, second, swappedFirst and swappedSecond -1, outcome 0); and the counts of the
  // last step or fine step.
  int touchedLow = -1;
  int touchedHigh = -1;
  int placedIndex = -1;
  Comparison compared;
  StepCounts lastCounts;
  // Whether a step is part taken by fine steps, and where its textbook step stands.
  bool fineUnderWay = false;
  alignas(std::max_align_t) unsigned char fine[fineStepRoom];
  // The scratch buffer of a merge taken by fine steps, and the copy a whole step is counted on.
  int scratch[raceCapacity];
};

// Starts stepper over values[0..count-1] (count in 1..raceCapacity) with the sort.
void startSort(SortStepper& stepper, const RaceSort& sort, const int* values, int count);

// Takes the next whole step, finishing one begun by fine steps; returns false, and changes
// nothing, when the array is sorted already.
bool takeStep(SortStepper& stepper);

// Takes the next fine step, one comparison of the textbook step with the moves it calls for;
// returns false when the array is sorted already.
bool takeFineStep(SortStepper& stepper);

// Whether no step is left.
bool isFinished(const SortStepper& stepper);

// Writes the values of the textbook step's variables into values (mostVariables of room) and
// returns how many there are, where the last step was a fine step; else returns 0.
int variablesOf(const SortStepper& stepper, int* values);
