// Timing the whole sorts in the module at full speed, in slices that leave the page responsive.

const timingMilliseconds = 100; // of samples for each sort at least: the browser's clock is coarse
const sampleMilliseconds = 2; // a sample at least, many times the clock's step
const timing = { generation: 0, running: false };

const yieldToThePage = () => new Promise((resolve) => setTimeout(resolve, 0));

// The median of the times of one whole sort of the sample (or, for sort 3, of copying it alone),
// in milliseconds, each sample as many sorts as take sampleMilliseconds, until the samples take
// milliseconds; null where stillWanted() says it was called off, and NaN where a sort did not
// sort.
async function timeSample(sort, stillWanted, milliseconds = timingMilliseconds) {
  let repetitions = 1;
  const times = [];
  let total = 0;
  while (total < milliseconds) {
    await yieldToThePage();
    if (!stillWanted()) {
      return null;
    }
    const start = performance.now();
    const sorted = (sort < sorts.length ? wasm.raceSortSample(sort, repetitions) : wasm.raceCopySample(repetitions)) === 1;
    const took = performance.now() - start;
    if (!sorted) {
      return NaN;
    }
    if (took < sampleMilliseconds) {
      repetitions *= 2;
      continue;
    }
    times.push(took / repetitions);
    total += took;
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

function shownTime(milliseconds) {
  if (milliseconds < 0.001) {
    return `${(milliseconds * 1e6).toPrecision(3)} ns`;
  }
  return milliseconds < 1 ? `${(milliseconds * 1000).toPrecision(3)} µs` : `${milliseconds.toPrecision(3)} ms`;
}

function cString(pointer) {
  const bytes = new Uint8Array(wasm.memory.buffer, pointer);
  return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
}

// Calls off a timing under way, as a new input or the chart does.
function stopTiming() {
  ++timing.generation;
  if (timing.running) {
    $("timing-status").textContent = "Called off.";
  }
  timing.running = false;
  $("time-them").disabled = false;
}

// Calls off a timing under way and clears what it showed, as a new input does: its times belong
// to the input before.
function forgetTiming() {
  stopTiming();
  $("timing-table").hidden = true;
  $("timing-status").textContent = "";
  delete $("timing").dataset.timed;
}

// Times the race's input; the chart, which times samples of its own, is called off meanwhile.
async function timeThem() {
  stopTiming();
  stopChart();
  const generation = timing.generation;
  const stillWanted = () => generation === timing.generation;
  timing.running = true;
  $("time-them").disabled = true;
  const table = $("timing-table");
  const status = $("timing-status");
  wasm.raceSampleTheInput();
  const medians = [];
  for (const sort of [0, 1, 2, 3]) {
    status.textContent = sort < 3 ? `Timing ${sorts[sort].name} on the race's ${format(race.count)} values…` : "Timing the copy alone…";
    const median = await timeSample(sort, stillWanted);
    if (median === null) {
      return;
    }
    medians.push(median);
  }
  const fastest = Math.min(...medians.slice(0, 3));
  const rows = medians.map((median, sort) => {
    const row = document.createElement("tr");
    const cells = sort < 3
      ? [sorts[sort].name, shownTime(median), `${(median / fastest).toFixed(2)}×`, cString(wasm.raceFormName(sort))]
      : ["copying the input alone", shownTime(median), "", ""];
    for (const text of cells) {
      const cell = document.createElement("td");
      cell.textContent = text;
      row.append(cell);
    }
    row.dataset.milliseconds = String(median);
    return row;
  });
  table.tBodies[0].replaceChildren(...rows);
  table.hidden = false;
  const broken = medians.findIndex(Number.isNaN);
  status.textContent = broken >= 0
    ? `${sorts[broken].name} did not sort in the module.`
    : `Timed on ${format(race.count)} values: the median of at least ${timingMilliseconds} ms of samples each.`;
  timing.running = false;
  $("time-them").disabled = false;
  $("timing").dataset.timed = "yes";
}
