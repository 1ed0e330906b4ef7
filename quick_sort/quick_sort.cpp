#include "quick_sort.h"

#include <cstddef>
#include <utility>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__x86_64__)

constexpr int lanes = 4;

// Bit i is set when element from + i is greater than pivot, for the count elements from `from`
// (a multiple of four).
template <int count>
unsigned greaterMask(const int* array, std::ptrdiff_t from, __m128i pivots) {
  unsigned mask = 0;
  for (std::ptrdiff_t k = 0; k < count / lanes; ++k) {
    const __m128i elements =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(array + from + k * lanes));
    const __m128i greater = _mm_cmpgt_epi32(elements, pivots);
    mask |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(greater))) << (k * lanes);
  }
  return mask;
}

// Advances from by blocks of width elements that lie within high and hold nothing greater than
// the pivot. Returns true, with from at the first greater element, when a block holds one.
template <int width>
bool findGreater(const int* array, std::ptrdiff_t& from, std::ptrdiff_t high, __m128i pivots) {
  for (; from + width - 1 <= high; from += width) {
    const unsigned greater = greaterMask<width>(array, from, pivots);
    if (greater != 0) {
      from += __builtin_ctz(greater);
      return true;
    }
  }
  return false;
}

// Moves from back by blocks of width elements that lie within low and hold only elements greater
// than the pivot. Returns true, with from at the last element not greater, when a block holds one.
template <int width>
bool findNotGreater(const int* array, std::ptrdiff_t low, std::ptrdiff_t& from, __m128i pivots) {
  constexpr unsigned allElements = (1U << width) - 1;
  for (; from - (width - 1) >= low; from -= width) {
    const unsigned notGreater =
        ~greaterMask<width>(array, from - (width - 1), pivots) & allElements;
    if (notGreater != 0) {
      from -= (width - 1) - (31 - __builtin_clz(notGreater));
      return true;
    }
  }
  return false;
}

#endif

// The left scan: the first index from `from` up to high whose element is greater than pivot, or
// high + 1 when there is none. Nothing beyond high is read. Eight elements are tested at a time
// while eight remain, then four, then one at a time; each way the first greater one is found.
std::ptrdiff_t firstGreater(const int* array, std::ptrdiff_t from, std::ptrdiff_t high, int pivot) {
#if defined(__x86_64__)
  const __m128i pivots = _mm_set1_epi32(pivot);
  if (findGreater<2 * lanes>(array, from, high, pivots) ||
      findGreater<lanes>(array, from, high, pivots)) {
    return from;
  }
#endif
  while (from <= high && array[from] <= pivot) {
    ++from;
  }
  return from;
}

// The right scan: the last index from `from` down to low whose element is not greater than
// pivot. The pivot itself stands at low, so there is one, and nothing below low is read. Eight,
// then four elements are tested at a time while they remain, then one, as in the left scan.
std::ptrdiff_t lastNotGreater(const int* array, std::ptrdiff_t low, std::ptrdiff_t from,
                              int pivot) {
#if defined(__x86_64__)
  const __m128i pivots = _mm_set1_epi32(pivot);
  if (findNotGreater<2 * lanes>(array, low, from, pivots) ||
      findNotGreater<lanes>(array, low, from, pivots)) {
    return from;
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
