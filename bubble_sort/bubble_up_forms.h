#pragma once

// The forms of bubbleUp. Each makes the same pass as bubbleUpScalar and leaves the same array;
// the vector forms only take it several positions at a time. bubbleUp calls the form that
// preferredBubbleUp chooses for this processor, chosen once per process.
#include <cstddef>

using BubbleUpPass = void (*)(int* array, int low, int high);

// The portable form, one position at a time.
void bubbleUpScalar(int* array, int low, int high);

#if defined(__x86_64__)
// Eight positions at a time; needs AVX2.
void bubbleUpAvx2(int* array, int low, int high);
// Sixteen positions at a time; needs AVX-512 Foundation.
void bubbleUpAvx512(int* array, int low, int high);
#elif defined(__aarch64__)
// Four positions at a time, with NEON.
void bubbleUpNeon(int* array, int low, int high);
#elif defined(__wasm_simd128__)
// Four positions at a time, with WebAssembly's 128-bit SIMD.
void bubbleUpWasmSimd(int* array, int low, int high);
#endif

// The processor features that decide the form, each a bit of a set of them.
struct PassFeature {
  static constexpr unsigned avx2 = 1U << 0U;
  static constexpr unsigned avx512f = 1U << 1U;
  static constexpr unsigned avx512vbmi2 = 1U << 2U;
};

// A form of bubbleUp: a processor runs it where it has every feature in `needs`, and the form
// pays there where it also has every feature in `paysWith`.
struct BubbleUpForm {
  const char* name;
  BubbleUpPass pass;
  unsigned needs;
  unsigned paysWith;
};

// Every form built for this target, the one to prefer first; the last needs nothing.
inline constexpr BubbleUpForm bubbleUpForms[] = {
#if defined(__x86_64__)
    // AVX-512 takes twice the positions of AVX2 at a time. VBMI2 tells the processors on which
    // that pays (Intel from Ice Lake on; AMD from Zen 4 on, where it takes 0.88-0.91 of the AVX2
    // pass's time, and 0.55 on Zen 5) from the first AVX-512 processors (Skylake-SP, Cascade
    // Lake), on which it was found no faster than AVX2.
    {"Avx512", bubbleUpAvx512, PassFeature::avx512f, PassFeature::avx512vbmi2},
    {"Avx2", bubbleUpAvx2, PassFeature::avx2, 0},
#elif defined(__aarch64__)
    {"Neon", bubbleUpNeon, 0, 0},
#elif defined(__wasm_simd128__)
    // Chosen when the module is built, not at run time: one built with -msimd128 has SIMD
    // wherever it loads at all.
    {"WasmSimd", bubbleUpWasmSimd, 0, 0},
#endif
    {"Scalar", bubbleUpScalar, 0, 0},
};

// Whether a processor with the features `has` runs the form.
constexpr bool runsWith(const BubbleUpForm& form, unsigned has) {
  return (form.needs & ~has) == 0;
}

// The form bubbleUp takes on a processor with the features `has`: the first that it runs and that
// pays there.
const BubbleUpForm& preferredBubbleUp(unsigned has);

// The features of this processor, as the compiler's run-time support reads them.
unsigned passFeaturesHere();

// The form bubbleUp calls on this processor.
BubbleUpPass chosenBubbleUp();

// Finishes a pass from position top down to low + 1 (top >= low), with above the least of the
// elements above top as the pass found them (INT_MAX when there are none). Every form ends with it.
void carryDown(int* array, int low, std::ptrdiff_t top, int above);
