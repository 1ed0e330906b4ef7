// The portable form of bubbleUp, and the end of a pass that every form shares.
#include <climits>
#include <cstddef>

#include "bubble_up_forms.h"

void bubbleUpScalar(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  carryDown(array, low, high, INT_MAX);
}

// The value the swaps would carry down is kept in smallest instead of being swapped along: each
// position takes the larger of smallest and the element below it, and smallest carries the smaller
// on, so the array is the one the swaps leave. Two positions a step: the least of the pair below
// is found apart from smallest, so that the chain that each step waits on, from smallest to the
// next, is one minimum for two positions. Every choice is a conditional move, with no branch on
// the data for the processor to mispredict. Invariant: smallest is the least of array[j..high] as
// the pass found them.
void carryDown(int* array, int low, std::ptrdiff_t top, int above) {
  int smallest = array[top] < above ? array[top] : above;
  std::ptrdiff_t j = top;
  for (; j - 2 >= low; j -= 2) {
    const int previous = array[j - 1];
    const int beforeThat = array[j - 2];
    const int pairLeast = beforeThat < previous ? beforeThat : previous;
    const bool swaps = smallest < previous;
    array[j] = swaps ? previous : smallest;
    const int carried = swaps ? smallest : previous;
    array[j - 1] = carried < beforeThat ? beforeThat : carried;
    smallest = smallest < pairLeast ? smallest : pairLeast;
  }
  if (j > low) {
    const int previous = array[j - 1];
    const bool swaps = smallest < previous;
    array[j] = swaps ? previous : smallest;
    smallest = swaps ? smallest : previous;
  }
  array[low] = smallest;
}
