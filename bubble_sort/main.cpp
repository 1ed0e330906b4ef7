// bubble-sort: reads its numbers from numbers.txt in the working folder, sorts them with
// sinking bubble passes and prints them on one line.
#include <cstdio>

#include "bubble_sort.h"
#include "number_count.h"
#include "numbers_file.h"

int numbers[numberCount];

int main() {
  std::FILE* file = std::fopen("numbers.txt", "r");
  const bool read = file != nullptr && readNumbers(file, numbers, numberCount);
  if (file != nullptr) {
    std::fclose(file);
  }
  if (!read) {
    std::printf("Can't open file.\n");
    return 1;
  }
  std::printf("Bubble Sort in C:\n");
  bubbleSort(numbers, numberCount - 1);
  for (const int number : numbers) {
    std::printf("%d, ", number);
  }
  // A listing that did not reach its destination (a full disk, a closed pipe) is a failure.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("bubble-sort: could not write the listing to standard output\n", stderr);
    return 1;
  }
  return 0;
}
