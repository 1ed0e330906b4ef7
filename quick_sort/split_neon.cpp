// split by blocks, comparing four elements at a time with NEON.
#include "split_forms.h"

#if defined(__aarch64__)

#include "neon.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "split_blocks.h"
}  // namespace

int splitNeon(int* array, int low, int high) {
  return splitByBlocks<NeonLanes>(array, low, high);
}

#endif
