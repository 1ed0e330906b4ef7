#include "bubble_sort.h"

#include <atomic>
#include <climits>
#include <iterator>

#include "bubble_up_forms.h"

namespace {

// Null until the first pass chooses. A plain atomic, not a local static, needs no lock.
std::atomic<BubbleUpPass> chosenPass{nullptr};

// Makes the choice, on the first call: out of line, so that the calls after it stay small enough
// for the sort's recursion or loop around them to be inlined.
[[gnu::noinline]] BubbleUpPass chooseBubbleUp() {
  const BubbleUpPass pass = preferredBubbleUp(passFeaturesHere()).pass;
  chosenPass.store(pass, std::memory_order_relaxed);
  return pass;
}

}  // namespace

void bubbleSort(int* array, int high) {
  // After pass k, array[0..k] holds the k + 1 smallest values in ascending order.
  for (int pass = 0; pass < high; ++pass) {
    bubbleUp(array, pass, high);
  }
}

void bubbleUp(int* array, int low, int high) {
  chosenBubbleUp()(array, low, high);
}

const BubbleUpForm& preferredBubbleUp(unsigned has) {
  static_assert(bubbleUpForms[std::size(bubbleUpForms) - 1].needs == 0);
  for (const BubbleUpForm& form : bubbleUpForms) {
    if (runsWith(form, has) && (form.paysWith & ~has) == 0) {
      return form;
    }
  }
  return bubbleUpForms[std::size(bubbleUpForms) - 1];
}

unsigned passFeaturesHere() {
  unsigned has = 0;
#if defined(__x86_64__)
  __builtin_cpu_init();
  has |= __builtin_cpu_supports("avx2") ? PassFeature::avx2 : 0;
  has |= __builtin_cpu_supports("avx512f") ? PassFeature::avx512f : 0;
  has |= __builtin_cpu_supports("avx512vbmi2") ? PassFeature::avx512vbmi2 : 0;
#endif
  return has;
}

BubbleUpPass chosenBubbleUp() {
  const BubbleUpPass pass = chosenPass.load(std::memory_order_relaxed);
  return pass != nullptr ? pass : chooseBubbleUp();
}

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
