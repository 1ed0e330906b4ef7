// bubbleUp eight positions at a time, by the windows of window_pass.h, with AVX2.
#include "bubble_up_forms.h"

#if defined(__x86_64__)

#include "avx2.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "window_pass.h"
}  // namespace

void bubbleUpAvx2(int* array, int low, int high) {
  windowPass<Avx2Lanes>(array, low, high);
}

#include "target_end.h"

#endif
