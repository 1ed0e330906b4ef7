// The NEON target, which every 64-bit ARM processor has, for the forms with four ints to a
// vector: the standard headers that the skeletons use, and the lane operations that the skeletons
// of the steps ask for. It needs no region of its own: the build's target has NEON already.
#pragma once

#include <arm_neon.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

struct NeonLanes {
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

  static Vector broadcast(int value) {
    return vdupq_n_s32(value);
  }

  static int lowest(Vector four) {
    return vgetq_lane_s32(four, 0);
  }

  template <int n>
  static Vector shiftInFromAbove(Vector below, Vector above) {
    return vextq_s32(below, above, n);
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

  // Bit i set where elements[i] > pivot, for the four elements from elements on: the lanes'
  // compares, weighted by their bits and added across.
  static std::uint64_t greaterBitsOf(const int* elements, Vector pivots) {
    const uint32x4_t weights = {1, 2, 4, 8};
    return vaddvq_u32(vandq_u32(greaterLanes(elements, pivots), weights));
  }

  // The same for the sixteen elements of four vectors: the compares narrowed to bytes, then
  // weighted and added across each eight.
  static std::uint64_t greaterBitsOfFour(const int* elements, Vector pivots) {
    const uint16x8_t lowWords = vcombine_u16(vmovn_u32(greaterLanes(elements, pivots)),
                                             vmovn_u32(greaterLanes(elements + 4, pivots)));
    const uint16x8_t highWords = vcombine_u16(vmovn_u32(greaterLanes(elements + 8, pivots)),
                                              vmovn_u32(greaterLanes(elements + 12, pivots)));
    const uint8x16_t bytes = vcombine_u8(vmovn_u16(lowWords), vmovn_u16(highWords));
    const uint8x16_t weights = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t weighted = vandq_u8(bytes, weights);
    return vaddv_u8(vget_low_u8(weighted)) |
           static_cast<std::uint64_t>(vaddv_u8(vget_high_u8(weighted))) << 8;
  }

 private:
  // The byte positions of lanes first .. first + 3, for a table lookup.
  static uint8x16_t bytesOfLanesFrom(int first) {
    const uint8x16_t fromZero = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    return vaddq_u8(fromZero, vdupq_n_u8(static_cast<std::uint8_t>(4 * first)));
  }

  static uint32x4_t greaterLanes(const int* elements, Vector pivots) {
    return vcgtq_s32(vld1q_s32(elements), pivots);
  }
};
