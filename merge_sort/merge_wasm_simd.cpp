// merge by the bitonic merging networks of merge_networks.h, with WebAssembly's 128-bit SIMD: four
// lanes.
#include "merge_forms.h"

#if defined(__wasm_simd128__)

#include "wasm_simd.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "merge_networks.h"
}  // namespace

void mergeWasmSimd(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  mergeByNetworks<WasmSimdLanes>(array, leftLow, leftHigh, rightLow, rightHigh);
}

#endif
