// split by blocks, comparing eight elements at a time with AVX2.
#include "split_forms.h"

#if defined(__x86_64__)

#include <immintrin.h>

// The standard headers that split_blocks.h uses, included before the AVX2 region below so that
// their own functions are not compiled for AVX2.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

// Everything from here to the end of the file is compiled for AVX2 with the bit-manipulation
// instructions (BMI1, BMI2, LZCNT) that every AVX2 processor has, split_blocks.h included: the
// pairing of marks runs about 7% faster with them.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,lzcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2,lzcnt")
#endif

namespace {
namespace avx2 {

constexpr bool insideTargetNamespace = true;

struct BlockCompare {
  // Bit i set when elements[i] > pivot, for count elements, 0 < count <= 64, eight at a time.
  // Where fewer than eight are left, the last eight that end at count - 1 are compared instead,
  // and only their new bits kept: the caller's range holds at least eight elements up to there.
  static std::uint64_t greaterBits(const int* elements, std::ptrdiff_t count, int pivot) {
    const __m256i pivots = _mm256_set1_epi32(pivot);
    std::uint64_t bits = 0;
    std::ptrdiff_t first = 0;
    // Unrolled for a whole block at every optimisation level: at -O2, GCC would keep the loop.
#pragma GCC unroll 8
    for (; count - first >= 8; first += 8) {
      bits |= std::uint64_t{greaterOfEight(elements + first, pivots)} << first;
    }
    if (first < count) {
      const std::uint64_t lastEight = greaterOfEight(elements + count - 8, pivots);
      bits |= count >= 8 ? lastEight << (count - 8) : lastEight >> (8 - count);
    }
    return bits;
  }

  static std::uint32_t greaterOfEight(const int* elements, __m256i pivots) {
    const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(elements));
    const __m256i greater = _mm256_cmpgt_epi32(eight, pivots);
    return static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(greater)));
  }
};

#include "split_blocks.h"

}  // namespace avx2
}  // namespace

int splitAvx2(int* array, int low, int high) {
  return avx2::splitByBlocks<avx2::BlockCompare>(array, low, high);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
