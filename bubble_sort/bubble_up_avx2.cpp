// bubbleUp eight positions at a time, with AVX2.
#include "bubble_up_forms.h"

#if defined(__x86_64__)

#include "avx2.h"

namespace {

using Vector = Avx2Lanes::Vector;
constexpr std::ptrdiff_t lanes = Avx2Lanes::count;

// A block of eight positions ending at some top: the least of its elements from each lane up
// (lane i: the least of lanes i..7), and the eight elements one position below it.
struct Block {
  Vector suffixMinimum;
  Vector below;
};

// Within each half, each lane takes the least of the lanes above it, the half's top lane
// repeating itself; then each lane of the lower half takes the least of the upper half.
[[gnu::always_inline]] inline Vector suffixMinimum(Vector block) {
  block = Avx2Lanes::minimum(block, _mm256_shuffle_epi32(block, _MM_SHUFFLE(3, 3, 2, 1)));
  block = Avx2Lanes::minimum(block, _mm256_shuffle_epi32(block, _MM_SHUFFLE(3, 3, 3, 2)));
  const Vector upperHalfLeast = _mm256_setr_epi32(4, 4, 4, 4, 4, 5, 6, 7);
  return Avx2Lanes::minimum(block, _mm256_permutevar8x32_epi32(block, upperHalfLeast));
}

[[gnu::always_inline]] inline Block loadBlock(const int* array, std::ptrdiff_t top) {
  const int* first = array + top - (lanes - 1);
  return {suffixMinimum(Avx2Lanes::load(first)), Avx2Lanes::load(first - 1)};
}

// Stores the block ending at top as the pass leaves it, given carried, the least of everything
// above the block in every lane; returns the least of everything from the block up.
[[gnu::always_inline]] inline Vector storeBlock(int* array, std::ptrdiff_t top, Block block,
                                                Vector carried) {
  const Vector passed =
      Avx2Lanes::maximum(block.below, Avx2Lanes::minimum(block.suffixMinimum, carried));
  Avx2Lanes::store(array + top - (lanes - 1), passed);
  return Avx2Lanes::minimum(carried, Avx2Lanes::broadcastLowest(block.suffixMinimum));
}

}  // namespace

// The swapping pass leaves, for j from high down to low + 1, array[j] = max(array[j-1],
// min(array[j..high])) and array[low] = min(array[low..high]), all as the pass found them. So
// each block of eight positions, from the top down, takes the suffix minimum of its own elements,
// combines it with the least of everything above, and stores the larger of that and the element
// one position below. A block's elements below it belong to the next block down, so four blocks
// are loaded before any is stored: every read sees the value the pass found there.
void bubbleUpAvx2(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  Vector carried = Avx2Lanes::broadcast(INT_MAX);
  std::ptrdiff_t top = high;
  for (; top - 4 * lanes >= low; top -= 4 * lanes) {
    const Block first = loadBlock(array, top);
    const Block second = loadBlock(array, top - lanes);
    const Block third = loadBlock(array, top - 2 * lanes);
    const Block fourth = loadBlock(array, top - 3 * lanes);
    carried = storeBlock(array, top, first, carried);
    carried = storeBlock(array, top - lanes, second, carried);
    carried = storeBlock(array, top - 2 * lanes, third, carried);
    carried = storeBlock(array, top - 3 * lanes, fourth, carried);
  }
  for (; top - lanes >= low; top -= lanes) {
    carried = storeBlock(array, top, loadBlock(array, top), carried);
  }
  carryDown(array, low, top, Avx2Lanes::lowest(carried));
}

#include "target_end.h"

#endif
