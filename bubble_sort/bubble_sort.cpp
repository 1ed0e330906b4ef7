#include "bubble_sort.h"

#include <algorithm>

void bubbleSort(int* array, int high) {
  // After pass k, array[0..k] holds the k + 1 smallest values in ascending order.
  for (int pass = 0; pass < high; ++pass) {
    bubbleUp(array, pass, high);
  }
}

void bubbleUp(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  // The value that the swapping pass would carry down is kept in smallest rather than swapped
  // along: at each step the larger of the pair is written behind it and the smaller carried on.
  // Same comparisons, same array, and no branch that depends on the data.
  // Invariant: smallest is the least of array[j..high] as the pass found them.
  int smallest = array[high];
  for (int j = high; j > low; --j) {
    const int previous = array[j - 1];
    array[j] = std::max(previous, smallest);
    smallest = std::min(previous, smallest);
  }
  array[low] = smallest;
}
