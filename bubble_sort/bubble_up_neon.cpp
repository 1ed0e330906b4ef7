// bubbleUp four positions at a time, by the windows of window_pass.h, with NEON.
#include "bubble_up_forms.h"

#if defined(__aarch64__)

#include "neon.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "window_pass.h"
}  // namespace

void bubbleUpNeon(int* array, int low, int high) {
  windowPass<NeonLanes>(array, low, high);
}

#endif
