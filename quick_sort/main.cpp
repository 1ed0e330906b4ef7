// quick-sort: sorts a compiled-in data set with a first-element-pivot quick sort and prints it on
// one line, with no heading, so that its output is itself a valid numbers file.
#include <cstdio>

#include "number_count.h"
#include "quick_sort.h"

int numbers[numberCount] = {
#include "data_set_b.inc"
};

int main() {
  quickSort(numbers, 0, numberCount - 1);
  for (const int number : numbers) {
    std::printf("%d, ", number);
  }
  // A listing that did not reach its destination (a full disk, a closed pipe) is a failure.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("quick-sort: could not write the listing to standard output\n", stderr);
    return 1;
  }
  return 0;
}
