// merge by the bitonic merging networks of merge_networks.h, with NEON, which every 64-bit ARM
// processor has: four lanes.
#include "merge_forms.h"

#if defined(__aarch64__)

#include "neon.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "merge_networks.h"
}  // namespace

void mergeNeon(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  mergeByNetworks<NeonLanes>(array, leftLow, leftHigh, rightLow, rightHigh);
}

#endif
