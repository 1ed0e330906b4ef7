#pragma once

#include <vector>

// The array after every step of one sort: rows[0] is the input and rows[k] the array after step
// k. For quick sort, pivotIndices[k - 1] is where the pivot of step k's split ended.
// comparisons, swaps and writes count those of the textbook steps on the way (step_counts.h).
struct StepRecord {
  std::vector<std::vector<int>> rows;
  std::vector<int> pivotIndices;
  long long comparisons = 0;
  long long swaps = 0;
  long long writes = 0;
};

// Each records its sort of values (at most 10000) step by step, calling the sort library's own
// step routine: bubbleUp for each pass of bubbleSort, merge for each merge of mergeSort and split
// for each split of quickSort, in the order the sort takes them.
StepRecord recordBubbleSort(std::vector<int> values);
StepRecord recordMergeSort(std::vector<int> values);
StepRecord recordQuickSort(std::vector<int> values);
