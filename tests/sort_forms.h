#pragma once

// Every form of the sorts' steps that is built for this target, with what the processor needs to
// run it, asked here independently of the sorts' own choice, so that the tests can hold every
// form to its textbook step and check which form each dispatcher chose.
#include <vector>

#include "bubble_up_forms.h"
#include "merge_forms.h"
#include "split_forms.h"

// An instruction set a form needs.
struct InstructionSet {
  const char* name;
  bool (*runsHere)();
};

inline bool runsAnywhere() {
  return true;
}

inline constexpr InstructionSet anyProcessor{"any processor", runsAnywhere};

#if defined(__x86_64__)
inline bool runsAvx2() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("avx2"));
}

// AVX2 with BMI1 and BMI2, and so LZCNT, which every processor with BMI2 has.
inline bool runsAvx2WithBmi() {
  __builtin_cpu_init();
  return runsAvx2() && static_cast<bool>(__builtin_cpu_supports("bmi")) &&
         static_cast<bool>(__builtin_cpu_supports("bmi2"));
}

inline bool runsAvx512() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("avx512f"));
}

// AVX-512 pays for the bubble pass on the processors that also have VBMI2.
inline bool hasAvx512Vbmi2() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("avx512vbmi2"));
}

inline constexpr InstructionSet avx2{"AVX2", runsAvx2};
inline constexpr InstructionSet avx2WithBmi{"AVX2 with BMI2", runsAvx2WithBmi};
inline constexpr InstructionSet avx512{"AVX-512", runsAvx512};
#endif

template <typename Routine>
struct Form {
  const char* name;
  Routine routine;
  InstructionSet needs;
};

inline std::vector<Form<BubbleUpPass>> bubbleUpForms() {
  std::vector<Form<BubbleUpPass>> forms = {{"Scalar", bubbleUpScalar, anyProcessor}};
#if defined(__x86_64__)
  forms.push_back({"Avx2", bubbleUpAvx2, avx2});
  forms.push_back({"Avx512", bubbleUpAvx512, avx512});
#elif defined(__aarch64__)
  forms.push_back({"Neon", bubbleUpNeon, anyProcessor});
#endif
  return forms;
}

// The form bubbleUp should choose here: the widest this processor runs, but AVX-512 only where
// it pays.
inline BubbleUpPass expectedBubbleUp() {
#if defined(__x86_64__)
  if (runsAvx512() && hasAvx512Vbmi2()) {
    return bubbleUpAvx512;
  }
  if (runsAvx2()) {
    return bubbleUpAvx2;
  }
#elif defined(__aarch64__)
  return bubbleUpNeon;
#endif
  return bubbleUpScalar;
}

inline std::vector<Form<SplitRoutine>> splitForms() {
  std::vector<Form<SplitRoutine>> forms = {{"Scalar", splitScalar, anyProcessor}};
#if defined(__x86_64__)
  forms.push_back({"Sse2", splitSse2, anyProcessor});
  forms.push_back({"Avx2", splitAvx2, avx2WithBmi});
#elif defined(__aarch64__)
  forms.push_back({"Neon", splitNeon, anyProcessor});
#endif
  return forms;
}

// The form split should choose here: the widest this processor runs.
inline SplitRoutine expectedSplit() {
#if defined(__x86_64__)
  return runsAvx2WithBmi() ? splitAvx2 : splitSse2;
#elif defined(__aarch64__)
  return splitNeon;
#else
  return splitScalar;
#endif
}

inline std::vector<Form<MergeRoutine>> mergeForms() {
  std::vector<Form<MergeRoutine>> forms = {{"Scalar", mergeScalar, anyProcessor}};
#if defined(__x86_64__)
  forms.push_back({"Avx2", mergeAvx2, avx2});
#elif defined(__aarch64__)
  forms.push_back({"Neon", mergeNeon, anyProcessor});
#endif
  return forms;
}

// The form merge should choose here.
inline MergeRoutine expectedMerge() {
#if defined(__x86_64__)
  return runsAvx2() ? mergeAvx2 : mergeScalar;
#elif defined(__aarch64__)
  return mergeNeon;
#else
  return mergeScalar;
#endif
}
