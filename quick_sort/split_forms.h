#pragma once

// The forms of split and their table. Each partitions as splitScalar's two scans do, leaving the
// same array and returning the same index; the vector forms only find the elements to swap
// several at a time. split calls the form that the table prefers on this processor, chosen once
// per process.
#include "form_table.h"
#include "processor_features.h"

using SplitRoutine = int (*)(int* array, int low, int high);

// The portable form: the two scans, one element at a time (split_scalar.cpp).
int splitScalar(int* array, int low, int high);

#if defined(__x86_64__)
// Blocks of 64 elements, compared four at a time with SSE2, which every x86-64 processor has.
int splitSse2(int* array, int low, int high);
// Blocks of 64 elements, compared eight at a time, with AVX2.
int splitAvx2(int* array, int low, int high);
#elif defined(__aarch64__)
// Blocks of 64 elements, compared four at a time with NEON.
int splitNeon(int* array, int low, int high);
#elif defined(__wasm_simd128__)
// Blocks of 64 elements, compared four at a time with WebAssembly's 128-bit SIMD.
int splitWasmSimd(int* array, int low, int high);
#endif

// Every form built for this target, the one to prefer first; the last needs nothing.
inline constexpr Form<SplitRoutine> splitForms[] = {
#if defined(__x86_64__)
    {"Avx2", splitAvx2, TargetNeeds::avx2, 0},
    {"Sse2", splitSse2, 0, 0},
#elif defined(__aarch64__)
    {"Neon", splitNeon, 0, 0},
#elif defined(__wasm_simd128__)
    // Chosen when the module is built, not at run time: one built with -msimd128 has SIMD
    // wherever it loads at all.
    {"WasmSimd", splitWasmSimd, 0, 0},
#endif
    {"Scalar", splitScalar, 0, 0},
};
