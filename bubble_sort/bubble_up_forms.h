#pragma once

// The forms of bubbleUp and their table. Each makes the same pass as bubbleUpScalar and leaves the
// same array; the vector forms only take it several positions at a time. bubbleUp calls the form
// that the table prefers on this processor, chosen once per process.
#include <cstddef>

#include "form_table.h"
#include "processor_features.h"

using BubbleUpPass = void (*)(int* array, int low, int high);

// The portable form, one position at a time (bubble_up_scalar.cpp).
void bubbleUpScalar(int* array, int low, int high);

// Finishes a pass from position top down to low + 1 (top >= low), with above the least of the
// elements above top as the pass found them (INT_MAX when there are none). Every form ends with it
// (bubble_up_scalar.cpp).
void carryDown(int* array, int low, std::ptrdiff_t top, int above);

#if defined(__x86_64__)
// Eight positions at a time, with AVX2.
void bubbleUpAvx2(int* array, int low, int high);
// Sixteen positions at a time, with AVX-512 Foundation.
void bubbleUpAvx512(int* array, int low, int high);
#elif defined(__aarch64__)
// Four positions at a time, with NEON.
void bubbleUpNeon(int* array, int low, int high);
#elif defined(__wasm_simd128__)
// Four positions at a time, with WebAssembly's 128-bit SIMD.
void bubbleUpWasmSimd(int* array, int low, int high);
#endif

// Every form built for this target, the one to prefer first; the last needs nothing.
inline constexpr Form<BubbleUpPass> bubbleUpForms[] = {
#if defined(__x86_64__)
    // AVX-512 takes twice the positions of AVX2 at a time. VBMI2 tells the processors on which
    // that pays (Intel from Ice Lake on, AMD from Zen 4 on) from the first AVX-512 processors
    // (Skylake-SP, Cascade Lake), on which it was found no faster than AVX2: the performance page
    // gives the times measured.
    {"Avx512", bubbleUpAvx512, TargetNeeds::avx512, Feature::avx512vbmi2},
    {"Avx2", bubbleUpAvx2, TargetNeeds::avx2, 0},
#elif defined(__aarch64__)
    {"Neon", bubbleUpNeon, 0, 0},
#elif defined(__wasm_simd128__)
    // Chosen when the module is built, not at run time: one built with -msimd128 has SIMD
    // wherever it loads at all.
    {"WasmSimd", bubbleUpWasmSimd, 0, 0},
#endif
    {"Scalar", bubbleUpScalar, 0, 0},
};
