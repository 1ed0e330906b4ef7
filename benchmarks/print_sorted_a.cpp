// Prints data set A sorted, with merge-sort's heading, without sorting anything at run time.
#include "print_sorted.h"

constexpr DataSet sortedDataSetA = sortedAtCompileTime({
#include "data_set_a.inc"
});

int main() {
  return printSorted("Merge Sort in C:\n", sortedDataSetA);
}
