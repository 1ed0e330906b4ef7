// split by blocks, comparing four elements at a time with NEON, which every 64-bit ARM processor
// has.
#include "split_forms.h"

#if defined(__aarch64__)

#include <arm_neon.h>

// The standard headers that split_blocks.h uses.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {
namespace neon {

constexpr bool insideTargetNamespace = true;

struct Lanes {
  using Pivots = int32x4_t;

  static Pivots broadcast(int pivot) {
    return vdupq_n_s32(pivot);
  }

  static uint32x4_t greaterLanes(const int* elements, int32x4_t pivots) {
    return vcgtq_s32(vld1q_s32(elements), pivots);
  }

  // The lanes' compares, weighted by their bits and added across.
  static std::uint64_t greaterOfFour(const int* elements, int32x4_t pivots) {
    const uint32x4_t weights = {1, 2, 4, 8};
    return vaddvq_u32(vandq_u32(greaterLanes(elements, pivots), weights));
  }

  // The same for sixteen elements: the compares narrowed to bytes, then weighted and added
  // across each eight.
  static std::uint64_t greaterOfSixteen(const int* elements, int32x4_t pivots) {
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
};

#include "split_blocks.h"

}  // namespace neon
}  // namespace

int splitNeon(int* array, int low, int high) {
  return neon::splitByBlocks<neon::FourLaneCompare<neon::Lanes>>(array, low, high);
}

#endif
