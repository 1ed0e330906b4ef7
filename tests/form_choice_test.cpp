// Which form of each step the library takes on which processor. The choosers are given every set
// of features that tells their forms apart; the library's own reading of this processor's
// features is checked against the compiler's run-time support, and the live choice against it.
#include <gtest/gtest.h>

#include "bubble_up_forms.h"
#include "form_table.h"
#include "merge_forms.h"
#include "processor_features.h"
#include "split_forms.h"

namespace {

#if defined(__x86_64__)
// A processor with the features `has`, and the form each step's chooser should take on it.
struct Choice {
  const char* processor;
  unsigned has;
  const char* bubbleUp;
  const char* merge;
  const char* split;
};

void expectChoice(const Choice& choice) {
  EXPECT_STREQ(preferredForm(bubbleUpForms, choice.has).name, choice.bubbleUp) << choice.processor;
  EXPECT_STREQ(preferredForm(mergeForms, choice.has).name, choice.merge) << choice.processor;
  EXPECT_STREQ(preferredForm(splitForms, choice.has).name, choice.split) << choice.processor;
}

TEST(FormChoice, EachStepTakesTheFormsThatRunAndPayThere) {
  const Choice choices[] = {
      {"SSE2 alone", 0, "Scalar", "Scalar", "Sse2"},
      {"AVX2 with its bit-manipulation sets", TargetNeeds::avx2, "Avx2", "Avx2", "Avx2"},
      {"AVX-512 without VBMI2", TargetNeeds::avx512, "Avx2", "Avx2", "Avx2"},
      {"AVX-512 with VBMI2", TargetNeeds::avx512 | Feature::avx512vbmi2, "Avx512", "Avx2", "Avx2"},
  };
  for (const Choice& choice : choices) {
    expectChoice(choice);
  }
}

// A virtual machine may report AVX2 without one of the sets that code compiled for AVX2 uses,
// POPCNT among them: no AVX2 or AVX-512 form may run there, where it would stop on an illegal
// instruction.
TEST(FormChoice, NoVectorFormRunsWithoutEverySetOfItsTarget) {
  for (unsigned missing = 1; missing != 0; missing <<= 1U) {
    if ((TargetNeeds::avx512 & missing) == 0) {
      continue;
    }
    const unsigned has = (TargetNeeds::avx512 | Feature::avx512vbmi2) & ~missing;
    const bool avx2Runs = (TargetNeeds::avx2 & missing) == 0;
    expectChoice({"AVX-512 with VBMI2 less one set", has, avx2Runs ? "Avx2" : "Scalar",
                  avx2Runs ? "Avx2" : "Scalar", avx2Runs ? "Avx2" : "Sse2"});
  }
}

// This processor's features as the compiler's run-time support reads them. clang before 19 has no
// name for LZCNT there, so the library's own reading stands in for that one bit.
unsigned featuresAsTheCompilerReadsThem() {
  __builtin_cpu_init();
  const auto bitIf = [](bool supported, unsigned feature) { return supported ? feature : 0U; };
  unsigned has = bitIf(__builtin_cpu_supports("popcnt"), Feature::popcnt) |
                 bitIf(__builtin_cpu_supports("bmi"), Feature::bmi1) |
                 bitIf(__builtin_cpu_supports("bmi2"), Feature::bmi2) |
                 bitIf(__builtin_cpu_supports("avx2"), Feature::avx2) |
                 bitIf(__builtin_cpu_supports("avx512f"), Feature::avx512f) |
                 bitIf(__builtin_cpu_supports("avx512vbmi2"), Feature::avx512vbmi2) |
                 bitIf(__builtin_cpu_supports("avx512vl"), Feature::avx512vl);
#if defined(__clang__) && __clang_major__ < 19
  has |= featuresHere() & Feature::lzcnt;
#else
  has |= bitIf(__builtin_cpu_supports("lzcnt"), Feature::lzcnt);
#endif
  return has;
}

TEST(FormChoice, TheLibraryReadsThisProcessorsFeaturesAsTheCompilerDoes) {
  EXPECT_EQ(featuresHere(), featuresAsTheCompilerReadsThem());
}

// Every form leaves the same array, so only this tells whether each routine calls the form it
// should on this processor.
TEST(FormChoice, EachRoutineCallsTheFormChosenForThisProcessor) {
  const unsigned has = featuresAsTheCompilerReadsThem();
  EXPECT_EQ(ChosenForm<bubbleUpForms>::routine(), preferredForm(bubbleUpForms, has).routine);
  EXPECT_EQ(ChosenForm<mergeForms>::routine(), preferredForm(mergeForms, has).routine);
  EXPECT_EQ(ChosenForm<splitForms>::routine(), preferredForm(splitForms, has).routine);
}
#else
// No feature of the processor decides the form here: each step takes its one form for the target.
TEST(FormChoice, EachRoutineCallsTheOneFormOfTheTarget) {
  EXPECT_EQ(featuresHere(), 0U);
  EXPECT_EQ(ChosenForm<bubbleUpForms>::routine(), bubbleUpForms[0].routine);
  EXPECT_EQ(ChosenForm<mergeForms>::routine(), mergeForms[0].routine);
  EXPECT_EQ(ChosenForm<splitForms>::routine(), splitForms[0].routine);
}
#endif

#if defined(__wasm__)
// A module built for WebAssembly's SIMD takes every step's SIMD form, and one built without it the
// portable forms: the build says which it is, apart from the compiler's own macro.
TEST(FormChoice, AWebAssemblyModuleTakesTheFormsItWasBuiltFor) {
  const char* const expected = WASM_SIMD_BUILD ? "WasmSimd" : "Scalar";
  EXPECT_STREQ(preferredForm(bubbleUpForms, 0).name, expected);
  EXPECT_STREQ(preferredForm(mergeForms, 0).name, expected);
  EXPECT_STREQ(preferredForm(splitForms, 0).name, expected);
}
#endif

}  // namespace
