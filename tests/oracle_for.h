#pragma once

// The tests' answers for each sort of the catalogue, kept in tables by the sort's name: a sort the
// catalogue holds and a table lacks fails the test, saying what to add, and is never skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

// The entry of table (each entry's member sort names its sort) for the sort named, or nullptr
// where there is none, after a failure that says the table lacks it and what its entry holds.
template <typename Entry, std::size_t count>
const Entry* oracleFor(const Entry (&table)[count], const std::string& sort, const char* tableName,
                       const char* entryHolds) {
  const Entry* const found = std::find_if(std::begin(table), std::end(table),
                                          [&](const Entry& entry) { return sort == entry.sort; });
  if (found == std::end(table)) {
    ADD_FAILURE() << "the catalogue's " << sort << " is not in " << tableName << ": add it, with "
                  << entryHolds;
    return nullptr;
  }
  return found;
}
