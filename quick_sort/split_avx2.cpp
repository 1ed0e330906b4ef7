// split by blocks, comparing eight elements at a time with AVX2, whose bit-manipulation
// instructions find and clear the marks faster.
#include "split_forms.h"

#if defined(__x86_64__)

#include "avx2.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "split_blocks.h"
}  // namespace

int splitAvx2(int* array, int low, int high) {
  return splitByBlocks<Avx2Lanes>(array, low, high);
}

#include "target_end.h"

#endif
