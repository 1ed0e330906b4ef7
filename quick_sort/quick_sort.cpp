#include "quick_sort.h"

#include <atomic>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>

#include "split_forms.h"

namespace {

// Null until the first split chooses. A plain atomic, not a local static, needs no lock.
std::atomic<SplitRoutine> chosenForm{nullptr};

// Makes the choice, on the first call: out of line, so that the calls after it stay small enough
// for the sort's recursion or loop around them to be inlined.
[[gnu::noinline]] SplitRoutine chooseSplit() {
  const SplitRoutine form = preferredSplit(splitFeaturesHere()).split;
  chosenForm.store(form, std::memory_order_relaxed);
  return form;
}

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

const SplitForm& preferredSplit(unsigned has) {
  static_assert(splitForms[std::size(splitForms) - 1].needs == 0);
  for (const SplitForm& form : splitForms) {
    if (runsWith(form, has)) {
      return form;
    }
  }
  return splitForms[std::size(splitForms) - 1];
}

unsigned splitFeaturesHere() {
  unsigned has = 0;
#if defined(__x86_64__)
  __builtin_cpu_init();
  has |= __builtin_cpu_supports("avx2") ? SplitFeature::avx2 : 0;
  has |= __builtin_cpu_supports("bmi") ? SplitFeature::bmi1 : 0;
  has |= __builtin_cpu_supports("bmi2") ? SplitFeature::bmi2 : 0;
#endif
  return has;
}

SplitRoutine chosenSplit() {
  const SplitRoutine form = chosenForm.load(std::memory_order_relaxed);
  return form != nullptr ? form : chooseSplit();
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
