#pragma once

// The table of forms that every step has, and the choice among them: each form leaves the array
// that the step's textbook form leaves, so the choice changes only how fast.
#include <atomic>
#include <cstddef>
#include <iterator>

#include "processor_features.h"

// A form of a step: a processor runs it where it has every feature in `needs`, and it pays there
// where the processor also has every feature in `paysWith`.
template <typename Routine>
struct Form {
  const char* name;
  Routine routine;
  unsigned needs;
  unsigned paysWith;
};

// Whether a processor with the features `has` runs the form.
template <typename Routine>
constexpr bool runsWith(const Form<Routine>& form, unsigned has) {
  return (form.needs & ~has) == 0;
}

// The form to take on a processor with the features `has`: the first of the table, which lists
// the one to prefer first, that runs there and pays there. The last form needs nothing.
template <typename Routine, std::size_t count>
constexpr const Form<Routine>& preferredForm(const Form<Routine> (&table)[count], unsigned has) {
  for (const Form<Routine>& form : table) {
    if (runsWith(form, has) && (form.paysWith & ~has) == 0) {
      return form;
    }
  }
  return table[count - 1];
}

// The routine of the form that `table` prefers on this processor, chosen on the first call and
// kept for the process. A plain atomic, not a local static, needs no lock; the choice is made out
// of line, so that the call after it stays small enough for the sorts' loops around it to inline.
template <const auto& table>
class ChosenForm {
 public:
  using Routine = decltype(table[0].routine);
  static_assert(table[std::size(table) - 1].needs == 0, "the last form of a table needs nothing");

  static Routine routine() {
    const Routine chosen = chosen_.load(std::memory_order_relaxed);
    return chosen != nullptr ? chosen : choose();
  }

 private:
  [[gnu::noinline]] static Routine choose() {
    const Routine chosen = preferredForm(table, featuresHere()).routine;
    chosen_.store(chosen, std::memory_order_relaxed);
    return chosen;
  }

  static inline std::atomic<Routine> chosen_{nullptr};
};
