// The reading of the numbers file, as the scanning pattern "%d%c" of bubble-sort reads it.
#include "numbers_file.h"

#include <climits>

namespace {

bool isWhiteSpace(int character) {
  return character == ' ' || character == '\t' || character == '\n' || character == '\v' ||
         character == '\f' || character == '\r';
}

bool isDigit(int character) {
  return character >= '0' && character <= '9';
}

// Reads one number and the separator after it, as the scanning pattern "%d%c" would, into number.
// Returns false, and leaves number alone, when no number stands at the file's position.
bool readNumber(std::FILE* file, int& number) {
  int character = std::fgetc(file);
  while (isWhiteSpace(character)) {
    character = std::fgetc(file);
  }
  const bool negative = character == '-';
  if (character == '-' || character == '+') {
    character = std::fgetc(file);
  }
  if (!isDigit(character)) {
    return false;
  }
  // The magnitude stops growing just past the largest one that fits, INT_MIN's.
  constexpr long long magnitudeLimit = -static_cast<long long>(INT_MIN);
  long long magnitude = 0;
  while (isDigit(character)) {
    if (magnitude <= magnitudeLimit) {
      magnitude = magnitude * 10 + (character - '0');
    }
    character = std::fgetc(file);
  }
  // The character after the digits is the separator, already consumed (or the end of the file).
  const long long value = negative ? -magnitude : magnitude;
  number = static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
  return true;
}

// Skips white space; returns whether the file ends there.
bool endsAfterWhiteSpace(std::FILE* file) {
  int character = std::fgetc(file);
  while (isWhiteSpace(character)) {
    character = std::fgetc(file);
  }
  if (character == EOF) {
    return true;
  }
  std::ungetc(character, file);
  return false;
}

}  // namespace

bool readNumbers(std::FILE* file, int* numbers, int count, int* numbersRead) {
  int number = 0;
  int read = 0;
  for (int slot = 0; slot < count; ++slot) {
    read += read == slot && readNumber(file, number) ? 1 : 0;
    numbers[slot] = number;
  }
  if (numbersRead != nullptr) {
    *numbersRead = read;
  }
  return std::ferror(file) == 0;
}

int readValues(std::FILE* file, int* values, int capacity, bool& readToTheEnd) {
  for (int read = 0;; ++read) {
    if (endsAfterWhiteSpace(file)) {
      readToTheEnd = true;
      return read;
    }
    if (read == capacity || !readNumber(file, values[read])) {
      readToTheEnd = false;
      return read;
    }
  }
}
