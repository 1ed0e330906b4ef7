// Which form of each step the library takes on which processor. The choosers are given every set
// of features that tells their forms apart; the live choice is checked against this processor's
// features as cpuid reports them, read apart from the compiler's run-time support that the
// library asks.
#include <gtest/gtest.h>

#include "bubble_up_forms.h"
#include "cpuid_features.h"
#include "merge_forms.h"
#include "split_forms.h"

namespace {

// A processor with the features `has`, on which the chooser should take the form `expected`.
struct Choice {
  const char* processor;
  unsigned has;
  const char* expected;
};

#if defined(__x86_64__)
constexpr unsigned avx512Processor = PassFeature::avx2 | PassFeature::avx512f;

TEST(FormChoice, BubbleUpTakesAvx512OnlyWhereItPays) {
  const Choice choices[] = {
      {"SSE2 alone", 0, "Scalar"},
      {"AVX2", PassFeature::avx2, "Avx2"},
      {"AVX-512 without VBMI2", avx512Processor, "Avx2"},
      {"AVX-512 with VBMI2", avx512Processor | PassFeature::avx512vbmi2, "Avx512"},
  };
  for (const Choice& choice : choices) {
    EXPECT_STREQ(preferredBubbleUp(choice.has).name, choice.expected) << choice.processor;
  }
}

TEST(FormChoice, MergeTakesAvx2WhereThereIsAvx2) {
  const Choice choices[] = {
      {"SSE2 alone", 0, "Scalar"},
      {"AVX2", MergeFeature::avx2, "Avx2"},
  };
  for (const Choice& choice : choices) {
    EXPECT_STREQ(preferredMerge(choice.has).name, choice.expected) << choice.processor;
  }
}

TEST(FormChoice, SplitTakesAvx2OnlyWithBmi1AndBmi2) {
  constexpr unsigned bmi = SplitFeature::bmi1 | SplitFeature::bmi2;
  const Choice choices[] = {
      {"SSE2 alone", 0, "Sse2"},
      {"BMI1 and BMI2 without AVX2", bmi, "Sse2"},
      {"AVX2 without BMI2", SplitFeature::avx2 | SplitFeature::bmi1, "Sse2"},
      {"AVX2 with BMI1 and BMI2", SplitFeature::avx2 | bmi, "Avx2"},
  };
  for (const Choice& choice : choices) {
    EXPECT_STREQ(preferredSplit(choice.has).name, choice.expected) << choice.processor;
  }
}

// This processor's features as each step's chooser knows them, from cpuid.
unsigned passFeaturesOf(const CpuidFeatures& has) {
  return (has.avx2 ? PassFeature::avx2 : 0) | (has.avx512f ? PassFeature::avx512f : 0) |
         (has.avx512vbmi2 ? PassFeature::avx512vbmi2 : 0);
}

unsigned mergeFeaturesOf(const CpuidFeatures& has) {
  return has.avx2 ? MergeFeature::avx2 : 0;
}

unsigned splitFeaturesOf(const CpuidFeatures& has) {
  return (has.avx2 ? SplitFeature::avx2 : 0) | (has.bmi1 ? SplitFeature::bmi1 : 0) |
         (has.bmi2 ? SplitFeature::bmi2 : 0);
}

TEST(FormChoice, TheLibraryReadsThisProcessorsFeaturesAsCpuidReportsThem) {
  const CpuidFeatures has = cpuidFeatures();
  EXPECT_EQ(passFeaturesHere(), passFeaturesOf(has));
  EXPECT_EQ(mergeFeaturesHere(), mergeFeaturesOf(has));
  EXPECT_EQ(splitFeaturesHere(), splitFeaturesOf(has));
}

// Every form leaves the same array, so only this tells whether each routine calls the form it
// should on this processor.
TEST(FormChoice, EachRoutineCallsTheFormChosenForThisProcessor) {
  const CpuidFeatures has = cpuidFeatures();
  EXPECT_EQ(chosenBubbleUp(), preferredBubbleUp(passFeaturesOf(has)).pass);
  EXPECT_EQ(chosenMerge(), preferredMerge(mergeFeaturesOf(has)).merge);
  EXPECT_EQ(chosenSplit(), preferredSplit(splitFeaturesOf(has)).split);
}
#else
// No feature of the processor decides the form here: each step takes its one form for the target.
TEST(FormChoice, EachRoutineCallsTheOneFormOfTheTarget) {
  EXPECT_EQ(passFeaturesHere(), 0U);
  EXPECT_EQ(mergeFeaturesHere(), 0U);
  EXPECT_EQ(splitFeaturesHere(), 0U);
  EXPECT_EQ(chosenBubbleUp(), bubbleUpForms[0].pass);
  EXPECT_EQ(chosenMerge(), mergeForms[0].merge);
  EXPECT_EQ(chosenSplit(), splitForms[0].split);
}
#endif

#if defined(__wasm__)
// A module built for WebAssembly's SIMD takes every step's SIMD form, and one built without it the
// portable forms: the build says which it is, apart from the compiler's own macro.
TEST(FormChoice, AWebAssemblyModuleTakesTheFormsItWasBuiltFor) {
  const char* const expected = WASM_SIMD_BUILD ? "WasmSimd" : "Scalar";
  EXPECT_STREQ(preferredBubbleUp(0).name, expected);
  EXPECT_STREQ(preferredMerge(0).name, expected);
  EXPECT_STREQ(preferredSplit(0).name, expected);
}
#endif

}  // namespace
