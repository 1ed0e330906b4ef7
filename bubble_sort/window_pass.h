// bubbleUp by windows, written once for the forms whose vectors hold four lanes or more, over the
// lane operations of a struct Lanes:
//   using Vector: a vector of `count` ints (a power of two, 4 or more);
//   load(elements), store(elements, vector): count ints, unaligned;
//   minimum(a, b), maximum(a, b): lane by lane;
//   broadcast(value): value in every lane; lowest(vector): lane 0;
//   shiftInFromAbove<n>(below, above): lane i of below, n lanes on, reaching into above where
//     i + n lies past the last lane (lane i: below[i + n], or above[i + n - count]).
//
// Each form's file includes this inside an anonymous namespace, after bubble_up_forms.h and its
// target's header (forms/<target>.h, which brings the standard headers used here and opens the
// target's region where it has one): so each form compiles its own copy for its own instruction
// set, with internal linkage. The namespace declares insideTargetNamespace, without which this does
// not compile.
static_assert(insideTargetNamespace, "window_pass.h is included inside a target's namespace");

// How many windows a block keeps for the block below: those of 2, 4, .. count / 2 lanes.
constexpr int windowLevels(int count) {
  int levels = 0;
  for (int width = 2; width < count; width *= 2) {
    ++levels;
  }
  return levels;
}

// The window minima of a block: lane i of ofWidth[k] holds the least of the 2^(k+1) elements
// from lane i up, reaching into the block above where they lie past its last lane.
template <typename Lanes>
struct Windows {
  typename Lanes::Vector ofWidth[windowLevels(Lanes::count)];
};

// Given the windows of `width` lanes of a block (lane i: the least of `width` elements from lane
// i up) and the windows of the block above, returns the least of the count elements from each
// lane up, and leaves the block's own windows in `above` for the block below: shifting a window
// down by width lanes, filling the top from the block above, gives the window of twice the width
// as the least of two windows.
template <typename Lanes, int width = 2>
[[gnu::always_inline]] inline typename Lanes::Vector leastOfLanes(typename Lanes::Vector window,
                                                                  Windows<Lanes>& above) {
  if constexpr (width == Lanes::count) {
    return window;
  } else {
    constexpr int level = windowLevels(width);
    const typename Lanes::Vector wider = Lanes::minimum(
        window, Lanes::template shiftInFromAbove<width>(window, above.ofWidth[level]));
    above.ofWidth[level] = window;
    return leastOfLanes<Lanes, 2 * width>(wider, above);
  }
}

// One block, starting at `block`, below the one whose passed values are `passed`: loads the
// block, the element above it and the elements one position below it, then stores the block
// above, and leaves this block's passed values in `passed`. `least` holds, for each lane of the
// block above, the least of everything from there up; it moves down to this block.
template <typename Lanes>
[[gnu::always_inline]] inline void passBlock(int* block, Windows<Lanes>& above,
                                             typename Lanes::Vector& least,
                                             typename Lanes::Vector& passed) {
  const typename Lanes::Vector pairs = Lanes::minimum(Lanes::load(block), Lanes::load(block + 1));
  least = Lanes::minimum(leastOfLanes<Lanes>(pairs, above), least);
  const typename Lanes::Vector below = Lanes::load(block - 1);
  Lanes::store(block + Lanes::count, passed);
  passed = Lanes::maximum(below, least);
}

// The swapping pass leaves array[j] = max(array[j-1], min(array[j..high])), as the pass found
// them. Here the suffix minimum of each position j is the least of the count elements from j up,
// combined with the suffix minimum count positions above, which is the same lane of the block
// above: no broadcast is needed, and the pairs come from two loads instead of a shuffle. The
// second load reads one element of the block above, so each block's store waits until the block
// below has been loaded: every read sees the value the pass found there. Above the range, the
// windows and minima start at INT_MAX.
template <typename Lanes>
void windowPass(int* array, int low, int high) {
  using Vector = typename Lanes::Vector;
  constexpr std::ptrdiff_t lanes = Lanes::count;
  if (high - lanes < low) {
    bubbleUpScalar(array, low, high);
    return;
  }
  const Vector greatest = Lanes::broadcast(INT_MAX);
  std::ptrdiff_t first = high - (lanes - 1);  // the first position of the current block
  const Vector topElements = Lanes::load(array + first);
  Windows<Lanes> above;
  for (Vector& window : above.ofWidth) {
    window = greatest;
  }
  const Vector topPairs =
      Lanes::minimum(topElements, Lanes::template shiftInFromAbove<1>(topElements, greatest));
  Vector least = leastOfLanes<Lanes>(topPairs, above);
  Vector passed = Lanes::maximum(Lanes::load(array + first - 1), least);
  for (first -= lanes; first - 3 * lanes - 1 >= low; first -= 4 * lanes) {
    passBlock<Lanes>(array + first, above, least, passed);
    passBlock<Lanes>(array + first - lanes, above, least, passed);
    passBlock<Lanes>(array + first - 2 * lanes, above, least, passed);
    passBlock<Lanes>(array + first - 3 * lanes, above, least, passed);
  }
  for (; first - 1 >= low; first -= lanes) {
    passBlock<Lanes>(array + first, above, least, passed);
  }
  Lanes::store(array + first + lanes, passed);
  carryDown(array, low, first + lanes - 1, Lanes::lowest(least));
}
