// The race page's WebAssembly module: the catalogue of the race's sorts and kinds of input, which
// the page builds itself from; the steppers of the race and of the grid over their inputs; the
// numbers-file reader of bubble-sort; and the whole sorts for the page to count and time. Every
// export takes numbers that the catalogue gives: a sort is its index in the catalogue's sorts, a
// kind its index in its kinds, and a stepper is one of the race's (its sort's index) or of the grid
// (raceGridStepper); a call with any other number does nothing and returns 0.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <span>

#include "numbers_file.h"
#include "race_catalogue.h"
#include "race_driver.h"
#include "race_inputs.h"

namespace {

constexpr int sortCount = static_cast<int>(std::size(raceSorts));
constexpr int gridColumns = static_cast<int>(std::size(gridKinds));

// The race's steppers, one per sort, then the grid's, a column of them for each of its kinds; then
// a second race's, which plays the race ahead to count its ticks; then one that looks ahead, a copy
// of another taken further to see what its next steps do; and one that counts whole sorts of the
// sample.
constexpr int aheadRace = sortCount * (1 + gridColumns);
constexpr int stepperCount = aheadRace + sortCount + 2;
constexpr int lookAheadStepper = stepperCount - 2;
constexpr int sampleStepper = stepperCount - 1;
SortStepper steppers[stepperCount];
int gridInputs[gridColumns][raceCapacity];
int input[raceCapacity];
int inputCount = 1;

// A numbers file up to this size is read whole; the page reads no more of a larger one.
constexpr int textCapacity = 16 << 20;
char text[textCapacity];

SortStepper* stepperOf(int number) {
  return number >= 0 && number < stepperCount ? &steppers[number] : nullptr;
}

bool isSort(int sort) {
  return sort >= 0 && sort < sortCount;
}

bool isKind(int kind) {
  return kind >= 0 && kind < static_cast<int>(std::size(inputKinds));
}

// What the page reads after every step, each an int32 in this order: the fields' names go into the
// catalogue, so the page reads them by name.
struct StateField {
  const char* name;
  int (*read)(const SortStepper& stepper);
};

constexpr StateField stateFields[] = {
    {"touchedLow", [](const SortStepper& stepper) { return stepper.touchedLow; }},
    {"touchedHigh", [](const SortStepper& stepper) { return stepper.touchedHigh; }},
    {"placed", [](const SortStepper& stepper) { return stepper.placedIndex; }},
    {"comparedFirst", [](const SortStepper& stepper) { return stepper.compared.first; }},
    {"comparedSecond", [](const SortStepper& stepper) { return stepper.compared.second; }},
    {"fineUnderWay", [](const SortStepper& stepper) { return stepper.fineUnderWay ? 1 : 0; }},
    {"finished", [](const SortStepper& stepper) { return isFinished(stepper) ? 1 : 0; }},
    {"compareLine", [](const SortStepper& stepper) { return stepper.compared.line; }},
    {"swappedFirst", [](const SortStepper& stepper) { return stepper.compared.swappedFirst; }},
    {"swappedSecond", [](const SortStepper& stepper) { return stepper.compared.swappedSecond; }},
    {"outcome", [](const SortStepper& stepper) { return stepper.compared.outcome; }},
    {"firstValue", [](const SortStepper& stepper) { return stepper.compared.firstValue; }},
    {"secondValue", [](const SortStepper& stepper) { return stepper.compared.secondValue; }},
    {"holds", [](const SortStepper& stepper) { return stepper.compared.holds ? 1 : 0; }},
};
std::int32_t state[std::size(stateFields)];

// The counts the page reads, each a double, which holds every count up to 2^53 exactly.
struct CountField {
  const char* name;
  long long (*read)(const SortStepper& stepper);
};

constexpr CountField countFields[] = {
    {"steps", [](const SortStepper& stepper) { return stepper.steps; }},
    {"comparisons", [](const SortStepper& stepper) { return stepper.counts.comparisons; }},
    {"swaps", [](const SortStepper& stepper) { return stepper.counts.swaps; }},
    {"writes", [](const SortStepper& stepper) { return stepper.counts.writes; }},
    {"lastComparisons", [](const SortStepper& stepper) { return stepper.lastCounts.comparisons; }},
    {"lastSwaps", [](const SortStepper& stepper) { return stepper.lastCounts.swaps; }},
    {"lastWrites", [](const SortStepper& stepper) { return stepper.lastCounts.writes; }},
};
double counts[std::size(countFields)];

const double* countsOf(const SortStepper& stepper) {
  for (std::size_t field = 0; field < std::size(countFields); ++field) {
    counts[field] = static_cast<double>(countFields[field].read(stepper));
  }
  return counts;
}

// The sample that the page counts and times whole sorts on, apart from the race: the race's input
// or an input of a given kind and size; and the copy of it that a timed sort sorts.
int sample[raceCapacity];
int sampleCount = 1;
int timed[raceCapacity];

// The values of a textbook step's variables, as raceVariables leaves them.
int variableValues[mostVariables];

// The catalogue as JSON, written into a buffer of its own once.
class Json {
 public:
  void raw(const char* text) {
    for (const char* at = text; *at != '\0'; ++at) {
      put(*at);
    }
  }
  void string(const char* value) {
    put('"');
    for (const char* at = value; *at != '\0'; ++at) {
      if (*at == '"' || *at == '\\') {
        put('\\');
      }
      put(*at);
    }
    put('"');
  }
  void number(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    raw(digits);
  }
  void name(const char* key) {
    string(key);
    put(':');
  }
  // The text, or an empty one where it did not fit.
  [[nodiscard]] const char* text() const {
    return length_ < capacity ? text_ : "";
  }

 private:
  static constexpr std::size_t capacity = 1 << 14;

  void put(char character) {
    if (length_ < capacity - 1) {
      text_[length_] = character;
      text_[length_ + 1] = '\0';
    }
    ++length_;
  }

  char text_[capacity] = {};
  std::size_t length_ = 0;
};

// Writes `list` as a JSON array, each element by `write`.
template <typename List, typename Write>
void array(Json& json, const List& list, Write write) {
  json.raw("[");
  bool first = true;
  for (const auto& element : list) {
    json.raw(first ? "" : ",");
    first = false;
    write(element);
  }
  json.raw("]");
}

// One field of an entry of the catalogue as JSON: its key, and the writing of its value.
template <typename Entry>
struct JsonField {
  const char* key;
  void (*write)(Json& json, const Entry& entry);
};

// Writes the entry as a JSON object of its fields, in their order.
template <typename Entry, std::size_t count>
void writeObject(Json& json, const Entry& entry, const JsonField<Entry> (&fields)[count]) {
  json.raw("{");
  for (const JsonField<Entry>& field : fields) {
    json.raw(&field == fields ? "" : ",");
    json.name(field.key);
    field.write(json, entry);
  }
  json.raw("}");
}

// The values of the catalogue's fields, each written as its type is: a list of words ends at its
// first entry left out (see RaceSort).
void writeValue(Json& json, const char* words) {
  json.string(words);
}

void writeValue(Json& json, bool flag) {
  json.raw(flag ? "true" : "false");
}

void writeValue(Json& json, QuestionKind kind) {
  json.string(questionKindNames[static_cast<std::size_t>(kind)]);
}

void writeValue(Json& json, const SourcePlace& place);
void writeValue(Json& json, const Question& question);

bool isLeftOut(const char* words) {
  return words == nullptr;
}

bool isLeftOut(const Question& question) {
  return question.text == nullptr;
}

template <std::size_t count>
bool isLeftOut(const char* const (&words)[count]) {
  return isLeftOut(words[0]);
}

template <typename Value, std::size_t count>
void writeValue(Json& json, const Value (&list)[count]) {
  const auto end =
      std::find_if(list, list + count, [](const Value& value) { return isLeftOut(value); });
  array(json, std::span(list, end), [&](const Value& value) { writeValue(json, value); });
}

// The writing of one member of an entry, for its field.
template <typename Entry, auto member>
void writeMember(Json& json, const Entry& entry) {
  writeValue(json, entry.*member);
}

constexpr JsonField<SourcePlace> placeFields[] = {
    {"file", writeMember<SourcePlace, &SourcePlace::file>},
    {"opening", writeMember<SourcePlace, &SourcePlace::opening>},
};

void writeValue(Json& json, const SourcePlace& place) {
  writeObject(json, place, placeFields);
}

constexpr JsonField<Question> questionFields[] = {
    {"kind", writeMember<Question, &Question::kind>},
    {"text", writeMember<Question, &Question::text>},
};

void writeValue(Json& json, const Question& question) {
  writeObject(json, question, questionFields);
}

constexpr JsonField<TextbookCount> textbookCountFields[] = {
    {"case", writeMember<TextbookCount, &TextbookCount::caseName>},
    {"formula", writeMember<TextbookCount, &TextbookCount::formula>},
};

// Every field of a sort that the page reads, by the name it reads it by.
constexpr JsonField<RaceSort> sortFields[] = {
    {"name", writeMember<RaceSort, &RaceSort::name>},
    {"key", writeMember<RaceSort, &RaceSort::key>},
    {"colour", writeMember<RaceSort, &RaceSort::colour>},
    {"step", writeMember<RaceSort, &RaceSort::stepName>},
    {"steps", writeMember<RaceSort, &RaceSort::stepsName>},
    {"sortSource", writeMember<RaceSort, &RaceSort::sortSource>},
    {"callLine", writeMember<RaceSort, &RaceSort::callLine>},
    {"stepSource", writeMember<RaceSort, &RaceSort::stepSource>},
    {"compareLines", writeMember<RaceSort, &RaceSort::compareLines>},
    {"rangeNames", writeMember<RaceSort, &RaceSort::rangeNames>},
    {"placedName", writeMember<RaceSort, &RaceSort::placedName>},
    {"outcomes", writeMember<RaceSort, &RaceSort::outcomes>},
    {"whys", writeMember<RaceSort, &RaceSort::whys>},
    {"questions", writeMember<RaceSort, &RaceSort::questions>},
    {"invariant", writeMember<RaceSort, &RaceSort::invariant>},
    {"marksSortedRuns", writeMember<RaceSort, &RaceSort::marksSortedRuns>},
    {"variables",
     [](Json& json, const RaceSort& sort) {
       array(
           json,
           std::span(sort.steps.variableNames, static_cast<std::size_t>(sort.steps.variableCount)),
           [&](const char* name) { json.string(name); });
     }},
    // The textbook count of each kind of input, in the catalogue's order of kinds.
    {"textbookCounts",
     [](Json& json, const RaceSort& sort) {
       array(json, inputKinds, [&](const InputKind& kind) {
         writeObject(json, sort.textbookCount(kind), textbookCountFields);
       });
     }},
};

constexpr JsonField<InputKind> kindFields[] = {
    {"name", writeMember<InputKind, &InputKind::name>},
    {"label", writeMember<InputKind, &InputKind::label>},
    {"numbersFile", writeMember<InputKind, &InputKind::numbersFile>},
    {"sized", writeMember<InputKind, &InputKind::sized>},
    {"seeded", writeMember<InputKind, &InputKind::seeded>},
};

// The catalogue's own fields: its capacity, its sorts and kinds, the grid's kinds, the fields of
// raceState and raceCounts, and the kinds of question, each by name.
struct Catalogue {};

constexpr JsonField<Catalogue> catalogueFields[] = {
    {"capacity", [](Json& json, const Catalogue&) { json.number(raceCapacity); }},
    {"sorts",
     [](Json& json, const Catalogue&) {
       array(json, raceSorts, [&](const RaceSort& sort) { writeObject(json, sort, sortFields); });
     }},
    {"kinds",
     [](Json& json, const Catalogue&) {
       array(json, inputKinds, [&](const InputKind& kind) { writeObject(json, kind, kindFields); });
     }},
    {"grid",
     [](Json& json, const Catalogue&) {
       array(json, gridKinds, [&](int kind) { json.number(kind); });
     }},
    {"state",
     [](Json& json, const Catalogue&) {
       array(json, stateFields, [&](const StateField& field) { json.string(field.name); });
     }},
    {"counts",
     [](Json& json, const Catalogue&) {
       array(json, countFields, [&](const CountField& field) { json.string(field.name); });
     }},
    {"questionKinds", [](Json& json, const Catalogue&) { writeValue(json, questionKindNames); }},
};

Json catalogue;

// How many numbers the last reading of the text buffer read, and whether it read to the text's end.
int numbersRead = 0;
bool readToTheEnd = true;

// Reads the first length bytes of the text buffer with read(file); an empty text holds no number,
// and a memory stream cannot be empty. Returns false where the text could not be read.
template <typename Read>
bool readText(int length, Read read) {
  numbersRead = 0;
  readToTheEnd = true;
  if (length <= 0) {
    return read(nullptr);
  }
  std::FILE* file = fmemopen(text, static_cast<std::size_t>(std::min(length, textCapacity)), "r");
  const bool readIt = file != nullptr && read(file);
  if (file != nullptr) {
    std::fclose(file);
  }
  return readIt;
}

// The work a stepper has done, in element steps: the comparisons and the writes of elements it
// has made. The page hands the module long work in calls of a bounded number of them.
long long elementSteps(const SortStepper& stepper) {
  return stepper.counts.comparisons + stepper.counts.writes;
}

}  // namespace

extern "C" {

// The catalogue: the sorts, the kinds of input, the grid's kinds, and the fields of raceState and
// raceCounts in their order, as a string of JSON that ends in a zero byte.
[[clang::export_name("raceCatalogue")]] const char* raceCatalogue() {
  static bool written = false;
  if (!written) {
    writeObject(catalogue, Catalogue{}, catalogueFields);
    written = true;
  }
  return catalogue.text();
}

[[clang::export_name("raceMakeInput")]] int raceMakeInput(int kind, int count, std::uint32_t seed) {
  const int made =
      isKind(kind) ? makeInput(kind, std::clamp(count, 1, raceCapacity), seed, input) : 0;
  if (made > 0) {
    inputCount = made;
  }
  return made;
}

[[clang::export_name("raceTextBuffer")]] char* raceTextBuffer() {
  return text;
}

[[clang::export_name("raceTextCapacity")]] int raceTextCapacity() {
  return textCapacity;
}

// Reads the first length bytes of the text buffer as bubble-sort reads numbers.txt, into all
// raceCapacity slots of the input; returns 0 where bubble-sort would say "Can't open file.".
[[clang::export_name("raceReadText")]] int raceReadText(int length) {
  const bool read = readText(length, [](std::FILE* file) {
    if (file == nullptr) {
      std::fill(input, input + raceCapacity, 0);
      return true;
    }
    return readNumbers(file, input, raceCapacity, &numbersRead);
  });
  inputCount = raceCapacity;
  return read ? 1 : 0;
}

// Reads the first length bytes of the text buffer as values, exactly as many as it holds, up to
// raceCapacity, with the numbers of bubble-sort's reading; the input becomes those values where
// there is at least one. Returns how many it read.
[[clang::export_name("raceReadValues")]] int raceReadValues(int length) {
  static int values[raceCapacity];
  readText(length, [](std::FILE* file) {
    numbersRead = file == nullptr ? 0 : readValues(file, values, raceCapacity, readToTheEnd);
    return true;
  });
  if (numbersRead > 0) {
    std::copy(values, values + numbersRead, input);
    inputCount = numbersRead;
  }
  return numbersRead;
}

// How many numbers the last reading of text read, and whether only white space was left after
// them (1) or not (0).
[[clang::export_name("raceNumbersRead")]] int raceNumbersRead() {
  return numbersRead;
}

[[clang::export_name("raceReadToTheEnd")]] int raceReadToTheEnd() {
  return readToTheEnd ? 1 : 0;
}

[[clang::export_name("raceInput")]] const int* raceInput() {
  return input;
}

[[clang::export_name("raceInputCount")]] int raceInputCount() {
  return inputCount;
}

// Starts every sort of the race on the input.
[[clang::export_name("raceStart")]] void raceStart() {
  for (int sort = 0; sort < sortCount; ++sort) {
    startSort(steppers[sort], raceSorts[sort], input, inputCount);
  }
}

// The stepper of the sort in the race that plays ahead of the race, and its start on the input.
[[clang::export_name("raceAheadStepper")]] int raceAheadStepper(int sort) {
  return isSort(sort) ? aheadRace + sort : -1;
}

[[clang::export_name("raceStartAhead")]] void raceStartAhead() {
  for (int sort = 0; sort < sortCount; ++sort) {
    startSort(steppers[aheadRace + sort], raceSorts[sort], input, inputCount);
  }
}

// The number of the grid's stepper of the sort in the column.
[[clang::export_name("raceGridStepper")]] int raceGridStepper(int column, int sort) {
  return column >= 0 && column < gridColumns && isSort(sort) ? sortCount * (1 + column) + sort : -1;
}

// Starts the grid: the input of each of its kinds made at the size and seed, and every sort on
// each. Returns the size.
[[clang::export_name("raceStartGrid")]] int raceStartGrid(int count, std::uint32_t seed) {
  int made = 1;
  for (int column = 0; column < gridColumns; ++column) {
    made = makeInput(gridKinds[static_cast<std::size_t>(column)],
                     std::clamp(count, 1, raceCapacity), seed, gridInputs[column]);
    for (int sort = 0; sort < sortCount; ++sort) {
      startSort(steppers[raceGridStepper(column, sort)], raceSorts[sort], gridInputs[column], made);
    }
  }
  return made;
}

[[clang::export_name("raceStep")]] int raceStep(int stepper) {
  SortStepper* const started = stepperOf(stepper);
  return started != nullptr && takeStep(*started) ? 1 : 0;
}

// Takes whole steps until they have made budget element steps or none is left (the step that
// reaches the budget is taken whole); returns 1 once no step is left.
[[clang::export_name("raceStepMany")]] int raceStepMany(int stepper, int budget) {
  SortStepper* const started = stepperOf(stepper);
  if (started == nullptr) {
    return 0;
  }
  const long long end = elementSteps(*started) + budget;
  while (elementSteps(*started) < end && takeStep(*started)) {
  }
  return isFinished(*started) ? 1 : 0;
}

[[clang::export_name("raceFineStep")]] int raceFineStep(int stepper) {
  SortStepper* const started = stepperOf(stepper);
  return started != nullptr && takeFineStep(*started) ? 1 : 0;
}

// Takes the stepper, started again by raceRestart, on towards where it had taken steps whole
// steps and then comparisons comparisons in all, the last ones by fine steps, by steps and fine
// steps until they have made budget element steps (see raceStepMany); returns 1 once it is there,
// so that a long replay is taken a part at a time. Where it had got there by a fine step (fine is
// 1), the step that it ended or is part of is taken by fine steps too, so that the two it compared
// are marked again, as they were.
[[clang::export_name("raceReplayPart")]] int raceReplayPart(int stepper, double steps,
                                                            double comparisons, int fine,
                                                            int budget) {
  SortStepper* const started = stepperOf(stepper);
  if (started == nullptr) {
    return 0;
  }
  const double wholeSteps = fine == 1 && steps > 0 ? steps - 1 : steps;
  const long long end = elementSteps(*started) + budget;
  while (elementSteps(*started) < end) {
    if (static_cast<double>(started->steps) < wholeSteps) {
      if (!takeStep(*started)) {
        return 1;
      }
    } else if (static_cast<double>(started->counts.comparisons) >= comparisons ||
               !takeFineStep(*started)) {
      return 1;
    }
  }
  return 0;
}

// Starts the race's sort again on the input.
[[clang::export_name("raceRestart")]] void raceRestart(int sort) {
  if (isSort(sort)) {
    startSort(steppers[sort], raceSorts[sort], input, inputCount);
  }
}

// The stepper that looks ahead, and the copying of one stepper into another, for the look-ahead
// stepper to take what another would take next.
[[clang::export_name("raceLookAheadStepper")]] int raceLookAheadStepper() {
  return lookAheadStepper;
}

[[clang::export_name("raceCopyStepper")]] int raceCopyStepper(int from, int to) {
  SortStepper* const source = stepperOf(from);
  SortStepper* const target = stepperOf(to);
  if (source == nullptr || target == nullptr || source == target) {
    return 0;
  }
  *target = *source;
  return 1;
}

// The values of the textbook step's variables after the stepper's last fine step, in the order of
// the sort's variables in the catalogue; returns how many there are (0 after a whole step).
[[clang::export_name("raceVariables")]] int raceVariables(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  return started != nullptr ? variablesOf(*started, variableValues) : 0;
}

[[clang::export_name("raceVariableValues")]] const int* raceVariableValues() {
  return variableValues;
}

// The range of each of the stepper's steps, found at its start, as low, mid and high one after
// another; and how many steps there are.
[[clang::export_name("raceOrder")]] const StepRange* raceOrder(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  return started != nullptr ? started->order : nullptr;
}

[[clang::export_name("raceStepCount")]] int raceStepCount(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  return started != nullptr ? started->stepCount : 0;
}

// The stepper's counts so far, in the order of the catalogue's counts.
[[clang::export_name("raceCounts")]] const double* raceCounts(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  return started != nullptr ? countsOf(*started) : nullptr;
}

// The stepper's element steps so far (see elementSteps), or -1 for no stepper.
[[clang::export_name("raceElementSteps")]] double raceElementSteps(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  return started != nullptr ? static_cast<double>(elementSteps(*started)) : -1;
}

[[clang::export_name("raceView")]] const int* raceView(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  return started != nullptr ? started->view : nullptr;
}

[[clang::export_name("racePlaced")]] const unsigned char* racePlaced(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  return started != nullptr ? started->placed : nullptr;
}

// What the stepper's last step or fine step did, in the order of the catalogue's state.
[[clang::export_name("raceState")]] const std::int32_t* raceState(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  if (started == nullptr) {
    return nullptr;
  }
  for (std::size_t field = 0; field < std::size(stateFields); ++field) {
    state[field] = stateFields[field].read(*started);
  }
  return state;
}

// Makes the sample an input of the kind and size, as raceMakeInput makes the race's; returns its
// size, or 0 for a kind that is not generated.
[[clang::export_name("raceMakeSample")]] int raceMakeSample(int kind, int count,
                                                            std::uint32_t seed) {
  const int made =
      isKind(kind) ? makeInput(kind, std::clamp(count, 1, raceCapacity), seed, sample) : 0;
  if (made > 0) {
    sampleCount = made;
  }
  return made;
}

// Makes the sample the race's input; returns its size.
[[clang::export_name("raceSampleTheInput")]] int raceSampleTheInput() {
  std::copy(input, input + inputCount, sample);
  sampleCount = inputCount;
  return sampleCount;
}

// Starts the sample's stepper on the sample with the sort, to count its whole sort by raceStepMany;
// returns the stepper's number.
[[clang::export_name("raceStartSample")]] int raceStartSample(int sort) {
  if (!isSort(sort)) {
    return -1;
  }
  startSort(steppers[sampleStepper], raceSorts[sort], sample, sampleCount);
  return sampleStepper;
}

// Copies the sample into place and sorts it with the sort's whole routine, as the programs call
// it, repetitions times, for the page to time. Returns 1 where the last copy ended sorted.
[[clang::export_name("raceSortSample")]] int raceSortSample(int sort, int repetitions) {
  if (!isSort(sort)) {
    return 0;
  }
  for (int repetition = 0; repetition < repetitions; ++repetition) {
    std::copy(sample, sample + sampleCount, timed);
    raceSorts[sort].steps.sortWhole(timed, sampleCount);
  }
  return std::is_sorted(timed, timed + sampleCount) ? 1 : 0;
}

// Only copies the sample into place, repetitions times: the part of each timed sort that is not
// the sort. Returns 1.
[[clang::export_name("raceCopySample")]] int raceCopySample(int repetitions) {
  for (int repetition = 0; repetition < repetitions; ++repetition) {
    std::copy(sample, sample + sampleCount, timed);
    // Keeps the compiler from taking the repeated copies for one.
    std::atomic_signal_fence(std::memory_order_seq_cst);
  }
  return 1;
}

// The sort's textbook count of comparisons on n values of the kind: see the catalogue's
// textbookCounts.
[[clang::export_name("raceTextbookComparisons")]] double raceTextbookComparisons(int sort, double n,
                                                                                 int kind) {
  return isSort(sort) && isKind(kind)
             ? raceSorts[sort].textbookCount(inputKinds[kind]).comparisons(n)
             : 0;
}

// Whether the stepper's array holds its sort's invariant, the check that the page shows after each
// step: 1 or 0.
[[clang::export_name("raceInvariantHolds")]] int raceInvariantHolds(int stepper) {
  const SortStepper* const started = stepperOf(stepper);
  return started != nullptr &&
                 started->sort->invariantHolds(started->array, started->count, started->order,
                                               started->steps, started->placed)
             ? 1
             : 0;
}

// The name of the form of its step that the sort's dispatcher takes in this module.
[[clang::export_name("raceFormName")]] const char* raceFormName(int sort) {
  return isSort(sort) ? raceSorts[sort].steps.formName() : "";
}

}  // extern "C"
