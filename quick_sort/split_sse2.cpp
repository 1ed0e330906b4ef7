// split by blocks, comparing four elements at a time with SSE2.
#include "split_forms.h"

#if defined(__x86_64__)

#include <emmintrin.h>

// The standard headers that split_blocks.h uses.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {
namespace sse2 {

constexpr bool insideTargetNamespace = true;

struct BlockCompare {
  // Bit i set when elements[i] > pivot, for count elements, 0 < count <= 64, four at a time.
  // Where fewer than four are left, the last four that end at count - 1 are compared instead,
  // and only their new bits kept: the caller's range holds at least eight elements up to there.
  static std::uint64_t greaterBits(const int* elements, std::ptrdiff_t count, int pivot) {
    const __m128i pivots = _mm_set1_epi32(pivot);
    std::uint64_t bits = 0;
    std::ptrdiff_t first = 0;
    // Unrolled for a whole block at every optimisation level: at -O2, GCC would keep the loop.
#pragma GCC unroll 16
    for (; count - first >= 4; first += 4) {
      bits |= std::uint64_t{greaterOfFour(elements + first, pivots)} << first;
    }
    if (first < count) {
      const std::uint64_t lastFour = greaterOfFour(elements + count - 4, pivots);
      bits |= count >= 4 ? lastFour << (count - 4) : lastFour >> (4 - count);
    }
    return bits;
  }

  static std::uint32_t greaterOfFour(const int* elements, __m128i pivots) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(elements));
    const __m128i greater = _mm_cmpgt_epi32(four, pivots);
    return static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(greater)));
  }
};

#include "split_blocks.h"

}  // namespace sse2
}  // namespace

int splitSse2(int* array, int low, int high) {
  return sse2::splitByBlocks<sse2::BlockCompare>(array, low, high);
}

#endif
