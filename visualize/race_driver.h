#pragma once

// Steps the three sorts one pass, merge or split at a time, in the order the sorts take them,
// calling the sort libraries' own bubbleUp, merge and split; or one comparison at a time, by the
// textbook form of the same step, which ends in the same array. The recursion is kept on an
// explicit stack, so a sort of raceCapacity elements is stepped without recording its rows.
#include "race_inputs.h"

enum class RaceSort { bubble, merge, quick };

// One range of the recursion still to take: its stage says how far mergeSort has got with it.
struct RangeFrame {
  int low;
  int high;
  int stage;  // merge: 0 before the left half, 1 before the right half, 2 before the merge
};

// The textbook step taken one comparison at a time: the pass's position j; the merge's cursors,
// putting out into scratch; the scans' indices and which scan is next.
struct FineStep {
  bool active = false;
  int low = 0;
  int mid = 0;
  int high = 0;
  int j = 0;
  int left = 0;
  int right = 0;
  int out = 0;
  bool rightScanNext = false;
  bool rightScanCompared = false;  // whether the last comparison was the right scan's
};

struct SortStepper {
  RaceSort sort = RaceSort::bubble;
  int count = 0;
  int array[raceCapacity];
  // What the page shows: the array, or during a merge taken by comparisons what has been merged so
  // far followed by what is left of each run.
  int view[raceCapacity];
  // 1 where a split's pivot has come to its final place.
  unsigned char placed[raceCapacity];
  RangeFrame stack[raceCapacity + 1];
  int depth = 0;
  int pass = 0;
  long long steps = 0;
  // Those of the textbook steps so far, as step_counts.h counts them.
  long long comparisons = 0;
  long long swaps = 0;
  long long writes = 0;
  // The range the last step or comparison touched, split's pivot index after it (else -1), and
  // the two positions of the view the last comparison compared (else -1).
  int touchedLow = -1;
  int touchedHigh = -1;
  int pivotIndex = -1;
  int comparedFirst = -1;
  int comparedSecond = -1;
  FineStep fine;
  int scratch[raceCapacity];
};

// Starts stepper over values[0..count-1] (count in 1..raceCapacity) with the given sort.
void startSort(SortStepper& stepper, RaceSort sort, const int* values, int count);

// Takes the next whole step, finishing one begun comparison by comparison; returns false, and
// changes nothing, when the array is sorted already.
bool takeStep(SortStepper& stepper);

// Takes the next comparison of the textbook step, with the swap or move it causes; returns false
// when the array is sorted already.
bool takeComparison(SortStepper& stepper);

// Whether no step is left; walks the recursion on to the next step, if there is one.
bool isFinished(SortStepper& stepper);
