// count-instructions: sorts `count` random values with one form of a sort's step, so that an
// emulator's log can count the instructions it takes. Usage: count-instructions ROUTINE FORM COUNT,
// where ROUTINE is bubbleUp, merge or split and FORM one of the forms this target builds (Scalar,
// Neon, Avx2, ...), or `none` for the run without a sort that the counts are taken against.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "bubble_up_forms.h"
#include "merge_forms.h"
#include "merge_sort.h"
#include "split_forms.h"

namespace {

template <typename Routine>
struct Form {
  const char* name;
  Routine routine;
};

const Form<BubbleUpPass> bubbleUps[] = {
    {"Scalar", bubbleUpScalar},
#if defined(__x86_64__)
    {"Avx2", bubbleUpAvx2},
    {"Avx512", bubbleUpAvx512},
#elif defined(__aarch64__)
    {"Neon", bubbleUpNeon},
#endif
};

const Form<MergeRoutine> merges[] = {
    {"Scalar", mergeScalar},
#if defined(__x86_64__)
    {"Avx2", mergeAvx2},
#elif defined(__aarch64__)
    {"Neon", mergeNeon},
#endif
};

const Form<SplitRoutine> splits[] = {
    {"Scalar", splitScalar},
#if defined(__x86_64__)
    {"Sse2", splitSse2},
    {"Avx2", splitAvx2},
#elif defined(__aarch64__)
    {"Neon", splitNeon},
#endif
};

template <typename Routine, std::size_t count>
Routine find(const Form<Routine> (&forms)[count], const char* name) {
  for (const Form<Routine>& form : forms) {
    if (std::strcmp(form.name, name) == 0) {
      return form.routine;
    }
  }
  return nullptr;
}

// The sorts' own recursions and passes, with the given form of their step.
void mergeSortWith(MergeRoutine mergeForm, int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  mergeSortWith(mergeForm, array, low, mid);
  mergeSortWith(mergeForm, array, mid + 1, high);
  mergeForm(array, low, mid, mid + 1, high);
}

void quickSortWith(SplitRoutine splitForm, int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int pivotIndex = splitForm(array, low, high);
  quickSortWith(splitForm, array, low, pivotIndex - 1);
  quickSortWith(splitForm, array, pivotIndex + 1, high);
}

}  // namespace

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
  if (std::strcmp(routine, "bubbleUp") == 0 && find(bubbleUps, form) != nullptr) {
    for (int pass = 0; pass < last; ++pass) {
      find(bubbleUps, form)(values.data(), pass, last);
    }
  } else if (std::strcmp(routine, "merge") == 0 && find(merges, form) != nullptr) {
    mergeSortWith(find(merges, form), values.data(), 0, last);
  } else if (std::strcmp(routine, "split") == 0 && find(splits, form) != nullptr) {
    quickSortWith(find(splits, form), values.data(), 0, last);
  } else {
    std::fprintf(stderr, "count-instructions: no form %s of %s here\n", form, routine);
    return 2;
  }
  std::printf("%d\n", values[static_cast<std::size_t>(last / 2)]);
  return 0;
}
