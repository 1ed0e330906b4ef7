// count-instructions: sorts `count` random values with one form of a sort's step, so that an
// emulator's log can count the instructions it takes. Usage: count-instructions ROUTINE FORM COUNT,
// where ROUTINE is bubbleUp, merge or split and FORM the name of a form in its table (Scalar,
// Neon, Avx2, ...), or `none` for the run without a sort that the counts are taken against.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "merge_sort.h"
#include "sorts_with_form.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: count-instructions bubbleUp|merge|split FORM|none COUNT\n", stderr);
    return 2;
  }
  const long count = std::strtol(argv[3], nullptr, 10);
  if (count < 1 || count > mergeCapacity) {
    std::fputs("count-instructions: COUNT must lie in 1..10000\n", stderr);
    return 2;
  }
  std::vector<int> values(static_cast<std::size_t>(count));
  const int last = static_cast<int>(count) - 1;
  std::mt19937 generator(1);
  std::uniform_int_distribution<int> distribution(1, 99);
  for (int& value : values) {
    value = distribution(generator);
  }
  const char* routine = argv[1];
  const char* form = argv[2];
  if (std::strcmp(form, "none") == 0) {
    return 0;
  }
  const BubbleUpPass pass = formNamed(bubbleUpForms, form);
  const MergeRoutine mergeForm = formNamed(mergeForms, form);
  const SplitRoutine splitForm = formNamed(splitForms, form);
  if (std::strcmp(routine, "bubbleUp") == 0 && pass != nullptr) {
    bubbleSortWith(pass, values.data(), last);
  } else if (std::strcmp(routine, "merge") == 0 && mergeForm != nullptr) {
    mergeSortWithForm(mergeForm, values.data(), 0, last);
  } else if (std::strcmp(routine, "split") == 0 && splitForm != nullptr) {
    quickSortWith(splitForm, values.data(), 0, last);
  } else {
    std::fprintf(stderr, "count-instructions: no form %s of %s here\n", form, routine);
    return 2;
  }
  std::printf("%d\n", values[static_cast<std::size_t>(last / 2)]);
  return 0;
}
