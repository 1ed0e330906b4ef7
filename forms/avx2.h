// The AVX2 target, for the forms of x86-64 with eight ints to a vector. A form's file includes
// this, then its skeleton inside an anonymous namespace and its exported routine, then
// target_end.h: everything between is compiled for the instruction sets of TargetNeeds::avx2. The
// standard headers that the skeletons use come first, compiled as they are, so that none of
// their own functions is compiled for AVX2.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2,lzcnt,popcnt")
#endif

// The lane operations of eight ints that the skeletons of the steps ask for.
struct Avx2Lanes {
  using Vector = __m256i;
  static constexpr int count = 8;

  static Vector load(const int* elements) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(elements));
  }

  static void store(int* elements, Vector eight) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(elements), eight);
  }

  static Vector minimum(Vector a, Vector b) {
    return _mm256_min_epi32(a, b);
  }

  static Vector maximum(Vector a, Vector b) {
    return _mm256_max_epi32(a, b);
  }

  static Vector broadcast(int value) {
    return _mm256_set1_epi32(value);
  }

  static int lowest(Vector eight) {
    return _mm256_cvtsi256_si32(eight);
  }

  static Vector reverse(Vector eight) {
    return _mm256_permutevar8x32_epi32(eight, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
  }

  // Lane i of below, n lanes on, reaching into above past the last lane: the two halves that
  // meet across the vectors, then a shift by bytes within each half. The window pass takes three
  // of these shuffles for eight positions, where a suffix minimum within one vector takes five.
  template <int n>
  static Vector shiftInFromAbove(Vector below, Vector above) {
    static_assert(n > 0 && n <= count / 2, "a shift within the halves");
    const Vector middle = _mm256_permute2x128_si256(below, above, 0x21);
    if constexpr (n == count / 2) {
      return middle;
    } else {
      return _mm256_alignr_epi8(middle, below, 4 * n);
    }
  }

  // Half-cleaners at distances 4, 2 and 1: each lane meets its partner lane, keeping the smaller,
  // or the larger where the blend holds its lane.
  static Vector sortBitonic(Vector eight) {
    eight = halfClean<0xF0>(eight, _mm256_permute2x128_si256(eight, eight, 1));
    eight = halfClean<0xCC>(eight, _mm256_shuffle_epi32(eight, _MM_SHUFFLE(1, 0, 3, 2)));
    return halfClean<0xAA>(eight, _mm256_shuffle_epi32(eight, _MM_SHUFFLE(2, 3, 0, 1)));
  }

  static Vector keepLanes(Vector ascending, int first, int end) {
    const Vector positions = lanesFrom(0);
    const Vector before = _mm256_cmpgt_epi32(_mm256_set1_epi32(first), positions);
    const Vector after = _mm256_cmpgt_epi32(positions, _mm256_set1_epi32(end - 1));
    const Vector low = _mm256_blendv_epi8(ascending, _mm256_set1_epi32(INT_MIN), before);
    return _mm256_blendv_epi8(low, _mm256_set1_epi32(INT_MAX), after);
  }

  static Vector fromTwo(Vector lower, Vector upper, int first) {
    const Vector positions = lanesFrom(first);
    const Vector inUpper = _mm256_cmpgt_epi32(positions, _mm256_set1_epi32(count - 1));
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(lower, positions),
                              _mm256_permutevar8x32_epi32(upper, positions), inUpper);
  }

  static Vector fromFour(Vector first8, Vector second8, Vector third8, Vector fourth8, int first) {
    const Vector inSecondHalf =
        _mm256_cmpgt_epi32(lanesFrom(first), _mm256_set1_epi32(2 * count - 1));
    return _mm256_blendv_epi8(fromTwo(first8, second8, first),
                              fromTwo(third8, fourth8, first - 2 * count), inSecondHalf);
  }

  // The register merge of a width of four: the four from where the left run starts and the four
  // that end where the right run ends, each with the lanes of the other run replaced, then the
  // second four reversed, make one bitonic eight.
  static void mergeInOneVector(const int* left, int leftCount, const int* right, int rightCount,
                               int* out) {
    const __m128i positions = _mm_setr_epi32(0, 1, 2, 3);
    const __m128i inLeftRun = _mm_cmpgt_epi32(_mm_set1_epi32(leftCount), positions);
    const __m128i inRightRun = _mm_cmpgt_epi32(positions, _mm_set1_epi32(3 - rightCount));
    const __m128i lower =
        _mm_blendv_epi8(_mm_set1_epi32(INT_MAX),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(left)), inLeftRun);
    const __m128i upper = _mm_blendv_epi8(
        _mm_set1_epi32(INT_MIN),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(right + rightCount - 4)), inRightRun);
    const Vector bitonic = _mm256_permutevar8x32_epi32(_mm256_set_m128i(upper, lower),
                                                       _mm256_setr_epi32(0, 1, 2, 3, 7, 6, 5, 4));
    const Vector merged = sortBitonic(bitonic);
    const __m128i firstOut =
        _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(merged, lanesFrom(4 - rightCount)));
    const __m128i lastOut =
        _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(merged, lanesFrom(leftCount)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), firstOut);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + leftCount + rightCount - 4), lastOut);
  }

  // Bit i set where elements[i] > pivot, for the eight elements from elements on.
  static std::uint64_t greaterBitsOf(const int* elements, Vector pivots) {
    const Vector greater = _mm256_cmpgt_epi32(load(elements), pivots);
    return static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(greater)));
  }

 private:
  // Lane i holds first + i.
  static Vector lanesFrom(int first) {
    return _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(first));
  }

  template <int blend>
  static Vector halfClean(Vector eight, Vector partners) {
    return _mm256_blend_epi32(_mm256_min_epi32(eight, partners), _mm256_max_epi32(eight, partners),
                              blend);
  }
};
