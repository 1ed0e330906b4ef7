// bubbleUp eight positions at a time, with AVX2.
#include "bubble_up_forms.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <climits>
#include <cstddef>

// Everything from here to the end of the file is compiled for AVX2.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace {

constexpr std::ptrdiff_t lanes = 8;

// A block of eight positions ending at some top: the least of its elements from each lane up
// (lane i: the least of lanes i..7), and the eight elements one position below it.
struct Block {
  __m256i suffixMinimum;
  __m256i below;
};

[[gnu::always_inline]] inline __m256i load(const int* elements) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(elements));
}

// Within each half, each lane takes the least of the lanes above it, the half's top lane
// repeating itself; then each lane of the lower half takes the least of the upper half.
[[gnu::always_inline]] inline __m256i suffixMinimum(__m256i block) {
  block = _mm256_min_epi32(block, _mm256_shuffle_epi32(block, _MM_SHUFFLE(3, 3, 2, 1)));
  block = _mm256_min_epi32(block, _mm256_shuffle_epi32(block, _MM_SHUFFLE(3, 3, 3, 2)));
  const __m256i upperHalfLeast = _mm256_setr_epi32(4, 4, 4, 4, 4, 5, 6, 7);
  return _mm256_min_epi32(block, _mm256_permutevar8x32_epi32(block, upperHalfLeast));
}

[[gnu::always_inline]] inline Block loadBlock(const int* array, std::ptrdiff_t top) {
  const int* first = array + top - (lanes - 1);
  return {suffixMinimum(load(first)), load(first - 1)};
}

// Stores the block ending at top as the pass leaves it, given carried, the least of everything
// above the block in every lane; returns the least of everything from the block up.
[[gnu::always_inline]] inline __m256i storeBlock(int* array, std::ptrdiff_t top, Block block,
                                                 __m256i carried) {
  const __m256i passed =
      _mm256_max_epi32(block.below, _mm256_min_epi32(block.suffixMinimum, carried));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(array + top - (lanes - 1)), passed);
  const __m256i blockLeast =
      _mm256_permutevar8x32_epi32(block.suffixMinimum, _mm256_setzero_si256());
  return _mm256_min_epi32(carried, blockLeast);
}

}  // namespace

// The swapping pass leaves, for j from high down to low + 1, array[j] = max(array[j-1],
// min(array[j..high])) and array[low] = min(array[low..high]), all as the pass found them. So
// each block of eight positions, from the top down, takes the suffix minimum of its own elements,
// combines it with the least of everything above, and stores the larger of that and the element
// one position below. A block's elements below it belong to the next block down, so four blocks
// are loaded before any is stored: every read sees the value the pass found there.
void bubbleUpAvx2(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  __m256i carried = _mm256_set1_epi32(INT_MAX);
  std::ptrdiff_t top = high;
  for (; top - 4 * lanes >= low; top -= 4 * lanes) {
    const Block first = loadBlock(array, top);
    const Block second = loadBlock(array, top - lanes);
    const Block third = loadBlock(array, top - 2 * lanes);
    const Block fourth = loadBlock(array, top - 3 * lanes);
    carried = storeBlock(array, top, first, carried);
    carried = storeBlock(array, top - lanes, second, carried);
    carried = storeBlock(array, top - 2 * lanes, third, carried);
    carried = storeBlock(array, top - 3 * lanes, fourth, carried);
  }
  for (; top - lanes >= low; top -= lanes) {
    carried = storeBlock(array, top, loadBlock(array, top), carried);
  }
  carryDown(array, low, top, _mm256_cvtsi256_si32(carried));
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
