// bubbleUp sixteen positions at a time, by the windows of window_pass.h, with AVX-512.
#include "bubble_up_forms.h"

#if defined(__x86_64__)

#include "avx512.h"

namespace {
constexpr bool insideTargetNamespace = true;
#include "window_pass.h"
}  // namespace

void bubbleUpAvx512(int* array, int low, int high) {
  windowPass<Avx512Lanes>(array, low, high);
}

#include "target_end.h"

#endif
