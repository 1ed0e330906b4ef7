// Prints data set B sorted, with no heading like quick-sort, without sorting anything at run time.
#include "print_sorted.h"

constexpr DataSet sortedDataSetB = sortedAtCompileTime({
#include "data_set_b.inc"
});

int main() {
  return printSorted("", sortedDataSetB);
}
