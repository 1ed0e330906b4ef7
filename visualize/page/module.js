// The page's one door to the WebAssembly module: loading it, reading its catalogue of sorts and
// kinds of input, and every call into it, with the arrays it fills read by the catalogue's names.

// A module of one function that returns i32x4.splat(0): it validates exactly where the engine has
// WebAssembly's 128-bit SIMD.
// prettier-ignore
const simdProbe = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // the header and version 1
  0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b, // one type: no parameters, one v128 result
  0x03, 0x02, 0x01, 0x00, // one function of that type
  0x0a, 0x08, 0x01, 0x06, 0x00, 0x41, 0x00, 0xfd, 0x11, 0x0b, // i32.const 0, i32x4.splat, end
]);

export const hasSimd = () => WebAssembly.validate(simdProbe);

// The bytes of a module written in base64.
export function bytesOfBase64(text) {
  return Uint8Array.from(atob(text.replace(/\s+/g, "")), (character) => character.charCodeAt(0));
}

// The module imports a few WASI functions that it never calls on the page's paths; each stub
// answers "not supported".
export async function loadSorts(bytes) {
  const module = await WebAssembly.compile(bytes);
  const imports = {};
  for (const { module: space, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind === "function") {
      (imports[space] ??= {})[name] = () => 52;
    }
  }
  const instance = await WebAssembly.instantiate(module, imports);
  instance.exports._initialize();
  return new Sorts(instance.exports);
}

// The module's sorts, its steppers and its sample, for the race, the grid, the timing and the
// chart. A stepper is a number: sort s of the race is stepper s, and the grid's come from
// gridStepper.
export class Sorts {
  constructor(exports) {
    this.exports = exports;
    this.catalogue = JSON.parse(this.string(exports.raceCatalogue()));
  }

  string(pointer) {
    const bytes = new Uint8Array(this.exports.memory.buffer, pointer);
    return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
  }

  ints(pointer, count) {
    return new Int32Array(this.exports.memory.buffer, pointer, count);
  }

  // The fields of an array the module fills, by the catalogue's names for them.
  named(names, values) {
    return Object.fromEntries(names.map((name, index) => [name, values[index]]));
  }

  // The race's input: made of a kind that the module makes; or read from bytes as bubble-sort
  // reads numbers.txt, into every slot, or as values, exactly as many as they hold. Each reading
  // says how many of the bytes it read, how many numbers, and whether only white space followed
  // them; readNumbers whether the file could be read at all.
  makeInput(kind, size, seed) {
    return this.exports.raceMakeInput(kind, size, seed >>> 0);
  }

  putText(bytes) {
    const length = Math.min(bytes.length, this.exports.raceTextCapacity());
    new Uint8Array(this.exports.memory.buffer, this.exports.raceTextBuffer(), length).set(
      bytes.subarray(0, length),
    );
    return length;
  }

  reading(bytesRead) {
    return {
      bytesRead,
      numbersRead: this.exports.raceNumbersRead(),
      readToTheEnd: this.exports.raceReadToTheEnd() === 1,
    };
  }

  readNumbers(bytes) {
    const length = this.putText(bytes);
    const read = this.exports.raceReadText(length) === 1;
    return { read, ...this.reading(length) };
  }

  readValues(bytes) {
    const length = this.putText(bytes);
    this.exports.raceReadValues(length);
    return this.reading(length);
  }

  input() {
    return this.ints(this.exports.raceInput(), this.exports.raceInputCount());
  }

  startRace() {
    this.exports.raceStart();
  }

  startGrid(size, seed) {
    return this.exports.raceStartGrid(size, seed >>> 0);
  }

  // The race that plays ahead of the race, on the same input, to count its ticks.
  startAhead() {
    this.exports.raceStartAhead();
  }

  aheadStepper(sort) {
    return this.exports.raceAheadStepper(sort);
  }

  gridStepper(column, sort) {
    return this.exports.raceGridStepper(column, sort);
  }

  // One whole step, or one fine step; each says whether the stepper moved.
  step(stepper) {
    return this.exports.raceStep(stepper) === 1;
  }

  fineStep(stepper) {
    return this.exports.raceFineStep(stepper) === 1;
  }

  // Takes whole steps until they have made budget element steps (comparisons and writes), the
  // step that reaches it taken whole; says whether the stepper is finished.
  stepMany(stepper, budget) {
    return this.exports.raceStepMany(stepper, budget) === 1;
  }

  // Starts the race's sort again, and takes it on towards where it stood by steps that make up to
  // budget element steps; says whether it is there: see raceReplayPart.
  restartSort(sort) {
    this.exports.raceRestart(sort);
  }

  replayPart(sort, { steps, comparisons }, fine, budget) {
    return this.exports.raceReplayPart(sort, steps, comparisons, fine ? 1 : 0, budget) === 1;
  }

  // The stepper that looks ahead, made a copy of stepper.
  lookAhead(stepper) {
    const ahead = this.exports.raceLookAheadStepper();
    this.exports.raceCopyStepper(stepper, ahead);
    return ahead;
  }

  // The values of the sort's textbook step's variables after the stepper's last fine step, by
  // name, or null after a whole step.
  variables(stepper, sort) {
    const count = this.exports.raceVariables(stepper);
    if (count === 0) {
      return null;
    }
    return this.named(
      this.catalogue.sorts[sort].variables,
      this.ints(this.exports.raceVariableValues(), count),
    );
  }

  // The ranges of the stepper's steps in their order, each { low, mid, high }.
  order(stepper) {
    const count = this.exports.raceStepCount(stepper);
    const ranges = this.ints(this.exports.raceOrder(stepper), 3 * count);
    return Array.from({ length: count }, (_, step) => ({
      low: ranges[3 * step],
      mid: ranges[3 * step + 1],
      high: ranges[3 * step + 2],
    }));
  }

  counts(stepper) {
    return this.named(
      this.catalogue.counts,
      new Float64Array(
        this.exports.memory.buffer,
        this.exports.raceCounts(stepper),
        this.catalogue.counts.length,
      ),
    );
  }

  // The element steps the stepper has taken: its comparisons and writes of elements.
  elementSteps(stepper) {
    return this.exports.raceElementSteps(stepper);
  }

  state(stepper) {
    return this.named(
      this.catalogue.state,
      this.ints(this.exports.raceState(stepper), this.catalogue.state.length),
    );
  }

  view(stepper, count) {
    return this.ints(this.exports.raceView(stepper), count);
  }

  placed(stepper, count) {
    return new Uint8Array(this.exports.memory.buffer, this.exports.racePlaced(stepper), count);
  }

  // The sample that timing and the chart count and time whole sorts on.
  makeSample(kind, size, seed) {
    return this.exports.raceMakeSample(kind, size, seed >>> 0);
  }

  sampleTheInput() {
    return this.exports.raceSampleTheInput();
  }

  // Starts the sort on the sample, in a stepper to count its whole sort by stepMany; returns the
  // stepper.
  startSample(sort) {
    return this.exports.raceStartSample(sort);
  }

  // Sorts the sample repetitions times, or only copies it where sort is null; says whether the
  // last copy ended sorted.
  sortSample(sort, repetitions) {
    return (
      (sort === null
        ? this.exports.raceCopySample(repetitions)
        : this.exports.raceSortSample(sort, repetitions)) === 1
    );
  }

  textbookComparisons(sort, n, kind) {
    return this.exports.raceTextbookComparisons(sort, n, kind);
  }

  // Whether the stepper's array holds its sort's invariant.
  invariantHolds(stepper) {
    return this.exports.raceInvariantHolds(stepper) === 1;
  }

  formName(sort) {
    return this.string(this.exports.raceFormName(sort));
  }
}
