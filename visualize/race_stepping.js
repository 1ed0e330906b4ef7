// Stepping the sorts in the WebAssembly module: loading it, making the input, and the race's
// ticks. A tick takes one step of every unfinished sort (by steps), or moves a clock of
// comparisons or of writes on and lets every sort take steps until it has made that many (by
// comparisons, by writes). A step is a whole pass, merge or split, or, for small inputs, one
// comparison of the step's textbook form. Back undoes a tick by replaying each sort from its
// start.

function hexBytes(hex) {
  const digits = hex.replace(/\s+/g, "");
  const bytes = new Uint8Array(digits.length / 2);
  for (let i = 0; i < bytes.length; ++i) {
    bytes[i] = parseInt(digits.substr(2 * i, 2), 16);
  }
  return bytes;
}

// A module of one function that returns i32x4.splat(0): it validates exactly where the browser
// has WebAssembly's 128-bit SIMD.
const simdProbe = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // the header and version 1
  0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b, // one type: no parameters, one v128 result
  0x03, 0x02, 0x01, 0x00, // one function of that type
  0x0a, 0x08, 0x01, 0x06, 0x00, 0x41, 0x00, 0xfd, 0x11, 0x0b, // i32.const 0, i32x4.splat, end
]);

// The module imports a few WASI functions that it never calls on the page's paths; each stub
// answers "not supported". The sorts' steps take their SIMD forms in the module built for SIMD,
// which the page loads wherever the browser can run it.
async function loadModule() {
  const simd = WebAssembly.validate(simdProbe);
  $("module-form").textContent = simd
    ? "The module runs with WebAssembly SIMD: the steps take their 128-bit vector forms."
    : "This browser has no WebAssembly SIMD: the module runs the steps' portable forms.";
  document.documentElement.dataset.module = simd ? "simd" : "portable";
  const module = await WebAssembly.compile(hexBytes($(simd ? "race-module-simd" : "race-module").textContent));
  const imports = {};
  for (const { module: space, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind === "function") {
      (imports[space] ??= {})[name] = () => 52;
    }
  }
  const instance = await WebAssembly.instantiate(module, imports);
  instance.exports._initialize();
  return instance.exports;
}

const ints = (pointer, count) => new Int32Array(wasm.memory.buffer, pointer, count);
const stateOf = (sort) => {
  const [touchedLow, touchedHigh, pivot, comparedFirst, comparedSecond, partTaken, finished, rightScan] = ints(wasm.raceState(sort), 8);
  return { touchedLow, touchedHigh, pivot, comparedFirst, comparedSecond, partTaken, finished, rightScan };
};
const viewOf = (stepper, count = race.count) => ints(wasm.raceView(stepper), count);
const placedOf = (sort) => new Uint8Array(wasm.memory.buffer, wasm.racePlaced(sort), race.count);
// The four counts the module writes at pointer: see raceCounts.
const countsAt = (pointer) => {
  const [steps, comparisons, swaps, writes] = new Float64Array(wasm.memory.buffer, pointer, 4);
  return { steps, comparisons, swaps, writes };
};
const countsOf = (stepper) => countsAt(wasm.raceCounts(stepper));
// Where the sort stands, as Back replays it.
const positionOf = (sort) => {
  const { steps, comparisons } = countsOf(sort);
  return { steps, comparisons };
};
// What a race by comparisons or by writes runs its clock on.
const measureOf = (sort) => countsOf(sort)[race.mode === "writes" ? "writes" : "comparisons"];
const fineAllowed = () => race.count <= largestFine;
const takesComparisons = () => race.fine && fineAllowed();
const strips = () => race.count > largestBars;

// Reads bytes as bubble-sort reads numbers.txt, into the input; false where it would say
// "Can't open file.".
function readNumbersFile(bytes) {
  const length = Math.min(bytes.length, wasm.raceTextCapacity());
  new Uint8Array(wasm.memory.buffer, wasm.raceTextBuffer(), length).set(bytes.subarray(0, length));
  const read = wasm.raceReadText(length) === 1;
  if (read && length < bytes.length) {
    say(`Only the first ${length} bytes of the file were read.`);
  }
  return read;
}

// Makes the chosen input, or keeps the race as it is where the numbers file cannot be read.
function makeInput() {
  if (race.kind === "sample-file" || race.kind === "your-file") {
    const bytes = race.kind === "sample-file" ? new TextEncoder().encode($("sample-numbers").textContent) : race.yourNumbers;
    if (!readNumbersFile(bytes)) {
      say("Can't open file.");
      return false;
    }
  } else {
    wasm.raceMakeInput(moduleKinds.indexOf(race.kind), race.size, race.seed >>> 0);
  }
  race.count = wasm.raceInputCount();
  const input = ints(wasm.raceInput(), race.count);
  race.least = input.reduce((a, b) => Math.min(a, b));
  race.greatest = input.reduce((a, b) => Math.max(a, b));
  return true;
}

function restart() {
  pause();
  wasm.raceStart();
  race.clock = 0;
  race.history = [];
  race.lastTickFine = false;
  for (const panel of panels) {
    panel.finished = null;
    panel.rows = [];
    panel.every = 1;
  }
  sorts.forEach((_, sort) => addRow(sort));
  noteFinishes();
  draw();
}

// One step of the sort: a whole one, or one comparison.
const advance = (sort) => (takesComparisons() ? wasm.raceFineStep(sort) : wasm.raceStep(sort)) === 1;

function advanceAndRecord(sort) {
  if (!advance(sort)) {
    return false;
  }
  if (strips()) {
    addRow(sort);
  }
  return true;
}

// What the clock moves on in a tick of the race by comparisons or by writes: one, a comparison at
// a time; else enough for mergeSort, which makes about n lg n comparisons and 2n lg n writes, to
// take about sixty ticks.
const measurePerTick = (mode = race.mode, count = race.count, fine = takesComparisons()) => {
  const perComparison = mode === "writes" ? 2 : 1;
  return fine ? 1 : Math.max(1, Math.round((perComparison * count * Math.log2(count)) / 60));
};

const unfinishedSorts = () => sorts.map((_, sort) => sort).filter((sort) => !stateOf(sort).finished);

// A race by comparisons or by writes goes on from the sort that has made the fewest.
function setClockToSlowest() {
  const unfinished = unfinishedSorts();
  race.clock = unfinished.length === 0 ? 0 : Math.min(...unfinished.map(measureOf));
}

// Moves the race on by one tick; returns whether the race goes on. A tick by comparisons or by
// writes in which every sort is still ahead of the clock moves only the clock, unless untilMoved
// asks for the clock to go on until a sort moves, as a single step does.
function tick(untilMoved) {
  const before = sorts.map((_, sort) => positionOf(sort));
  const clockBefore = race.clock;
  let moved = false;
  if (race.mode === "steps") {
    sorts.forEach((_, sort) => {
      moved = advanceAndRecord(sort) || moved;
    });
  } else {
    const unfinished = unfinishedSorts();
    do {
      race.clock += measurePerTick();
      for (const sort of unfinished) {
        while (measureOf(sort) < race.clock && advanceAndRecord(sort)) {
          moved = true;
        }
      }
    } while (untilMoved && !moved && unfinished.length > 0);
  }
  if (moved) {
    // How the position before the tick was reached, which Back needs to reach it again.
    race.history.push({ before, clock: clockBefore, mode: race.mode, byComparison: race.lastTickFine });
    race.lastTickFine = takesComparisons();
    noteFinishes();
    return true;
  }
  if (race.mode !== "steps" && !untilMoved && unfinishedSorts().length > 0) {
    return true;
  }
  race.clock = clockBefore;
  return false;
}

function back() {
  pause();
  const last = race.history.pop();
  if (last === undefined) {
    return;
  }
  last.before.forEach(({ steps, comparisons }, sort) => {
    wasm.raceReplay(sort, steps, comparisons, last.byComparison ? 1 : 0);
    panels[sort].rows = panels[sort].rows.filter((row) => row.step <= steps);
    if (panels[sort].rows.length === 0) {
      addRow(sort);
    }
  });
  race.lastTickFine = last.byComparison;
  // A clock kept in the other mode's measure starts again from the slowest sort.
  if (last.mode === race.mode) {
    race.clock = last.clock;
  } else {
    setClockToSlowest();
  }
  noteFinishes();
  draw();
}

// Keeps each sort's finish, with its place among the three, for as long as it stays finished.
function noteFinishes() {
  panels.forEach((panel, sort) => {
    const finished = stateOf(sort).finished === 1;
    if (!finished) {
      panel.finished = null;
    } else if (panel.finished === null) {
      panel.finished = { ...countsOf(sort), tick: race.history.length };
    }
  });
}

// The place of a sort that finished in a tick, among the finish ticks of the three (null for one
// not finished): one more than those that finished earlier, so that sorts finishing in the same
// tick share it.
const placeAt = (tick, finishTicks) => ["1st", "2nd", "3rd"][finishTicks.filter((other) => other !== null && other < tick).length];

function placeOf(panel) {
  return placeAt(panel.finished.tick, panels.map((other) => other.finished?.tick ?? null));
}

// Starts playing state (the race or the grid): its first frame takes a tick at once.
function startPlaying(state, frameOf) {
  state.playing = true;
  state.carry = 1;
  state.lastFrame = performance.now();
  window.requestAnimationFrame(frameOf);
}

// Takes the ticks of playing state that are due by now at the race's speed (every one there is
// where motion is reduced), for sliceMilliseconds at most, carrying the part of a tick not yet
// due to the next frame; stops playing once takeTick says the race is over.
function takeDueTicks(state, now, takeTick) {
  const rate = reducedMotion.matches ? Infinity : speeds[race.speed];
  const due = rate === Infinity ? Infinity : Math.min(rate, state.carry + ((now - state.lastFrame) / 1000) * rate);
  state.lastFrame = now;
  const started = performance.now();
  let ticks = 0;
  while (ticks + 1 <= due && performance.now() - started < sliceMilliseconds) {
    if (!takeTick()) {
      state.playing = false;
      break;
    }
    ++ticks;
  }
  state.carry = rate === Infinity ? 0 : due - ticks;
}

function frame(now) {
  if (!race.playing) {
    return;
  }
  takeDueTicks(race, now, () => tick(false));
  if (!reducedMotion.matches || !race.playing) {
    draw();
  }
  sound.afterTicks(race.playing);
  if (race.playing) {
    window.requestAnimationFrame(frame);
  }
}

function play() {
  if (race.playing || sorts.every((_, sort) => stateOf(sort).finished)) {
    return;
  }
  startPlaying(race, frame);
  draw();
}

function pause() {
  race.playing = false;
  sound.silence();
}

function stepOnce() {
  pause();
  tick(true);
  draw();
  sound.afterTicks(true);
}
