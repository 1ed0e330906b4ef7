#include "bubble_sort.h"

#include <climits>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Finishes a pass from position top down to low + 1, with above the least of the elements above
// top as the pass found them (INT_MAX when there are none). The value the swaps would carry down
// is kept in smallest instead of being swapped along: each step writes the larger of the pair
// behind it and carries the smaller on. The same comparisons and the same array as swapping, but
// both choices are conditional moves, with no branch on the data for the processor to mispredict.
// Invariant: smallest is the least of array[j..high] as the pass found them.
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

#if defined(__x86_64__)

constexpr std::ptrdiff_t blockSize = 8;
// Blocks taken per step: four keep the processor busy with independent work while the carried
// minimum passes from one block to the next.
constexpr int blocksPerStep = 4;

__attribute__((target("avx2"))) __m256i load(const int* elements) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(elements));
}

__attribute__((target("avx2"))) void store(int* elements, __m256i values) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(elements), values);
}

// Each lane i of the result holds the least of lanes i..7 of block.
__attribute__((target("avx2"))) __m256i suffixMinimum(__m256i block) {
  const __m256i fromOneAbove = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 7);
  const __m256i fromTwoAbove = _mm256_setr_epi32(2, 3, 4, 5, 6, 7, 7, 7);
  const __m256i fromFourAbove = _mm256_setr_epi32(4, 5, 6, 7, 7, 7, 7, 7);
  block = _mm256_min_epi32(block, _mm256_permutevar8x32_epi32(block, fromOneAbove));
  block = _mm256_min_epi32(block, _mm256_permutevar8x32_epi32(block, fromTwoAbove));
  return _mm256_min_epi32(block, _mm256_permutevar8x32_epi32(block, fromFourAbove));
}

// Every lane of the result holds lane 0 of block.
__attribute__((target("avx2"))) __m256i broadcastLowest(__m256i block) {
  return _mm256_permutevar8x32_epi32(block, _mm256_setzero_si256());
}

// Passes over the count blocks of eight that end at top, from the top down, with carried the
// least of everything above them in every lane; returns the least of everything from the lowest
// block up. All the blocks, and the element below each, are loaded before any block is stored.
template <int count>
__attribute__((target("avx2"))) __m256i passOverBlocks(int* array, std::ptrdiff_t top,
                                                       __m256i carried) {
  __m256i blockMinimum[count];
  __m256i below[count];
  for (int k = 0; k < count; ++k) {
    const int* block = array + top - (k + 1) * blockSize + 1;
    blockMinimum[k] = suffixMinimum(load(block));
    below[k] = load(block - 1);
  }
  for (int k = 0; k < count; ++k) {
    int* block = array + top - (k + 1) * blockSize + 1;
    store(block, _mm256_max_epi32(below[k], _mm256_min_epi32(blockMinimum[k], carried)));
    carried = _mm256_min_epi32(carried, broadcastLowest(blockMinimum[k]));
  }
  return carried;
}

// bubbleUp, eight positions at a time. The swapping pass leaves, for j from high down to low + 1,
// array[j] = max(array[j-1], min(array[j..high])) and array[low] = min(array[low..high]), all
// read as the pass found them. So each block of eight positions, from the top down, takes the
// suffix minimum of its own elements, combines it with the least of everything above (carried),
// and stores the larger of that and the element one position below. A block reads its eight
// elements and the one below them, which belongs to the next block down: each block is loaded
// before the block below it is stored, so every read sees the value the pass found there.
__attribute__((target("avx2"))) void bubbleUpAvx2(int* array, int low, int high) {
  __m256i carried = _mm256_set1_epi32(INT_MAX);
  std::ptrdiff_t top = high;
  for (; top - blocksPerStep * blockSize >= low; top -= blocksPerStep * blockSize) {
    carried = passOverBlocks<blocksPerStep>(array, top, carried);
  }
  for (; top - blockSize >= low; top -= blockSize) {
    carried = passOverBlocks<1>(array, top, carried);
  }
  carryDown(array, low, top, _mm_cvtsi128_si32(_mm256_castsi256_si128(carried)));
}

bool hasAvx2() {
  static const bool has = (__builtin_cpu_init(), static_cast<bool>(__builtin_cpu_supports("avx2")));
  return has;
}

#endif

}  // namespace

void bubbleSort(int* array, int high) {
  // After pass k, array[0..k] holds the k + 1 smallest values in ascending order.
  for (int pass = 0; pass < high; ++pass) {
    bubbleUp(array, pass, high);
  }
}

void bubbleUp(int* array, int low, int high) {
#if defined(__x86_64__)
  if (low < high && hasAvx2()) {
    bubbleUpAvx2(array, low, high);
    return;
  }
#endif
  bubbleUpScalar(array, low, high);
}

void bubbleUpScalar(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  carryDown(array, low, high, INT_MAX);
}
