#include "bubble_sort.h"

#include <atomic>
#include <climits>

#include "bubble_up_forms.h"

namespace {

// The fastest form of bubbleUp that this processor runs. AVX-512 takes twice the positions of
// AVX2 at a time; AVX512-VBMI2 tells the processors on which that pays (Intel from Ice Lake on,
// AMD from Zen 4 on, where it takes 0.88-0.91 of the AVX2 pass's time) from the first AVX-512
// processors (Skylake-SP, Cascade Lake), on which it was found no faster than AVX2.
BubbleUpPass fastestBubbleUp() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vbmi2")) {
    return bubbleUpAvx512;
  }
  if (__builtin_cpu_supports("avx2")) {
    return bubbleUpAvx2;
  }
#elif defined(__aarch64__)
  return bubbleUpNeon;
#endif
  return bubbleUpScalar;
}

// Null until the first pass chooses. A plain atomic, not a local static, needs no lock.
std::atomic<BubbleUpPass> chosenPass{nullptr};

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

BubbleUpPass chosenBubbleUp() {
  BubbleUpPass pass = chosenPass.load(std::memory_order_relaxed);
  if (pass == nullptr) {
    pass = fastestBubbleUp();
    chosenPass.store(pass, std::memory_order_relaxed);
  }
  return pass;
}

void bubbleUpScalar(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  carryDown(array, low, high, INT_MAX);
}

// The value the swaps would carry down is kept in smallest instead of being swapped along: each
// step writes the larger of the pair behind it and carries the smaller on. The same comparisons
// and the same array as swapping, but both choices are conditional moves, with no branch on the
// data for the processor to mispredict. Invariant: smallest is the least of array[j..high] as the
// pass found them.
void carryDown(int* array, int low, std::ptrdiff_t top, int above) {
  int smallest = array[top] < above ? array[top] : above;
  for (std::ptrdiff_t j = top; j > low; --j) {
    const int previous = array[j - 1];
    const bool swaps = smallest < previous;
    array[j] = swaps ? previous : smallest;
    smallest = swaps ? smallest : previous;
  }
  array[low] = smallest;
}
