#pragma once

// The forms of merge and their table. A merge of two sorted runs of ints has only one possible
// result, so every form leaves the array mergeScalar's steps leave; the vector forms only take many
// steps at once. merge calls the form that the table prefers on this processor, chosen once per
// process.
#include <cstddef>

#include "form_table.h"
#include "merge_sort.h"
#include "processor_features.h"

using MergeRoutine = void (*)(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);

// The portable form, one step at a time (merge_scalar.cpp).
void mergeScalar(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);

#if defined(__x86_64__)
// By merging networks of eight plus eight elements; needs AVX2.
void mergeAvx2(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);
#elif defined(__aarch64__)
// By merging networks of four plus four elements, with NEON.
void mergeNeon(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);
#elif defined(__wasm_simd128__)
// By merging networks of four plus four elements, with WebAssembly's 128-bit SIMD.
void mergeWasmSimd(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);
#endif

// Every form built for this target, the one to prefer first; the last needs nothing.
inline constexpr Form<MergeRoutine> mergeForms[] = {
#if defined(__x86_64__)
    {"Avx2", mergeAvx2, TargetNeeds::avx2, 0},
#elif defined(__aarch64__)
    {"Neon", mergeNeon, 0, 0},
#elif defined(__wasm_simd128__)
    // Chosen when the module is built, not at run time: one built with -msimd128 has SIMD
    // wherever it loads at all.
    {"WasmSimd", mergeWasmSimd, 0, 0},
#endif
    {"Scalar", mergeScalar, 0, 0},
};

// merge, with `form` for the runs that it does not merge itself: merge is mergeWith the chosen
// form.
void mergeWith(MergeRoutine form, int* array, int leftLow, int leftHigh, int rightLow,
               int rightHigh);

// Whether one of the runs is empty, so that the other is the merge already: every form then
// leaves the array as it is.
inline bool eitherRunEmpty(int leftLow, int leftHigh, int rightLow, int rightHigh) {
  return leftHigh < leftLow || rightHigh < rightLow;
}

// Whether the scratch buffers, indexed like the array, hold the positions leftLow..rightHigh.
inline bool fitsScratch(int leftLow, int rightHigh) {
  return leftLow >= 0 && rightHigh < mergeCapacity;
}

// Takes the textbook steps of a merge from the position they have reached, putting out from
// `out` on what is left of the runs, left .. leftEnd - 1 and right .. rightEnd - 1. The left run
// lies before the right run in the array (it may read two elements past its end, which lie
// before the right run's end); every form ends with it (merge_scalar.cpp).
void mergeRestInto(int* out, const int* left, const int* leftEnd, const int* right,
                   const int* rightEnd);

// How many of the first `taken` elements that the textbook steps take from the runs
// left[0..leftCount-1] and right[0..rightCount-1] come from the left run: the least count such
// that the left element after them is not less than the right element before the rest. The
// vector forms go on from there by the textbook steps (merge_scalar.cpp).
std::ptrdiff_t leftTaken(const int* left, std::ptrdiff_t leftCount, const int* right,
                         std::ptrdiff_t rightCount, std::ptrdiff_t taken);

// Which width of merge in registers, of four, eight, sixteen and so on up to widest, takes runs of
// these lengths: the least that each run fits and both together fill, or 0 where none does.
inline int registerWidthFor(int leftCount, int rightCount, int widest) {
  for (int width = 4; width <= widest; width *= 2) {
    if (leftCount <= width && rightCount <= width && leftCount + rightCount >= width) {
      return width;
    }
  }
  return 0;
}
