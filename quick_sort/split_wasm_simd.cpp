// split by blocks, comparing four elements at a time with WebAssembly's 128-bit SIMD: a module
// built with -msimd128 runs only where the engine has it.
#include "split_forms.h"

#if defined(__wasm_simd128__)

#include <wasm_simd128.h>

// The standard headers that split_blocks.h uses.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {
namespace wasm_simd {

constexpr bool insideTargetNamespace = true;

struct BlockCompare {
  // Bit i set when elements[i] > pivot, for count elements, 0 < count <= 64: sixteen at a time
  // while they remain, then four. Where fewer than four are left, the last four that end at
  // count - 1 are compared instead, and only their new bits kept: the caller's range holds at
  // least eight elements up to there.
  static std::uint64_t greaterBits(const int* elements, std::ptrdiff_t count, int pivot) {
    const v128_t pivots = wasm_i32x4_splat(pivot);
    std::uint64_t bits = 0;
    std::ptrdiff_t first = 0;
    // Unrolled for a whole block at every optimisation level.
#pragma clang loop unroll_count(4)
    for (; count - first >= 16; first += 16) {
      bits |= greaterOfSixteen(elements + first, pivots) << first;
    }
    for (; count - first >= 4; first += 4) {
      bits |= greaterOfFour(elements + first, pivots) << first;
    }
    if (first < count) {
      const std::uint64_t lastFour = greaterOfFour(elements + count - 4, pivots);
      bits |= count >= 4 ? lastFour << (count - 4) : lastFour >> (4 - count);
    }
    return bits;
  }

  // Each lane all ones where its element is greater than the pivot, else zero.
  static v128_t greaterLanes(const int* elements, v128_t pivots) {
    return wasm_i32x4_gt(wasm_v128_load(elements), pivots);
  }

  static std::uint64_t greaterOfFour(const int* elements, v128_t pivots) {
    return wasm_i32x4_bitmask(greaterLanes(elements, pivots));
  }

  // The same for sixteen elements: the compares narrowed to bytes, which keeps all ones and zero
  // as they are, then one bit of each byte.
  static std::uint64_t greaterOfSixteen(const int* elements, v128_t pivots) {
    const v128_t lowWords =
        wasm_i16x8_narrow_i32x4(greaterLanes(elements, pivots), greaterLanes(elements + 4, pivots));
    const v128_t highWords = wasm_i16x8_narrow_i32x4(greaterLanes(elements + 8, pivots),
                                                     greaterLanes(elements + 12, pivots));
    return wasm_i8x16_bitmask(wasm_i8x16_narrow_i16x8(lowWords, highWords));
  }
};

#include "split_blocks.h"

}  // namespace wasm_simd
}  // namespace

int splitWasmSimd(int* array, int low, int high) {
  return wasm_simd::splitByBlocks<wasm_simd::BlockCompare>(array, low, high);
}

#endif
