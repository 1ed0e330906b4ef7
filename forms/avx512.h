// The AVX-512 target, for the forms of x86-64 with sixteen ints to a vector. A form's file
// includes this, then its skeleton inside an anonymous namespace and its exported routine, then
// target_end.h: everything between is compiled for the instruction sets of TargetNeeds::avx512.
// The standard headers that the skeletons use come first, compiled as they are, so that none of
// their own functions is compiled for AVX-512.
#pragma once

// GCC 12's AVX-512 header trips -Wmaybe-uninitialized on its own undefined vectors (GCC bug
// 105593); the warning is about the header, not this code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx2,bmi,bmi2,lzcnt,popcnt"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx2,bmi,bmi2,lzcnt,popcnt")
#endif

// The lane operations of sixteen ints that the skeletons of the steps built for AVX-512 ask for.
struct Avx512Lanes {
  using Vector = __m512i;
  static constexpr int count = 16;

  static Vector load(const int* elements) {
    return _mm512_loadu_si512(elements);
  }

  static void store(int* elements, Vector sixteen) {
    _mm512_storeu_si512(elements, sixteen);
  }

  static Vector minimum(Vector a, Vector b) {
    return _mm512_min_epi32(a, b);
  }

  static Vector maximum(Vector a, Vector b) {
    return _mm512_max_epi32(a, b);
  }

  static Vector broadcast(int value) {
    return _mm512_set1_epi32(value);
  }

  static int lowest(Vector sixteen) {
    return _mm512_cvtsi512_si32(sixteen);
  }

  // valignd.
  template <int n>
  static Vector shiftInFromAbove(Vector below, Vector above) {
    return _mm512_alignr_epi32(above, below, n);
  }
};
