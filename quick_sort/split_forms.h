#pragma once

// The forms of split. Each partitions as splitScalar's two scans do, leaving the same array and
// returning the same index; the vector forms only find the elements to swap several at a time.
// split calls the form that preferredSplit chooses for this processor, chosen once per process.

using SplitRoutine = int (*)(int* array, int low, int high);

// The portable form: the two scans, one element at a time.
int splitScalar(int* array, int low, int high);

#if defined(__x86_64__)
// Blocks of 64 elements, compared four at a time with SSE2, which every x86-64 processor has.
int splitSse2(int* array, int low, int high);
// Blocks of 64 elements, compared eight at a time; needs AVX2, BMI1, BMI2 and LZCNT.
int splitAvx2(int* array, int low, int high);
#elif defined(__aarch64__)
// Blocks of 64 elements, compared four at a time with NEON.
int splitNeon(int* array, int low, int high);
#elif defined(__wasm_simd128__)
// Blocks of 64 elements, compared four at a time with WebAssembly's 128-bit SIMD.
int splitWasmSimd(int* array, int low, int high);
#endif

// The processor features that decide the form, each a bit of a set of them. Every x86-64
// processor has SSE2, and every one with BMI2 also has LZCNT, which not every compiler can ask
// about.
struct SplitFeature {
  static constexpr unsigned avx2 = 1U << 0U;
  static constexpr unsigned bmi1 = 1U << 1U;
  static constexpr unsigned bmi2 = 1U << 2U;
};

// A form of split: a processor runs it where it has every feature in `needs`.
struct SplitForm {
  const char* name;
  SplitRoutine split;
  unsigned needs;
};

// Every form built for this target, the one to prefer first; the last needs nothing.
inline constexpr SplitForm splitForms[] = {
#if defined(__x86_64__)
    {"Avx2", splitAvx2, SplitFeature::avx2 | SplitFeature::bmi1 | SplitFeature::bmi2},
    {"Sse2", splitSse2, 0},
#elif defined(__aarch64__)
    {"Neon", splitNeon, 0},
#elif defined(__wasm_simd128__)
    // Chosen when the module is built, not at run time: one built with -msimd128 has SIMD
    // wherever it loads at all.
    {"WasmSimd", splitWasmSimd, 0},
#endif
    {"Scalar", splitScalar, 0},
};

// Whether a processor with the features `has` runs the form.
constexpr bool runsWith(const SplitForm& form, unsigned has) {
  return (form.needs & ~has) == 0;
}

// The form split takes on a processor with the features `has`: the first that it runs.
const SplitForm& preferredSplit(unsigned has);

// The features of this processor, as the compiler's run-time support reads them.
unsigned splitFeaturesHere();

// The form split calls on this processor.
SplitRoutine chosenSplit();
