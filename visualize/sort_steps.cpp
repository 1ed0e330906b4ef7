#include "sort_steps.h"

#include "bubble_sort.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "step_counts.h"

namespace {

// Follows mergeSort's recursion: both halves, then their merge, which is one step.
void recordMerges(std::vector<int>& values, int low, int high, StepRecord& record) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  recordMerges(values, low, mid, record);
  recordMerges(values, mid + 1, high, record);
  record.comparisons += mergeComparisons(values.data(), low, mid, high);
  record.writes += mergeWrites(low, high);
  merge(values.data(), low, mid, mid + 1, high);
  record.rows.push_back(values);
}

// Follows quickSort's recursion: the split, which is one step, then the part left of the pivot
// and the part right of it.
void recordSplits(std::vector<int>& values, int low, int high, StepRecord& record) {
  if (low >= high) {
    return;
  }
  const long long swaps = splitSwaps(values.data(), low, high);
  record.swaps += swaps;
  record.writes += swapWrites(swaps);
  const int pivotIndex = split(values.data(), low, high);
  record.comparisons += splitComparisons(low, high, pivotIndex);
  record.rows.push_back(values);
  record.pivotIndices.push_back(pivotIndex);
  recordSplits(values, low, pivotIndex - 1, record);
  recordSplits(values, pivotIndex + 1, high, record);
}

int lastIndexOf(const std::vector<int>& values) {
  return static_cast<int>(values.size()) - 1;
}

}  // namespace

StepRecord recordBubbleSort(std::vector<int> values) {
  StepRecord record{{values}, {}};
  for (int pass = 0; pass < lastIndexOf(values); ++pass) {
    const long long swaps = passSwaps(values.data(), pass, lastIndexOf(values));
    record.swaps += swaps;
    record.writes += swapWrites(swaps);
    bubbleUp(values.data(), pass, lastIndexOf(values));
    record.comparisons += passComparisons(pass, lastIndexOf(values));
    record.rows.push_back(values);
  }
  return record;
}

StepRecord recordMergeSort(std::vector<int> values) {
  StepRecord record{{values}, {}};
  recordMerges(values, 0, lastIndexOf(values), record);
  return record;
}

StepRecord recordQuickSort(std::vector<int> values) {
  StepRecord record{{values}, {}};
  recordSplits(values, 0, lastIndexOf(values), record);
  return record;
}
