#pragma once

// quickSort and its step, split; and quickSort's order of splits, quickSortWith.

// Sorts array[low..high] (inclusive) ascending, in place; a range with low >= high is left alone.
void quickSort(int* array, int low, int high);

// Partitions array[low..high], low < high, around the pivot array[low] and returns the index p at
// which the pivot ends: afterwards array[low..p-1] <= pivot == array[p] < array[p+1..high].
// Nothing outside low..high is read or written.
int split(int* array, int low, int high);

// quickSort's recursion, with the split as a parameter: quickSort is this with split, and
// whatever follows the sort's steps (the tests, the benchmarks, sort-steps and the race page's
// driver) takes its order from here with a split of its own. A template, so that each caller's
// split is called directly.
template <typename Split>
void quickSortWith(Split&& split, int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int pivotIndex = split(array, low, high);
  quickSortWith(split, array, low, pivotIndex - 1);
  quickSortWith(split, array, pivotIndex + 1, high);
}
