// bubbleUp sixteen positions at a time, by the windows of window_pass.h, with AVX-512.
#include "bubble_up_forms.h"

#if defined(__x86_64__)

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

// The standard headers that window_pass.h uses, before the AVX-512 region below so that their
// own functions are not compiled for AVX-512.
#include <climits>
#include <cstddef>

// Everything from here to the end of the file is compiled for AVX-512 Foundation.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
#endif

namespace {
namespace avx512 {

constexpr bool insideTargetNamespace = true;

struct Lanes {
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

#include "window_pass.h"

}  // namespace avx512
}  // namespace

void bubbleUpAvx512(int* array, int low, int high) {
  avx512::windowPass<avx512::Lanes>(array, low, high);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
