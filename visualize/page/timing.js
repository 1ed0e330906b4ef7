// Timing the whole sorts in the module at full speed, in slices that leave the page responsive: for
// "Time them", on the race's input, and for the chart, at every size.
import { $ } from "./dom.js";
import { format } from "./format.js";

export const timingMilliseconds = 100; // of samples for each sort at least: the browser's clock is coarse
export const sampleMilliseconds = 2; // a sample at least, many times the clock's step

// Lets the page take its events and frames between two samples: a message to the page itself
// comes back as a task of its own, and unlike a timer of 0 ms it is never held back 4 ms.
function yieldToThePage() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

// The median of the times of one whole sort of the sample (or, for sort null, of copying it
// alone), in milliseconds, each sample as many sorts as take sampleMilliseconds, until the
// samples take milliseconds; null where stillWanted() says it was called off, and NaN where a
// sort did not sort. now and pause are the page's clock and its way of letting the page go on,
// given apart for the tests.
export async function timeSample(
  sorts,
  sort,
  stillWanted,
  milliseconds = timingMilliseconds,
  { now = () => performance.now(), pause = yieldToThePage } = {},
) {
  let repetitions = 1;
  const times = [];
  let total = 0;
  while (total < milliseconds) {
    await pause();
    if (!stillWanted()) {
      return null;
    }
    const start = now();
    const sorted = sorts.sortSample(sort, repetitions);
    const took = now() - start;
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

export function shownTime(milliseconds) {
  if (milliseconds < 0.001) {
    return `${(milliseconds * 1e6).toPrecision(3)} ns`;
  }
  return milliseconds < 1
    ? `${(milliseconds * 1000).toPrecision(3)} µs`
    : `${milliseconds.toPrecision(3)} ms`;
}

// "Time them": each sort's median time on the race's input, its ratio to the fastest, the form of
// its step, and the time of the copy that each sample includes.
export class Timing {
  constructor(sorts) {
    this.sorts = sorts;
    this.generation = 0;
    this.running = false;
    // Called before a timing starts, to call off what would time beside it.
    this.onStart = () => {};
  }

  // Calls off a timing under way, as a new input or the chart does.
  stop() {
    ++this.generation;
    if (this.running) {
      $("timing-status").textContent = "Called off.";
    }
    this.running = false;
    $("time-them").disabled = false;
  }

  // Calls off a timing under way and clears what it showed, as a new input does: its times belong
  // to the input before.
  forget() {
    this.stop();
    $("timing-table").hidden = true;
    $("timing-status").textContent = "";
    delete $("timing").dataset.timed;
  }

  async time(count) {
    this.stop();
    this.onStart();
    const generation = this.generation;
    const stillWanted = () => generation === this.generation;
    this.running = true;
    $("time-them").disabled = true;
    const status = $("timing-status");
    const { sorts } = this.sorts.catalogue;
    this.sorts.sampleTheInput();
    const timed = [
      ...sorts.map((sort, index) => ({ sort: index, name: sort.name })),
      { sort: null, name: "copying the input alone" },
    ];
    for (const entry of timed) {
      status.textContent =
        entry.sort === null
          ? "Timing the copy alone…"
          : `Timing ${entry.name} on the race's ${format(count)} values…`;
      entry.median = await timeSample(this.sorts, entry.sort, stillWanted);
      if (entry.median === null) {
        return;
      }
    }
    const fastest = Math.min(
      ...timed.filter((entry) => entry.sort !== null).map((entry) => entry.median),
    );
    const rows = timed.map((entry) => {
      const row = document.createElement("tr");
      const cells =
        entry.sort === null
          ? [entry.name, shownTime(entry.median), "", ""]
          : [
              entry.name,
              shownTime(entry.median),
              `${(entry.median / fastest).toFixed(2)}×`,
              this.sorts.formName(entry.sort),
            ];
      for (const text of cells) {
        const cell = document.createElement("td");
        cell.textContent = text;
        row.append(cell);
      }
      row.dataset.milliseconds = String(entry.median);
      return row;
    });
    $("timing-table").tBodies[0].replaceChildren(...rows);
    $("timing-table").hidden = false;
    const broken = timed.find((entry) => Number.isNaN(entry.median));
    status.textContent =
      broken !== undefined
        ? `${broken.name} did not sort in the module.`
        : `Timed on ${format(count)} values: the median of at least ${timingMilliseconds} ms of samples each.`;
    this.running = false;
    $("time-them").disabled = false;
    $("timing").dataset.timed = "yes";
  }
}
