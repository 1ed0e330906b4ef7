#pragma once

// Sorts array[0..high] (inclusive) ascending, in place, with exactly high passes of bubbleUp;
// high is the index of the last element, not the count.
void bubbleSort(int* array, int high);

// One pass over array[low..high], from high down to low + 1, that swaps each pair whose later
// element is strictly less. On return array[low] holds the smallest of the range; equal elements
// keep their order. A range with low >= high is left alone.
void bubbleUp(int* array, int low, int high);
