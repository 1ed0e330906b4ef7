// merge by the bitonic merging networks of merge_networks.h, with NEON, which every 64-bit ARM
// processor has: four lanes.
#include "merge_forms.h"

#if defined(__aarch64__)

#include <arm_neon.h>

#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace {
namespace neon {

constexpr bool insideTargetNamespace = true;

struct Lanes {
  using Vector = int32x4_t;
  static constexpr int count = 4;

  static Vector load(const int* elements) {
    return vld1q_s32(elements);
  }

  static void store(int* elements, Vector four) {
    vst1q_s32(elements, four);
  }

  static Vector minimum(Vector a, Vector b) {
    return vminq_s32(a, b);
  }

  static Vector maximum(Vector a, Vector b) {
    return vmaxq_s32(a, b);
  }

  static Vector reverse(Vector four) {
    const Vector pairsSwapped = vrev64q_s32(four);
    return vextq_s32(pairsSwapped, pairsSwapped, 2);
  }

  // One level at distance two, then one at distance one: each lane meets its partner, the lower
  // lane keeping the smaller.
  static Vector sortBitonic(Vector four) {
    const Vector partners = vextq_s32(four, four, 2);
    const Vector halves = vcombine_s32(vget_low_s32(vminq_s32(four, partners)),
                                       vget_high_s32(vmaxq_s32(four, partners)));
    const Vector neighbours = vrev64q_s32(halves);
    return vtrn1q_s32(vminq_s32(halves, neighbours), vmaxq_s32(halves, neighbours));
  }

  static Vector keepLanes(Vector ascending, int first, int end) {
    const Vector positions = {0, 1, 2, 3};
    const uint32x4_t before = vcgtq_s32(vdupq_n_s32(first), positions);
    const uint32x4_t after = vcgeq_s32(positions, vdupq_n_s32(end));
    const Vector low = vbslq_s32(before, vdupq_n_s32(INT_MIN), ascending);
    return vbslq_s32(after, vdupq_n_s32(INT_MAX), low);
  }

  static Vector fromTwo(Vector lower, Vector upper, int first) {
    const uint8x16x2_t table = {vreinterpretq_u8_s32(lower), vreinterpretq_u8_s32(upper)};
    return vreinterpretq_s32_u8(vqtbl2q_u8(table, bytesOfLanesFrom(first)));
  }

  static Vector fromFour(Vector first4, Vector second4, Vector third4, Vector fourth4, int first) {
    const uint8x16x4_t table = {vreinterpretq_u8_s32(first4), vreinterpretq_u8_s32(second4),
                                vreinterpretq_u8_s32(third4), vreinterpretq_u8_s32(fourth4)};
    return vreinterpretq_s32_u8(vqtbl4q_u8(table, bytesOfLanesFrom(first)));
  }

 private:
  // The byte positions of lanes first .. first + 3, for a table lookup.
  static uint8x16_t bytesOfLanesFrom(int first) {
    const uint8x16_t fromZero = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    return vaddq_u8(fromZero, vdupq_n_u8(static_cast<std::uint8_t>(4 * first)));
  }
};

#include "merge_networks.h"

}  // namespace neon
}  // namespace

void mergeNeon(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  neon::mergeByNetworks<neon::Lanes>(array, leftLow, leftHigh, rightLow, rightHigh);
}

#endif
