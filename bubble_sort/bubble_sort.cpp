#include "bubble_sort.h"

#include <cstddef>

void bubbleSort(int* array, int high) {
  // After pass k, array[0..k] holds the k + 1 smallest values in ascending order.
  for (int pass = 0; pass < high; ++pass) {
    bubbleUp(array, pass, high);
  }
}

void bubbleUp(int* array, int low, int high) {
  bubbleUpScalar(array, low, high);
}

void bubbleUpScalar(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  // The value the swaps would carry down is kept in smallest instead of being swapped along:
  // each step writes the larger of the pair behind it and carries the smaller on. The same
  // comparisons and the same array as swapping, but both choices are conditional moves, with no
  // branch on the data for the processor to mispredict.
  // Invariant: smallest is the least of array[j..high] as the pass found them.
  int smallest = array[high];
  for (std::ptrdiff_t j = high; j > low; --j) {
    const int previous = array[j - 1];
    const bool swaps = smallest < previous;
    array[j] = swaps ? previous : smallest;
    smallest = swaps ? smallest : previous;
  }
  array[low] = smallest;
}
