#include "sort_steps.h"

#include <algorithm>

#include "bubble_sort.h"
#include "merge_sort.h"
#include "quick_sort.h"

namespace {

// The comparisons the textbook merge makes on the sorted runs values[low..mid] and
// values[mid+1..high]: one a step until a run is used up. The left run is used up first when its
// last element is less than the right run's; the right run's elements greater than it are then
// left over. Otherwise the right run's last goes out before every left element not less than it.
long long mergeComparisons(const std::vector<int>& values, int low, int mid, int high) {
  const auto begin = values.begin();
  const int leftLast = values[static_cast<std::size_t>(mid)];
  const int rightLast = values[static_cast<std::size_t>(high)];
  const auto leftOver = leftLast < rightLast
                            ? std::count_if(begin + mid + 1, begin + high + 1,
                                            [leftLast](int v) { return v > leftLast; })
                            : std::count_if(begin + low, begin + mid + 1,
                                            [rightLast](int v) { return v >= rightLast; });
  return high - low + 1 - leftOver;
}

// The comparisons the two textbook scans make on values[low..high] in a split whose pivot ended
// at last. Each scan compares each position it passes once: the right scan every position from
// high down to last, where it stops; the left scan every position from low + 1 up to the first
// greater element after last, at last + 1, or, where last is high, up to high, the bound ending it.
long long splitComparisons(int low, int high, int last) {
  return (std::min(last + 1, high) - low) + (high - last + 1);
}

// Follows mergeSort's recursion: both halves, then their merge, which is one step.
void recordMerges(std::vector<int>& values, int low, int high, StepRecord& record) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  recordMerges(values, low, mid, record);
  recordMerges(values, mid + 1, high, record);
  record.comparisons += mergeComparisons(values, low, mid, high);
  merge(values.data(), low, mid, mid + 1, high);
  record.rows.push_back(values);
}

// Follows quickSort's recursion: the split, which is one step, then the part left of the pivot
// and the part right of it.
void recordSplits(std::vector<int>& values, int low, int high, StepRecord& record) {
  if (low >= high) {
    return;
  }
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
    bubbleUp(values.data(), pass, lastIndexOf(values));
    record.comparisons += lastIndexOf(values) - pass;  // one for each pair of the pass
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
