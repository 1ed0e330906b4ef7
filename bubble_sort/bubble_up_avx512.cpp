// bubbleUp sixteen positions at a time, with AVX-512.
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

#include <climits>
#include <cstddef>

namespace {

constexpr std::ptrdiff_t lanes = 16;

// The window minima of a block of sixteen elements: lane i of `ofN` holds the least of the N
// elements from lane i up, reaching into the block above where lane i + N - 1 lies past lane 15.
struct Windows {
  __m512i of2;
  __m512i of4;
  __m512i of8;
};

[[gnu::always_inline]] __attribute__((target("avx512f"))) inline __m512i load(const int* elements) {
  return _mm512_loadu_si512(elements);
}

// Given a block's pairs (lane i: the least of lanes i and i + 1) and the windows of the block
// above, returns the least of the sixteen elements from each lane up, and leaves the block's own
// windows in `above` for the block below. valignd shifts a window down by N lanes, filling the
// top from the block above: the window of 2N is the least of two windows of N.
[[gnu::always_inline]] __attribute__((target("avx512f"))) inline __m512i leastOfSixteen(
    __m512i pairs, Windows& above) {
  const __m512i of4 = _mm512_min_epi32(pairs, _mm512_alignr_epi32(above.of2, pairs, 2));
  const __m512i of8 = _mm512_min_epi32(of4, _mm512_alignr_epi32(above.of4, of4, 4));
  const __m512i of16 = _mm512_min_epi32(of8, _mm512_alignr_epi32(above.of8, of8, 8));
  above = {pairs, of4, of8};
  return of16;
}

// One block, starting at `block`, below the one whose passed values are `passed`: loads the
// block, the element above it and the elements one position below it, then stores the block
// above, and leaves this block's passed values in `passed`. `least` holds, for each lane of the
// block above, the least of everything from there up; it moves down to this block.
[[gnu::always_inline]] __attribute__((target("avx512f"))) inline void passBlock(int* block,
                                                                                Windows& above,
                                                                                __m512i& least,
                                                                                __m512i& passed) {
  const __m512i pairs = _mm512_min_epi32(load(block), load(block + 1));
  least = _mm512_min_epi32(leastOfSixteen(pairs, above), least);
  const __m512i below = load(block - 1);
  _mm512_storeu_si512(block + lanes, passed);
  passed = _mm512_max_epi32(below, least);
}

}  // namespace

// The swapping pass leaves array[j] = max(array[j-1], min(array[j..high])), as the pass found
// them (see bubbleUpAvx2). Here the suffix minimum of each position j is the least of the sixteen
// elements from j up, combined with the suffix minimum sixteen positions above, which is the same
// lane of the block above: no broadcast is needed, and the pairs come from two loads instead of a
// shuffle. The second load reads one element of the block above, so each block's store waits
// until the block below has been loaded: every read sees the value the pass found there. Above
// the range, the windows and minima start at INT_MAX.
__attribute__((target("avx512f"))) void bubbleUpAvx512(int* array, int low, int high) {
  if (high - lanes < low) {
    bubbleUpScalar(array, low, high);
    return;
  }
  const __m512i greatest = _mm512_set1_epi32(INT_MAX);
  std::ptrdiff_t first = high - (lanes - 1);  // the first position of the current block
  const __m512i topElements = load(array + first);
  Windows above{greatest, greatest, greatest};
  const __m512i topPairs =
      _mm512_min_epi32(topElements, _mm512_alignr_epi32(greatest, topElements, 1));
  __m512i least = leastOfSixteen(topPairs, above);
  __m512i passed = _mm512_max_epi32(load(array + first - 1), least);
  for (first -= lanes; first - 3 * lanes - 1 >= low; first -= 4 * lanes) {
    passBlock(array + first, above, least, passed);
    passBlock(array + first - lanes, above, least, passed);
    passBlock(array + first - 2 * lanes, above, least, passed);
    passBlock(array + first - 3 * lanes, above, least, passed);
  }
  for (; first - 1 >= low; first -= lanes) {
    passBlock(array + first, above, least, passed);
  }
  _mm512_storeu_si512(array + first + lanes, passed);
  carryDown(array, low, first + lanes - 1, _mm512_cvtsi512_si32(least));
}

#endif
