// merge by bitonic merging networks with NEON, which every 64-bit ARM processor has: the forms of
// mergeAvx2, four lanes wide.
#include "merge_forms.h"

#if defined(__aarch64__)

#include <arm_neon.h>

#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "merge_sort.h"

namespace {

constexpr int lanes = 4;

// One level of a bitonic sort at distance two, then one at distance one: each lane meets its
// partner, the lower lane keeping the smaller.
inline int32x4_t sortBitonic(int32x4_t four) {
  const int32x4_t partners = vextq_s32(four, four, 2);
  const int32x4_t halves = vcombine_s32(vget_low_s32(vminq_s32(four, partners)),
                                        vget_high_s32(vmaxq_s32(four, partners)));
  const int32x4_t neighbours = vrev64q_s32(halves);
  return vtrn1q_s32(vminq_s32(halves, neighbours), vmaxq_s32(halves, neighbours));
}

inline int32x4_t reverse(int32x4_t four) {
  const int32x4_t pairsSwapped = vrev64q_s32(four);
  return vextq_s32(pairsSwapped, pairsSwapped, 2);
}

// Merges two ascending fours: lower receives the four smallest of the eight, upper the four
// largest, each ascending; against the other four reversed, the lane-wise minimum and maximum are
// bitonic fours.
inline void mergeFours(int32x4_t& lower, int32x4_t& upper) {
  const int32x4_t reversed = reverse(upper);
  const int32x4_t smallest = vminq_s32(lower, reversed);
  upper = sortBitonic(vmaxq_s32(lower, reversed));
  lower = sortBitonic(smallest);
}

// The four lanes of ascending, with those before `first` replaced by INT_MIN and those from
// `end` on by INT_MAX: still ascending, and the replaced lanes sort to the outer ends.
inline int32x4_t keepLanes(int32x4_t ascending, int first, int end) {
  const int32x4_t positions = {0, 1, 2, 3};
  const uint32x4_t before = vcgtq_s32(vdupq_n_s32(first), positions);
  const uint32x4_t after = vcgeq_s32(positions, vdupq_n_s32(end));
  const int32x4_t low = vbslq_s32(before, vdupq_n_s32(INT_MIN), ascending);
  return vbslq_s32(after, vdupq_n_s32(INT_MAX), low);
}

// The byte positions of lanes first .. first + 3, for a table lookup.
inline uint8x16_t bytesOfLanesFrom(int first) {
  const uint8x16_t fromZero = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  return vaddq_u8(fromZero, vdupq_n_u8(static_cast<std::uint8_t>(4 * first)));
}

// Lanes first .. first + 3 of the eight lanes of lower, then upper.
inline int32x4_t fourFrom(int32x4_t lower, int32x4_t upper, int first) {
  const uint8x16x2_t table = {vreinterpretq_u8_s32(lower), vreinterpretq_u8_s32(upper)};
  return vreinterpretq_s32_u8(vqtbl2q_u8(table, bytesOfLanesFrom(first)));
}

// Lanes first .. first + 3 of the sixteen lanes of the four fours, in order.
inline int32x4_t fourFrom(const int32x4x4_t& sorted, int first) {
  const uint8x16x4_t table = {
      vreinterpretq_u8_s32(sorted.val[0]), vreinterpretq_u8_s32(sorted.val[1]),
      vreinterpretq_u8_s32(sorted.val[2]), vreinterpretq_u8_s32(sorted.val[3])};
  return vreinterpretq_s32_u8(vqtbl4q_u8(table, bytesOfLanesFrom(first)));
}

// mergeWithinSixteen of mergeAvx2, with a width of four.
void mergeWithinEight(const int* left, int leftCount, const int* right, int rightCount, int* out) {
  int32x4_t lower = keepLanes(vld1q_s32(left), 0, leftCount);
  int32x4_t upper = keepLanes(vld1q_s32(right + rightCount - lanes), lanes - rightCount, lanes);
  mergeFours(lower, upper);
  vst1q_s32(out, fourFrom(lower, upper, lanes - rightCount));
  vst1q_s32(out + leftCount + rightCount - lanes, fourFrom(lower, upper, leftCount));
}

// The same with a width of eight, two fours for each run. Against the right eight reversed, the
// lane-wise minimum and maximum are bitonic eights; one level at distance four, then each four is
// bitonic.
void mergeWithinSixteen(const int* left, int leftCount, const int* right, int rightCount,
                        int* out) {
  constexpr int width = 2 * lanes;
  const int* const rightEnd = right + rightCount;
  const int32x4_t leftFirst = keepLanes(vld1q_s32(left), 0, leftCount);
  const int32x4_t leftSecond = keepLanes(vld1q_s32(left + lanes), 0, leftCount - lanes);
  const int32x4_t rightFirstReversed =
      reverse(keepLanes(vld1q_s32(rightEnd - width), width - rightCount, lanes));
  const int32x4_t rightSecondReversed =
      reverse(keepLanes(vld1q_s32(rightEnd - lanes), lanes - rightCount, lanes));
  const int32x4_t smallestFirst = vminq_s32(leftFirst, rightSecondReversed);
  const int32x4_t smallestSecond = vminq_s32(leftSecond, rightFirstReversed);
  const int32x4_t largestFirst = vmaxq_s32(leftFirst, rightSecondReversed);
  const int32x4_t largestSecond = vmaxq_s32(leftSecond, rightFirstReversed);
  const int32x4x4_t merged = {sortBitonic(vminq_s32(smallestFirst, smallestSecond)),
                              sortBitonic(vmaxq_s32(smallestFirst, smallestSecond)),
                              sortBitonic(vminq_s32(largestFirst, largestSecond)),
                              sortBitonic(vmaxq_s32(largestFirst, largestSecond))};
  const int firstOut = width - rightCount;
  int* const lastOut = out + leftCount + rightCount - width;
  const int32x4_t out0 = fourFrom(merged, firstOut);
  const int32x4_t out1 = fourFrom(merged, firstOut + lanes);
  const int32x4_t last0 = fourFrom(merged, leftCount);
  const int32x4_t last1 = fourFrom(merged, leftCount + lanes);
  vst1q_s32(out, out0);
  vst1q_s32(out + lanes, out1);
  vst1q_s32(lastOut, last0);
  vst1q_s32(lastOut + lanes, last1);
}

// Merges the runs left[0..leftCount-1] and right[0..rightCount-1] in registers, putting them
// out from out on (which may be where the left run starts), where they fit; returns whether they
// did. The left run ends where the right run starts in the array.
bool mergeInRegisters(const int* left, int leftCount, const int* right, int rightCount, int* out) {
  switch (registerWidthFor(leftCount, rightCount, 2 * lanes)) {
    case 4:
      mergeWithinEight(left, leftCount, right, rightCount, out);
      return true;
    case 8:
      mergeWithinSixteen(left, leftCount, right, rightCount, out);
      return true;
    default:
      return false;
  }
}

// mergeLongRuns of mergeAvx2, four steps at a time: the network merges the four largest taken so
// far with the next four of the run whose front element is smaller, and puts out the lower four,
// which are the smallest elements of the runs, as the textbook steps put them out.
void mergeLongRuns(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  assert(fitsScratch(leftLow, rightHigh));
  int scratch[mergeCapacity];
  const int* left = array + leftLow;
  const int* right = array + rightLow;
  const int* const leftEnd = array + leftHigh + 1;
  const int* const rightEnd = array + rightHigh + 1;
  int* out = scratch + leftLow;
  int32x4_t lower = vld1q_s32(left);
  int32x4_t upper = vld1q_s32(right);
  left += lanes;
  right += lanes;
  mergeFours(lower, upper);
  vst1q_s32(out, lower);
  out += lanes;
  while (leftEnd - left >= lanes && rightEnd - right >= lanes) {
    const bool takesLeft = *left < *right;
    const int* next = takesLeft ? left : right;
    left += takesLeft ? lanes : 0;
    right += takesLeft ? 0 : lanes;
    lower = vld1q_s32(next);
    mergeFours(lower, upper);
    vst1q_s32(out, lower);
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
  for (std::ptrdiff_t first = leftLow; first < rightHigh - (lanes - 1); first += lanes) {
    vst1q_s32(array + first, vld1q_s32(scratch + first));
  }
  vst1q_s32(array + rightHigh - (lanes - 1), vld1q_s32(scratch + rightHigh - (lanes - 1)));
}

}  // namespace

void mergeNeon(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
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
