#include "quick_sort.h"

#include <cstddef>
#include <utility>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__x86_64__)

constexpr std::ptrdiff_t lanes = 4;

// Bit i is set when element i of array[from..from+3] is greater than each lane of pivots.
int greaterMask(const int* array, std::ptrdiff_t from, __m128i pivots) {
  const __m128i elements = _mm_loadu_si128(reinterpret_cast<const __m128i*>(array + from));
  return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(elements, pivots)));
}

#endif

// The left scan: the first index from `from` up to high whose element is greater than pivot, or
// high + 1 when there is none. Nothing beyond high is read. Four elements are tested at a time
// while four remain, then one at a time; either way the first greater element is found.
std::ptrdiff_t firstGreater(const int* array, std::ptrdiff_t from, std::ptrdiff_t high, int pivot) {
#if defined(__x86_64__)
  const __m128i pivots = _mm_set1_epi32(pivot);
  for (; from + lanes - 1 <= high; from += lanes) {
    const int greater = greaterMask(array, from, pivots);
    if (greater != 0) {
      return from + __builtin_ctz(static_cast<unsigned>(greater));
    }
  }
#endif
  while (from <= high && array[from] <= pivot) {
    ++from;
  }
  return from;
}

// The right scan: the last index from `from` down to low whose element is not greater than
// pivot. The pivot itself stands at low, so there is one, and nothing below low is read. Four
// elements are tested at a time while four remain, then one at a time, as in the left scan.
std::ptrdiff_t lastNotGreater(const int* array, std::ptrdiff_t low, std::ptrdiff_t from,
                              int pivot) {
#if defined(__x86_64__)
  const __m128i pivots = _mm_set1_epi32(pivot);
  constexpr unsigned allLanes = (1U << lanes) - 1;
  for (; from - (lanes - 1) >= low; from -= lanes) {
    const unsigned notGreater =
        ~static_cast<unsigned>(greaterMask(array, from - (lanes - 1), pivots)) & allLanes;
    if (notGreater != 0) {
      return from - (lanes - 1) + (31 - __builtin_clz(notGreater));
    }
  }
#endif
  while (array[from] > pivot) {
    --from;
  }
  return from;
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
  // Invariant: array[low+1..left] <= pivot and array[right..high] > pivot. The scans find the
  // same positions as the one-element-at-a-time scans, so the swaps and the result are theirs.
  const int pivot = array[low];
  std::ptrdiff_t left = low;
  std::ptrdiff_t right = std::ptrdiff_t{high} + 1;
  while (true) {
    left = firstGreater(array, left + 1, high, pivot);
    right = lastNotGreater(array, low, right - 1, pivot);
    if (left >= right) {
      break;
    }
    std::swap(array[left], array[right]);
  }
  std::swap(array[low], array[right]);
  return static_cast<int>(right);
}
