// Which form of each step the library takes on which processor. The decoding of the features is
// held to the words of processors that report each feature alone, or a vector set whose
// registers the operating system does not save; the choosers are given every set of features that
// tells their forms apart; the library's own reading of this processor's features is checked
// against the compiler's run-time support, and the live choice against it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "bubble_up_forms.h"
#include "form_table.h"
#include "merge_forms.h"
#include "processor_features.h"
#include "split_forms.h"

namespace {

// What the words of one processor's cpuid and XCR0 report.
struct Decoding {
  const char* processor;
  CpuidWords words;
  unsigned has;
};

constexpr unsigned bit(unsigned index) {
  return 1U << index;
}

constexpr unsigned osxsave = bit(27);
constexpr std::uint64_t sseAndYmm = 0x07U;    // x87, SSE and YMM
constexpr std::uint64_t allOfAvx512 = 0xe7U;  // and the opmask and both halves of ZMM
// Leaf 7's EBX with AVX2, AVX512F and AVX512VL, and its ECX with VBMI2.
constexpr unsigned avx512Ebx = bit(5) | bit(16) | bit(31);
constexpr unsigned vbmi2Ecx = bit(6);

TEST(FormChoice, FeaturesAreDecodedFromTheirOwnBitsAndOnlyWhereTheirStateIsSaved) {
  const Decoding decodings[] = {
      {"nothing reported", {}, 0},
      {"POPCNT alone", {.leaf1Ecx = bit(23)}, Feature::popcnt},
      {"BMI1 alone", {.leaf7Ebx = bit(3)}, Feature::bmi1},
      {"BMI2 alone", {.leaf7Ebx = bit(8)}, Feature::bmi2},
      {"LZCNT alone", {.extendedLeaf1Ecx = bit(5)}, Feature::lzcnt},
      {"AVX2 alone", {.leaf1Ecx = osxsave, .leaf7Ebx = bit(5), .xcr0 = sseAndYmm}, Feature::avx2},
      {"AVX512F alone",
       {.leaf1Ecx = osxsave, .leaf7Ebx = bit(16), .xcr0 = allOfAvx512},
       Feature::avx512f},
      {"AVX512VL alone",
       {.leaf1Ecx = osxsave, .leaf7Ebx = bit(31), .xcr0 = allOfAvx512},
       Feature::avx512vl},
      {"VBMI2 alone",
       {.leaf1Ecx = osxsave, .leaf7Ecx = vbmi2Ecx, .xcr0 = allOfAvx512},
       Feature::avx512vbmi2},
      // Each bit read from another word than its own.
      {"BMI2's bit in leaf 1",
       {.leaf1Ecx = osxsave | bit(8), .leaf7Ecx = bit(8), .xcr0 = sseAndYmm},
       0},
      {"POPCNT's and LZCNT's bits in leaf 7",
       {.leaf7Ebx = bit(23) | bit(5) | bit(16), .leaf7Ecx = bit(23) | bit(5)},
       0},
      {"AVX2's bit in leaf 7's ECX",
       {.leaf1Ecx = osxsave, .leaf7Ecx = bit(5), .xcr0 = sseAndYmm},
       0},
      // The operating system saves too little for the vector sets reported.
      {"AVX2 with OSXSAVE clear", {.leaf7Ebx = bit(5), .xcr0 = sseAndYmm}, 0},
      {"AVX2 with the YMM state off", {.leaf1Ecx = osxsave, .leaf7Ebx = bit(5), .xcr0 = 0x03U}, 0},
      {"AVX2 with the SSE state off", {.leaf1Ecx = osxsave, .leaf7Ebx = bit(5), .xcr0 = 0x05U}, 0},
      {"AVX-512 with OSXSAVE clear",
       {.leaf1Ecx = bit(23), .leaf7Ebx = avx512Ebx, .leaf7Ecx = vbmi2Ecx, .xcr0 = allOfAvx512},
       Feature::popcnt},
      {"AVX-512 with the ZMM states off",
       {.leaf1Ecx = osxsave, .leaf7Ebx = avx512Ebx, .leaf7Ecx = vbmi2Ecx, .xcr0 = sseAndYmm},
       Feature::avx2},
      {"AVX-512 with the opmask state off",
       {.leaf1Ecx = osxsave, .leaf7Ebx = avx512Ebx, .leaf7Ecx = vbmi2Ecx, .xcr0 = 0xc7U},
       Feature::avx2},
      {"AVX-512 with ZMM16-31 off",
       {.leaf1Ecx = osxsave, .leaf7Ebx = avx512Ebx, .leaf7Ecx = vbmi2Ecx, .xcr0 = 0x67U},
       Feature::avx2},
      {"everything, with XCR0's other states set too",
       {.leaf1Ecx = osxsave | bit(23),
        .leaf7Ebx = avx512Ebx | bit(3) | bit(8),
        .leaf7Ecx = vbmi2Ecx,
        .extendedLeaf1Ecx = bit(5),
        .xcr0 = 0x2ffU},
       TargetNeeds::avx512 | Feature::avx512vl | Feature::avx512vbmi2},
  };
  for (const Decoding& decoding : decodings) {
    EXPECT_EQ(featuresOf(decoding.words), decoding.has) << decoding.processor;
  }
}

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

// The features named in a target attribute's list, as GCC and clang name them; an unknown name
// gives a bit of its own, which no set of TargetNeeds holds.
unsigned featuresNamed(std::string_view list) {
  constexpr struct {
    std::string_view name;
    unsigned feature;
  } names[] = {{"popcnt", Feature::popcnt}, {"lzcnt", Feature::lzcnt},
               {"bmi", Feature::bmi1},      {"bmi2", Feature::bmi2},
               {"avx2", Feature::avx2},     {"avx512f", Feature::avx512f}};
  unsigned has = 0;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    unsigned feature = 1U << 31U;
    for (const auto& known : names) {
      feature = known.name == name ? known.feature : feature;
    }
    has |= feature;
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return has;
}

// A vector target's code is compiled for the sets its header names, once for clang and once for
// GCC: both lists must be exactly its TargetNeeds, or a form would run on a processor without a
// set that its code may use.
TEST(FormChoice, EachTargetNeedsEverySetItsCodeIsCompiledFor) {
  const struct {
    const char* header;
    unsigned needs;
  } targets[] = {{"forms/avx2.h", TargetNeeds::avx2}, {"forms/avx512.h", TargetNeeds::avx512}};
  for (const auto& target : targets) {
    std::ifstream file(std::string(PROJECT_SOURCE_DIR) + "/" + target.header);
    ASSERT_TRUE(file) << target.header;
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    constexpr std::string_view opening = "target(\"";
    int lists = 0;
    for (std::size_t at = source.find(opening); at != std::string::npos;
         at = source.find(opening, at + 1)) {
      const std::size_t begin = at + opening.size();
      const std::string list = source.substr(begin, source.find('"', begin) - begin);
      EXPECT_EQ(featuresNamed(list), target.needs) << target.header << ": " << list;
      ++lists;
    }
    EXPECT_EQ(lists, 2) << target.header << ": one list for clang and one for GCC";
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
