// split by blocks, comparing four elements at a time with WebAssembly's 128-bit SIMD.
#include "split_forms.h"

#if defined(__wasm_simd128__)

#include "wasm_simd.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "split_blocks.h"
}  // namespace

int splitWasmSimd(int* array, int low, int high) {
  return splitByBlocks<WasmSimdLanes>(array, low, high);
}

#endif
