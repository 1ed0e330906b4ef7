#pragma once

// bubbleSort and its pass, bubbleUp; and bubbleSort's order of passes, bubbleSortWith.

// Sorts array[0..high] (inclusive) ascending, in place, with exactly high passes of bubbleUp;
// high is the index of the last element, not the count.
void bubbleSort(int* array, int high);

// One pass over array[low..high], from high down to low + 1, that swaps each pair whose later
// element is strictly less. On return array[low] holds the smallest of the range; equal elements
// keep their order. A range with low >= high is left alone.
void bubbleUp(int* array, int low, int high);

// bubbleSort's passes in their order, with the pass as a parameter: bubbleSort is this with
// bubbleUp, and whatever follows the sort's steps (the tests, the benchmarks, sort-steps and the
// race page's driver) takes its order from here with a pass of its own. A template, so that each
// caller's pass is called directly.
template <typename BubbleUp>
void bubbleSortWith(BubbleUp&& bubbleUp, int* array, int high) {
  // After pass k, array[0..k] holds the k + 1 smallest values in ascending order.
  for (int pass = 0; pass < high; ++pass) {
    bubbleUp(array, pass, high);
  }
}
