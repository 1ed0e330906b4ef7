#pragma once

// The reading of the numbers file that bubble-sort sorts.
#include <cstdio>

// Fills numbers[0..count-1] from file, in order. Each read skips white space, takes one decimal
// number (optional sign, then digits) and consumes the one character after it, whatever it is.
// Once a read finds no number (end of file, or a character that cannot begin one) it stays
// failed, and every slot from there on receives the number read last, or 0 if none was read.
// A number outside the 32-bit range is saturated to INT_MIN or INT_MAX. Only the first count
// numbers are read. Returns false when the file could not be read (a read error, or a directory).
// Where numbersRead is given, it receives how many slots took a number read from the file, the
// rest repeating the last one.
bool readNumbers(std::FILE* file, int* numbers, int count, int* numbersRead = nullptr);

// Reads the numbers of file as readNumbers does, into values, but only as many as the file holds,
// up to capacity: it stops at the first that cannot be read. Returns how many it read;
// readToTheEnd says whether only white space was left after them.
int readValues(std::FILE* file, int* values, int capacity, bool& readToTheEnd);
