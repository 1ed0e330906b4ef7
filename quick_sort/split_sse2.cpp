// split by blocks, comparing four elements at a time with SSE2.
#include "split_forms.h"

#if defined(__x86_64__)

#include "sse2.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "split_blocks.h"
}  // namespace

int splitSse2(int* array, int low, int high) {
  return splitByBlocks<Sse2Lanes>(array, low, high);
}

#endif
