// The SSE2 target, which every x86-64 processor has, for the forms with four ints to a vector:
// the standard headers that the skeletons use, and the lane operations that the skeletons of the
// steps built for it ask for. It needs no region of its own: the build's target has SSE2 already.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

struct Sse2Lanes {
  using Vector = __m128i;
  static constexpr int count = 4;

  static Vector broadcast(int value) {
    return _mm_set1_epi32(value);
  }

  // Bit i set where elements[i] > pivot, for the four elements from elements on.
  static std::uint64_t greaterBitsOf(const int* elements, Vector pivots) {
    return static_cast<std::uint32_t>(
        _mm_movemask_ps(_mm_castsi128_ps(greaterLanes(elements, pivots))));
  }

  // The same for the sixteen elements of four vectors: the compares narrowed to bytes, which keeps
  // all ones and zero as they are, then one bit of each byte.
  static std::uint64_t greaterBitsOfFour(const int* elements, Vector pivots) {
    const __m128i lowWords =
        _mm_packs_epi32(greaterLanes(elements, pivots), greaterLanes(elements + 4, pivots));
    const __m128i highWords =
        _mm_packs_epi32(greaterLanes(elements + 8, pivots), greaterLanes(elements + 12, pivots));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(lowWords, highWords)));
  }

 private:
  // Each lane all ones where its element is greater than the pivot, else zero.
  static __m128i greaterLanes(const int* elements, Vector pivots) {
    return _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(elements)), pivots);
  }
};
