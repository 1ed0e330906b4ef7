// merge by bitonic merging networks with AVX2.
#include "merge_forms.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <cassert>
#include <climits>
#include <cstddef>

#include "merge_sort.h"

namespace {

constexpr int lanes = 8;

[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i load(const int* elements) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(elements));
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline void store(int* elements,
                                                                         __m256i eight) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(elements), eight);
}

// Lane i holds first + i.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i lanesFrom(int first) {
  return _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(first));
}

// The eight lanes of ascending, with those before `first` replaced by INT_MIN and those from
// `end` on by INT_MAX: still ascending, and the replaced lanes sort to the outer ends.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i keepLanes(__m256i ascending,
                                                                                int first,
                                                                                int end) {
  const __m256i positions = lanesFrom(0);
  const __m256i before = _mm256_cmpgt_epi32(_mm256_set1_epi32(first), positions);
  const __m256i after = _mm256_cmpgt_epi32(positions, _mm256_set1_epi32(end - 1));
  const __m256i low = _mm256_blendv_epi8(ascending, _mm256_set1_epi32(INT_MIN), before);
  return _mm256_blendv_epi8(low, _mm256_set1_epi32(INT_MAX), after);
}

// One level of a bitonic sort: each lane meets its partner lane, keeping the smaller, or the
// larger where blend holds its lane.
template <int blend>
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i halfClean(__m256i eight,
                                                                                __m256i partners) {
  return _mm256_blend_epi32(_mm256_min_epi32(eight, partners), _mm256_max_epi32(eight, partners),
                            blend);
}

// Sorts a bitonic sequence of eight (ascending then descending, or the reverse): half-cleaners
// at distances 4, 2 and 1.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i sortBitonic(__m256i eight) {
  eight = halfClean<0xF0>(eight, _mm256_permute2x128_si256(eight, eight, 1));
  eight = halfClean<0xCC>(eight, _mm256_shuffle_epi32(eight, _MM_SHUFFLE(1, 0, 3, 2)));
  return halfClean<0xAA>(eight, _mm256_shuffle_epi32(eight, _MM_SHUFFLE(2, 3, 0, 1)));
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i reverse(__m256i eight) {
  return _mm256_permutevar8x32_epi32(eight, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

// Merges two ascending eights: lower receives the eight smallest of the sixteen, upper the eight
// largest, each ascending. Against the other eight reversed, the lane-wise minimum holds the eight
// smallest and the maximum the eight largest, each a bitonic sequence.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline void mergeEights(__m256i& lower,
                                                                               __m256i& upper) {
  const __m256i reversed = reverse(upper);
  const __m256i smallest = _mm256_min_epi32(lower, reversed);
  upper = sortBitonic(_mm256_max_epi32(lower, reversed));
  lower = sortBitonic(smallest);
}

// Lanes first .. first + 7 of the sixteen lanes of lower, then upper.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i eightFrom(__m256i lower,
                                                                                __m256i upper,
                                                                                int first) {
  const __m256i positions = lanesFrom(first);
  const __m256i inUpper = _mm256_cmpgt_epi32(positions, _mm256_set1_epi32(lanes - 1));
  return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(lower, positions),
                            _mm256_permutevar8x32_epi32(upper, positions), inUpper);
}

// Lanes first .. first + 7 of the thirty-two lanes of the four eights, in order.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i eightFrom(
    __m256i first8, __m256i second8, __m256i third8, __m256i fourth8, int first) {
  const __m256i inSecondHalf =
      _mm256_cmpgt_epi32(lanesFrom(first), _mm256_set1_epi32(2 * lanes - 1));
  return _mm256_blendv_epi8(eightFrom(first8, second8, first),
                            eightFrom(third8, fourth8, first - 2 * lanes), inSecondHalf);
}

// The eights of mergeInRegisters: from where the left run starts, the left run and then some of
// the right; ending where the right run ends, some of the left and then the right run. keepLanes
// replaces the lanes of the other run, which then sort to the outer ends of the merge.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i leftEight(const int* left,
                                                                                int leftCount,
                                                                                int first) {
  return keepLanes(load(left + first), 0, leftCount - first);
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i rightEight(
    const int* rightEnd, int rightCount, int width, int first) {
  return keepLanes(load(rightEnd - width + first), width - rightCount - first, lanes);
}

// Merges, in registers, runs of at most width elements each and at least width together,
// putting them out from out on (which may be where the left run starts): the width elements from
// where the left run starts, and the width elements that end where the right run ends, as above,
// merged, then the merge put out from between the replaced lanes, as the width elements from out
// on and the width elements that end at its end, which overlap where the runs hold fewer than
// 2 * width elements. Here width is eight.
__attribute__((target("avx2"))) void mergeWithinSixteen(const int* left, int leftCount,
                                                        const int* right, int rightCount,
                                                        int* out) {
  __m256i lower = leftEight(left, leftCount, 0);
  __m256i upper = rightEight(right + rightCount, rightCount, lanes, 0);
  mergeEights(lower, upper);
  store(out, eightFrom(lower, upper, lanes - rightCount));
  store(out + leftCount + rightCount - lanes, eightFrom(lower, upper, leftCount));
}

// The same with a width of sixteen. Against the right sixteen reversed, the lane-wise minimum and
// maximum are bitonic sixteens; one level at distance eight, then each eight is bitonic.
__attribute__((target("avx2"))) void mergeWithinThirtyTwo(const int* left, int leftCount,
                                                          const int* right, int rightCount,
                                                          int* out) {
  constexpr int width = 2 * lanes;
  const int* const rightEnd = right + rightCount;
  const __m256i leftFirst = leftEight(left, leftCount, 0);
  const __m256i leftSecond = leftEight(left, leftCount, lanes);
  const __m256i rightFirstReversed = reverse(rightEight(rightEnd, rightCount, width, 0));
  const __m256i rightSecondReversed = reverse(rightEight(rightEnd, rightCount, width, lanes));
  const __m256i smallestFirst = _mm256_min_epi32(leftFirst, rightSecondReversed);
  const __m256i smallestSecond = _mm256_min_epi32(leftSecond, rightFirstReversed);
  const __m256i largestFirst = _mm256_max_epi32(leftFirst, rightSecondReversed);
  const __m256i largestSecond = _mm256_max_epi32(leftSecond, rightFirstReversed);
  const __m256i first8 = sortBitonic(_mm256_min_epi32(smallestFirst, smallestSecond));
  const __m256i second8 = sortBitonic(_mm256_max_epi32(smallestFirst, smallestSecond));
  const __m256i third8 = sortBitonic(_mm256_min_epi32(largestFirst, largestSecond));
  const __m256i fourth8 = sortBitonic(_mm256_max_epi32(largestFirst, largestSecond));
  const int firstOut = width - rightCount;
  int* const lastOut = out + leftCount + rightCount - width;
  const __m256i out0 = eightFrom(first8, second8, third8, fourth8, firstOut);
  const __m256i out1 = eightFrom(first8, second8, third8, fourth8, firstOut + lanes);
  const __m256i last0 = eightFrom(first8, second8, third8, fourth8, leftCount);
  const __m256i last1 = eightFrom(first8, second8, third8, fourth8, leftCount + lanes);
  store(out, out0);
  store(out + lanes, out1);
  store(lastOut, last0);
  store(lastOut + lanes, last1);
}

// The same with a width of four: the four from where the left run starts and the four that end
// where the right run ends, each with the lanes of the other run replaced, then the second four
// reversed, make one bitonic eight.
__attribute__((target("avx2"))) void mergeWithinEight(const int* left, int leftCount,
                                                      const int* right, int rightCount, int* out) {
  const __m128i positions = _mm_setr_epi32(0, 1, 2, 3);
  const __m128i inLeftRun = _mm_cmpgt_epi32(_mm_set1_epi32(leftCount), positions);
  const __m128i inRightRun = _mm_cmpgt_epi32(positions, _mm_set1_epi32(3 - rightCount));
  const __m128i lower = _mm_blendv_epi8(
      _mm_set1_epi32(INT_MAX), _mm_loadu_si128(reinterpret_cast<const __m128i*>(left)), inLeftRun);
  const __m128i upper = _mm_blendv_epi8(
      _mm_set1_epi32(INT_MIN),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(right + rightCount - 4)), inRightRun);
  const __m256i bitonic = _mm256_permutevar8x32_epi32(_mm256_set_m128i(upper, lower),
                                                      _mm256_setr_epi32(0, 1, 2, 3, 7, 6, 5, 4));
  const __m256i merged = sortBitonic(bitonic);
  const __m128i firstOut =
      _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(merged, lanesFrom(4 - rightCount)));
  const __m128i lastOut =
      _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(merged, lanesFrom(leftCount)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), firstOut);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + leftCount + rightCount - 4), lastOut);
}

// Merges the runs left[0..leftCount-1] and right[0..rightCount-1] in registers, putting them
// out from out on (which may be where the left run starts), where they fit; returns whether they
// did. The left run ends where the right run starts in the array.
__attribute__((target("avx2"))) bool mergeInRegisters(const int* left, int leftCount,
                                                      const int* right, int rightCount, int* out) {
  switch (registerWidthFor(leftCount, rightCount, 2 * lanes)) {
    case 4:
      mergeWithinEight(left, leftCount, right, rightCount, out);
      return true;
    case 8:
      mergeWithinSixteen(left, leftCount, right, rightCount, out);
      return true;
    case 16:
      mergeWithinThirtyTwo(left, leftCount, right, rightCount, out);
      return true;
    default:
      return false;
  }
}

// Merges runs of at least eight elements each. While both runs hold eight elements more, the
// network merges the eight largest taken so far with the next eight of the run whose front
// element is smaller, and puts out the lower eight. Every element it puts out is at most every
// element not yet taken, so what it has put out is the smallest elements of the runs, as many as
// it has put out, in order: the textbook steps put out the same. The rest of the runs, from the
// position that leftTaken finds, are merged after them.
__attribute__((target("avx2"))) void mergeLongRuns(int* array, int leftLow, int leftHigh,
                                                   int rightLow, int rightHigh) {
  assert(fitsScratch(leftLow, rightHigh));
  int scratch[mergeCapacity];
  const int* left = array + leftLow;
  const int* right = array + rightLow;
  const int* const leftEnd = array + leftHigh + 1;
  const int* const rightEnd = array + rightHigh + 1;
  int* out = scratch + leftLow;
  __m256i lower = load(left);
  __m256i upper = load(right);
  left += lanes;
  right += lanes;
  mergeEights(lower, upper);
  store(out, lower);
  out += lanes;
  while (leftEnd - left >= lanes && rightEnd - right >= lanes) {
    const bool takesLeft = *left < *right;
    const int* next = takesLeft ? left : right;
    left += takesLeft ? lanes : 0;
    right += takesLeft ? 0 : lanes;
    lower = load(next);
    mergeEights(lower, upper);
    store(out, lower);
    out += lanes;
  }
  const int leftCount = leftHigh - leftLow + 1;
  const int rightCount = rightHigh - rightLow + 1;
  const auto taken = static_cast<int>(out - (scratch + leftLow));
  const auto fromLeft =
      static_cast<int>(leftTaken(array + leftLow, leftCount, array + rightLow, rightCount, taken));
  const int* const leftRest = array + leftLow + fromLeft;
  const int* const rightRest = array + rightLow + taken - fromLeft;
  const int leftRestCount = leftCount - fromLeft;
  const int rightRestCount = rightCount - (taken - fromLeft);
  if (!mergeInRegisters(leftRest, leftRestCount, rightRest, rightRestCount, out)) {
    mergeRestInto(out, leftRest, leftRest + leftRestCount, rightRest, rightRest + rightRestCount);
  }
  // Eight at a time, the last eight ending at rightHigh; at -O2, GCC would copy one at a time.
  for (std::ptrdiff_t first = leftLow; first < rightHigh - (lanes - 1); first += lanes) {
    store(array + first, load(scratch + first));
  }
  store(array + rightHigh - (lanes - 1), load(scratch + rightHigh - (lanes - 1)));
}

}  // namespace

void mergeAvx2(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  if (eitherRunEmpty(leftLow, leftHigh, rightLow, rightHigh)) {
    return;
  }
  const int leftCount = leftHigh - leftLow + 1;
  const int rightCount = rightHigh - rightLow + 1;
  int* const left = array + leftLow;
  int* const right = array + rightLow;
  if (mergeInRegisters(left, leftCount, right, rightCount, left)) {
    return;
  }
  if (leftCount >= lanes && rightCount >= lanes) {
    mergeLongRuns(array, leftLow, leftHigh, rightLow, rightHigh);
  } else {
    mergeScalar(array, leftLow, leftHigh, rightLow, rightHigh);
  }
}

#endif
