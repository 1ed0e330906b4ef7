// merge-sort: sorts a compiled-in data set with a top-down merge sort and prints it on one line.
#include <cstdio>

#include "merge_sort.h"
#include "number_count.h"

int numbers[numberCount] = {
#include "data_set_a.inc"
};

int main() {
  std::printf("Merge Sort in C:\n");
  mergeSort(numbers, 0, numberCount - 1);
  for (const int number : numbers) {
    std::printf("%d, ", number);
  }
  // A listing that did not reach its destination (a full disk, a closed pipe) is a failure.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("merge-sort: could not write the listing to standard output\n", stderr);
    return 1;
  }
  return 0;
}
