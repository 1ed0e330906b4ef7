// bubbleUp four positions at a time, by the windows of window_pass.h, with WebAssembly's 128-bit
// SIMD.
#include "bubble_up_forms.h"

#if defined(__wasm_simd128__)

#include "wasm_simd.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "window_pass.h"
}  // namespace

void bubbleUpWasmSimd(int* array, int low, int high) {
  windowPass<WasmSimdLanes>(array, low, high);
}

#endif
