// merge by the bitonic merging networks of merge_networks.h, with AVX2: eight lanes.
#include "merge_forms.h"

#if defined(__x86_64__)

#include "avx2.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "merge_networks.h"
}  // namespace

void mergeAvx2(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  mergeByNetworks<Avx2Lanes>(array, leftLow, leftHigh, rightLow, rightHigh);
}

#include "target_end.h"

#endif
