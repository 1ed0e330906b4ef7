// bubbleUp four positions at a time, by the windows of window_pass.h, with WebAssembly's 128-bit
// SIMD: a module built with -msimd128 runs only where the engine has it.
#include "bubble_up_forms.h"

#if defined(__wasm_simd128__)

#include <wasm_simd128.h>

#include <climits>
#include <cstddef>

namespace {
namespace wasm_simd {

constexpr bool insideTargetNamespace = true;

struct Lanes {
  using Vector = v128_t;
  static constexpr int count = 4;

  static Vector load(const int* elements) {
    return wasm_v128_load(elements);
  }

  static void store(int* elements, Vector four) {
    wasm_v128_store(elements, four);
  }

  static Vector minimum(Vector a, Vector b) {
    return wasm_i32x4_min(a, b);
  }

  static Vector maximum(Vector a, Vector b) {
    return wasm_i32x4_max(a, b);
  }

  static Vector broadcast(int value) {
    return wasm_i32x4_splat(value);
  }

  static int lowest(Vector four) {
    return wasm_i32x4_extract_lane(four, 0);
  }

  template <int n>
  static Vector shiftInFromAbove(Vector below, Vector above) {
    return wasm_i32x4_shuffle(below, above, n, n + 1, n + 2, n + 3);
  }
};

#include "window_pass.h"

}  // namespace wasm_simd
}  // namespace

void bubbleUpWasmSimd(int* array, int low, int high) {
  wasm_simd::windowPass<wasm_simd::Lanes>(array, low, high);
}

#endif
