// Each chain is written out in assembly, in a function of its own, so that its instructions are
// exactly those named and each depends on the one before it in its chain; the loop's own counting
// runs beside the chains.
#include "carried_chains.h"

#include "processor_features.h"

#if defined(__x86_64__)

namespace {

// The scalar merge's and the scalar pass's chain: a compare of the carried value, and a
// conditional move into it on the compare's flags, once for each element the merge puts out and
// once for each two positions the pass walks.
[[gnu::noinline]] void compareAndMoveChain(long units) {
  int carried = 0;
  const int other = 1;
  for (long unit = 0; unit < units; unit += 4) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "cmp %1, %0\n\tcmovg %1, %0\n\t"
        "cmp %1, %0\n\tcmovg %1, %0\n\t"
        "cmp %1, %0\n\tcmovg %1, %0\n\t"
        "cmp %1, %0\n\tcmovg %1, %0"
        : "+r"(carried)
        : "r"(other)
        : "cc");
  }
}

// Eight chains of conditional moves side by side, none waiting on another: how many conditional
// moves the processor runs a cycle, which the scalar loops hold several of for each one on their
// chain.
[[gnu::noinline]] void conditionalMovesSideBySide(long units) {
  int first = 1;
  int second = 2;
  int third = 3;
  int fourth = 4;
  int fifth = 5;
  int sixth = 6;
  int seventh = 7;
  int eighth = 8;
  const int other = 9;
  for (long unit = 0; unit < units; unit += 8) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "cmovg %8, %0\n\tcmovg %8, %1\n\tcmovg %8, %2\n\tcmovg %8, %3\n\t"
        "cmovg %8, %4\n\tcmovg %8, %5\n\tcmovg %8, %6\n\tcmovg %8, %7"
        : "+r"(first), "+r"(second), "+r"(third), "+r"(fourth), "+r"(fifth), "+r"(sixth),
          "+r"(seventh), "+r"(eighth)
        : "r"(other));
  }
}

// The AVX2 pass's chain, and the step of every vector network: the lane-wise minimum of eight ints.
[[gnu::noinline]] void vectorMinimumChain(long units) {
  for (long unit = 0; unit < units; unit += 4) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "vpminsd %%ymm1, %%ymm0, %%ymm0\n\t"
        "vpminsd %%ymm1, %%ymm0, %%ymm0\n\t"
        "vpminsd %%ymm1, %%ymm0, %%ymm0\n\t"
        "vpminsd %%ymm1, %%ymm0, %%ymm0"
        :
        :
        : "xmm0", "xmm1");
  }
  asm volatile("vzeroupper");  // NOLINT(hicpp-no-assembler): leaves no upper halves dirty
}

// Eight chains of lane-crossing permutes side by side: how many the processor runs a cycle. The
// AVX2 pass's loop holds two of them for each eight positions, and its model is bound by the
// shuffles.
[[gnu::noinline]] void permutesSideBySide(long units) {
  for (long unit = 0; unit < units; unit += 8) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "vpermd %%ymm0, %%ymm8, %%ymm0\n\tvpermd %%ymm1, %%ymm8, %%ymm1\n\t"
        "vpermd %%ymm2, %%ymm8, %%ymm2\n\tvpermd %%ymm3, %%ymm8, %%ymm3\n\t"
        "vpermd %%ymm4, %%ymm8, %%ymm4\n\tvpermd %%ymm5, %%ymm8, %%ymm5\n\t"
        "vpermd %%ymm6, %%ymm8, %%ymm6\n\tvpermd %%ymm7, %%ymm8, %%ymm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  }
  asm volatile("vzeroupper");  // NOLINT(hicpp-no-assembler): leaves no upper halves dirty
}

// The AVX2 merge's chain, from one network's upper vector to the next's: the upper vector
// reversed (vpermd), the larger of it and the vector loaded (vpmaxsd), then the three levels of
// the bitonic sort, each a shuffle, a minimum and a maximum side by side, and a blend.
[[gnu::noinline]] void mergeNetworkChain(long units) {
  for (long unit = 0; unit < units; ++unit) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "vpermd %%ymm0, %%ymm2, %%ymm0\n\t"
        "vpmaxsd %%ymm5, %%ymm0, %%ymm0\n\t"
        "vperm2i128 $1, %%ymm0, %%ymm0, %%ymm3\n\t"
        "vpmaxsd %%ymm3, %%ymm0, %%ymm4\n\t"
        "vpminsd %%ymm3, %%ymm0, %%ymm0\n\t"
        "vpblendd $0xf0, %%ymm4, %%ymm0, %%ymm0\n\t"
        "vpshufd $0x4e, %%ymm0, %%ymm3\n\t"
        "vpmaxsd %%ymm3, %%ymm0, %%ymm4\n\t"
        "vpminsd %%ymm3, %%ymm0, %%ymm0\n\t"
        "vpblendd $0xcc, %%ymm4, %%ymm0, %%ymm0\n\t"
        "vpshufd $0xb1, %%ymm0, %%ymm3\n\t"
        "vpmaxsd %%ymm3, %%ymm0, %%ymm4\n\t"
        "vpminsd %%ymm3, %%ymm0, %%ymm0\n\t"
        "vpblendd $0xaa, %%ymm4, %%ymm0, %%ymm0"
        :
        :
        : "xmm0", "xmm2", "xmm3", "xmm4", "xmm5");
  }
  asm volatile("vzeroupper");  // NOLINT(hicpp-no-assembler): leaves no upper halves dirty
}

}  // namespace

std::vector<CarriedChain> carriedChains() {
  const bool avx2 = (featuresHere() & Feature::avx2) != 0;
  return {
      {"CompareAndMove", "perPair", compareAndMoveChain, true},
      {"ConditionalMovesSideBySide", "perMove", conditionalMovesSideBySide, true},
      {"VectorMinimum", "perInstruction", vectorMinimumChain, avx2},
      {"PermutesSideBySide", "perPermute", permutesSideBySide, avx2},
      {"MergeNetworkAvx2", "perNetwork", mergeNetworkChain, avx2},
  };
}

#else

std::vector<CarriedChain> carriedChains() {
  return {};
}

#endif
