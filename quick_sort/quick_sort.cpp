#include "quick_sort.h"

#include <atomic>
#include <cassert>
#include <cstddef>
#include <utility>

#include "split_forms.h"

namespace {

// The fastest form of split that this processor runs: blocks compared eight at a time where it
// has AVX2 and BMI2, four at a time on any other x86-64 processor and on 64-bit ARM, one element
// at a time elsewhere.
SplitRoutine fastestSplit() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  // Every processor with BMI2 also has LZCNT, which not every compiler can ask about.
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
      __builtin_cpu_supports("bmi2")) {
    return splitAvx2;
  }
  return splitSse2;
#elif defined(__aarch64__)
  return splitNeon;
#else
  return splitScalar;
#endif
}

// Null until the first split chooses. A plain atomic, not a local static, needs no lock.
std::atomic<SplitRoutine> chosenForm{nullptr};

}  // namespace

void quickSort(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int pivotIndex = split(array, low, high);
  quickSort(array, low, pivotIndex - 1);
  quickSort(array, pivotIndex + 1, high);
}

int split(int* array, int low, int high) {
  assert(low < high);
  return chosenSplit()(array, low, high);
}

SplitRoutine chosenSplit() {
  SplitRoutine form = chosenForm.load(std::memory_order_relaxed);
  if (form == nullptr) {
    form = fastestSplit();
    chosenForm.store(form, std::memory_order_relaxed);
  }
  return form;
}

int splitScalar(int* array, int low, int high) {
  // Invariant: array[low+1..left] <= pivot and array[right..high] > pivot. The cursors are wider
  // than int, so that high + 1 does not overflow where high is INT_MAX.
  const int pivot = array[low];
  std::ptrdiff_t left = low;
  std::ptrdiff_t right = static_cast<std::ptrdiff_t>(high) + 1;
  while (true) {
    do {
      ++left;
    } while (left <= high && array[left] <= pivot);
    do {
      --right;
    } while (array[right] > pivot);
    if (left >= right) {
      break;
    }
    std::swap(array[left], array[right]);
  }
  std::swap(array[low], array[right]);
  return static_cast<int>(right);
}
