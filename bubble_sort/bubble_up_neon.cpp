// bubbleUp four positions at a time, with NEON, which every 64-bit ARM processor has.
#include "bubble_up_forms.h"

#if defined(__aarch64__)

#include <arm_neon.h>

#include <climits>
#include <cstddef>

namespace {

constexpr std::ptrdiff_t lanes = 4;

// Given a block's pairs (lane i: the least of lanes i and i + 1) and the pairs of the block above,
// returns the least of the four elements from each lane up, and leaves the block's own pairs in
// abovePairs for the block below: vextq_s32 shifts the pairs down two lanes, filling the top
// from the block above.
inline int32x4_t leastOfFour(int32x4_t pairs, int32x4_t& abovePairs) {
  const int32x4_t ofFour = vminq_s32(pairs, vextq_s32(pairs, abovePairs, 2));
  abovePairs = pairs;
  return ofFour;
}

// One block, as in bubbleUpAvx512: loads the block, the element above it and the elements one
// position below it, then stores the block above, and leaves this block's passed values in
// `passed`; `least` moves down from the block above to this one.
inline void passBlock(int* block, int32x4_t& abovePairs, int32x4_t& least, int32x4_t& passed) {
  const int32x4_t pairs = vminq_s32(vld1q_s32(block), vld1q_s32(block + 1));
  least = vminq_s32(leastOfFour(pairs, abovePairs), least);
  const int32x4_t below = vld1q_s32(block - 1);
  vst1q_s32(block + lanes, passed);
  passed = vmaxq_s32(below, least);
}

}  // namespace

// The blocks of bubbleUpAvx512, four positions wide: each position's suffix minimum is the least
// of the four elements from it up, combined with the same lane of the block above, and each
// block's store waits until the block below has been loaded, so that every read sees the value
// the pass found there.
void bubbleUpNeon(int* array, int low, int high) {
  if (high - lanes < low) {
    bubbleUpScalar(array, low, high);
    return;
  }
  const int32x4_t greatest = vdupq_n_s32(INT_MAX);
  std::ptrdiff_t first = high - (lanes - 1);  // the first position of the current block
  const int32x4_t topElements = vld1q_s32(array + first);
  int32x4_t abovePairs = greatest;
  const int32x4_t topPairs = vminq_s32(topElements, vextq_s32(topElements, greatest, 1));
  int32x4_t least = leastOfFour(topPairs, abovePairs);
  int32x4_t passed = vmaxq_s32(vld1q_s32(array + first - 1), least);
  for (first -= lanes; first - 3 * lanes - 1 >= low; first -= 4 * lanes) {
    passBlock(array + first, abovePairs, least, passed);
    passBlock(array + first - lanes, abovePairs, least, passed);
    passBlock(array + first - 2 * lanes, abovePairs, least, passed);
    passBlock(array + first - 3 * lanes, abovePairs, least, passed);
  }
  for (; first - 1 >= low; first -= lanes) {
    passBlock(array + first, abovePairs, least, passed);
  }
  vst1q_s32(array + first + lanes, passed);
  carryDown(array, low, first + lanes - 1, vgetq_lane_s32(least, 0));
}

#endif
