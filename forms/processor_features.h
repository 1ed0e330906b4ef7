#pragma once

// The processor features that decide which form of a step runs, each a bit of a set of them; the
// instruction sets that each vector target's code is compiled for, as such a set; the decoding of
// the features from the words that x86-64's cpuid and XCR0 report; and the one reader of this
// processor's features.
#include <cstdint>

struct Feature {
  static constexpr unsigned popcnt = 1U << 0U;
  static constexpr unsigned lzcnt = 1U << 1U;
  static constexpr unsigned bmi1 = 1U << 2U;
  static constexpr unsigned bmi2 = 1U << 3U;
  static constexpr unsigned avx2 = 1U << 4U;
  static constexpr unsigned avx512f = 1U << 5U;
  static constexpr unsigned avx512vbmi2 = 1U << 6U;
  static constexpr unsigned avx512vl = 1U << 7U;
};

// What the code of each x86-64 target may use: avx2.h and avx512.h compile for exactly these
// sets (the compilers also let the code of AVX2 use POPCNT, which is why it is named), so a form
// built for a target needs all of its set. SSE2 needs nothing: every x86-64 processor has it.
struct TargetNeeds {
  static constexpr unsigned avx2 =
      Feature::avx2 | Feature::bmi1 | Feature::bmi2 | Feature::lzcnt | Feature::popcnt;
  static constexpr unsigned avx512 = avx2 | Feature::avx512f;
};

// The words that the features are decoded from: ECX of cpuid leaf 1, EBX and ECX of leaf 7 (subleaf
// 0), ECX of leaf 0x80000001, and XCR0, the states the operating system saves on a switch of task
// (read only where leaf 1 reports OSXSAVE). A leaf the processor lacks reads as zeros.
struct CpuidWords {
  unsigned leaf1Ecx = 0;
  unsigned leaf7Ebx = 0;
  unsigned leaf7Ecx = 0;
  unsigned extendedLeaf1Ecx = 0;
  std::uint64_t xcr0 = 0;
};

// The features the words report, a vector instruction set counted only where the operating system
// saves its registers: AVX2 where XCR0 holds the SSE and YMM states, AVX-512 where it holds the
// opmask and ZMM states as well, and neither where OSXSAVE says XCR0 cannot be read.
unsigned featuresOf(const CpuidWords& words);

// This processor's features, decoded by featuresOf from its own cpuid and XCR0; none on a
// processor other than x86-64, where no feature decides the form.
unsigned featuresHere();
