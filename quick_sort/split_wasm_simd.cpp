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

struct Lanes {
  using Pivots = v128_t;

  static Pivots broadcast(int pivot) {
    return wasm_i32x4_splat(pivot);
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
  return wasm_simd::splitByBlocks<wasm_simd::FourLaneCompare<wasm_simd::Lanes>>(array, low, high);
}

#endif
