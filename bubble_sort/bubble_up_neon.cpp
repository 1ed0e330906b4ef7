// bubbleUp four positions at a time, by the windows of window_pass.h, with NEON, which every
// 64-bit ARM processor has.
#include "bubble_up_forms.h"

#if defined(__aarch64__)

#include <arm_neon.h>

#include <climits>
#include <cstddef>

namespace {
namespace neon {

constexpr bool insideTargetNamespace = true;

struct Lanes {
  using Vector = int32x4_t;
  static constexpr int count = 4;

  static Vector load(const int* elements) {
    return vld1q_s32(elements);
  }

  static void store(int* elements, Vector four) {
    vst1q_s32(elements, four);
  }

  static Vector minimum(Vector a, Vector b) {
    return vminq_s32(a, b);
  }

  static Vector maximum(Vector a, Vector b) {
    return vmaxq_s32(a, b);
  }

  static Vector broadcast(int value) {
    return vdupq_n_s32(value);
  }

  static int lowest(Vector four) {
    return vgetq_lane_s32(four, 0);
  }

  template <int n>
  static Vector shiftInFromAbove(Vector below, Vector above) {
    return vextq_s32(below, above, n);
  }
};

#include "window_pass.h"

}  // namespace neon
}  // namespace

void bubbleUpNeon(int* array, int low, int high) {
  neon::windowPass<neon::Lanes>(array, low, high);
}

#endif
