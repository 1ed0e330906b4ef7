// The race page: its controls, keys and address, the main race and its panels, and the page's
// start, which loads the module and builds the page from the module's catalogue.
import {
  addressOf,
  choicesFromAddress,
  defaultChoices,
  largestSeed,
  smallestSize,
  wholeNumberIn,
} from "./choices.js";
import { Chart } from "./chart.js";
import { format } from "./format.js";
import { Grid } from "./grid.js";
import { makeRaceInput } from "./input.js";
import { sentenceOf, sortedRuns, variablesOf } from "./narrate.js";
import { actionOf } from "./keys.js";
import { bytesOfBase64, hasSimd, loadSorts } from "./module.js";
import { Panel, largestBars } from "./panels.js";
import { Player, speeds } from "./playing.js";
import { Race } from "./race.js";
import { Sound } from "./sound.js";
import { Timing } from "./timing.js";
import { Queue, inSlices } from "./work.js";

const largestFine = 100;
const reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");
const $ = (id) => document.getElementById(id);

class RacePage {
  constructor(sorts, sources) {
    this.sorts = sorts;
    const { catalogue } = sorts;
    this.catalogue = catalogue;
    this.choices = { ...defaultChoices };
    this.yourNumbers = new TextEncoder().encode("7, 1, 4");
    this.yourValues = new TextEncoder().encode("7, 1, 4, 9, 2, 8, 3");
    this.count = 0;
    this.range = { least: 0, greatest: 1 };
    this.race = new Race(
      sorts,
      catalogue.sorts.map((_, sort) => sort),
      {
        restart: (sort) => sorts.restartSort(sort),
        part: (sort, position, fine, budget) => sorts.replayPart(sort, position, fine, budget),
      },
    );
    // Step, Back, Restart and every change of the race, one after another: a long one is taken
    // in parts, a frame each, and what comes meanwhile waits for it.
    this.queue = new Queue((busy) => {
      document.documentElement.dataset.busy = busy ? "yes" : "no";
    });
    this.race.onStep = (sort) => {
      if (this.strips()) {
        this.addRow(sort);
      }
    };
    this.panels = catalogue.sorts.map(
      (sort, index) => new Panel(sort, sources[sort.name], () => this.drawPanel(index)),
    );
    $("panels").append(...this.panels.map((panel) => panel.root));
    this.panels.forEach((panel, sort) =>
      panel.details.addEventListener("toggle", () => this.drawPanel(sort)),
    );
    this.player = new Player({
      takeTick: (deadline) => this.race.tick(false, deadline),
      rate: () => this.rate(),
      onFrame: () => {
        if (!reducedMotion.matches || !this.player.playing) {
          this.draw();
        }
        this.sound.afterTicks(this.player.playing, this.range, (sort) => this.viewOf(sort));
      },
    });
    this.sound = new Sound(this.race);
    this.timing = new Timing(sorts);
    this.chart = new Chart(sorts, this.timing);
    this.timing.onStart = () => this.chart.stop("the times were asked for");
    for (const kind of catalogue.kinds) {
      const option = document.createElement("option");
      option.value = kind.name;
      option.textContent = kind.label;
      $("kind").append(option);
    }
    $("size").max = String(catalogue.capacity);
  }

  kind() {
    return this.catalogue.kinds.find((kind) => kind.name === this.choices.kind);
  }

  rate() {
    return reducedMotion.matches ? Infinity : speeds[this.choices.speed];
  }

  fineAllowed() {
    return this.count <= largestFine;
  }

  takesFineSteps() {
    return this.choices.fine && this.fineAllowed();
  }

  strips() {
    return this.count > largestBars;
  }

  viewOf(sort) {
    return this.sorts.view(this.race.steppers[sort], this.count);
  }

  say(text) {
    $("message").textContent = text;
  }

  addRow(sort) {
    this.panels[sort].addRow(this.race.countsOf(sort).steps, this.viewOf(sort), this.range);
  }

  // A new input from the choices, once what is under way has ended.
  chooseInput() {
    this.pause();
    return this.queue.add(async () => this.startChosenInput());
  }

  // A new input from the choices; where it cannot be read, the race stays as it was.
  startChosenInput() {
    this.writeAddress();
    const kind = this.kind();
    const bytes = {
      sample: () => new TextEncoder().encode($("sample-numbers").textContent),
      own: () => this.yourNumbers,
      values: () => this.yourValues,
    }[kind.numbersFile]?.();
    const input = makeRaceInput(this.sorts, kind, this.choices, bytes);
    if (!input.made) {
      this.say(input.message);
      this.draw();
      return;
    }
    this.count = input.count;
    this.range = { least: input.least, greatest: input.greatest };
    if (input.message !== "") {
      this.say(input.message);
    } else if (
      kind.numbersFile !== "" &&
      kind.numbersFile !== "values" &&
      $("message").textContent === ""
    ) {
      this.say(`Read as bubble-sort reads numbers.txt: ${format(this.count)} slots.`);
    }
    this.timing.forget();
    this.chart.stop("a new input was chosen");
    if (this.grid !== undefined) {
      this.grid.reset(this.choices.size, this.choices.seed);
    }
    this.startAgain();
  }

  restart() {
    this.pause();
    return this.queue.add(async () => this.startAgain());
  }

  startAgain() {
    this.sorts.startRace();
    this.orders = this.race.steppers.map((stepper) => this.sorts.order(stepper));
    this.race.mode = this.choices.mode;
    this.race.fine = this.takesFineSteps();
    this.race.restart(this.count);
    for (const panel of this.panels) {
      panel.rows = [];
      panel.every = 1;
    }
    this.draw();
  }

  play() {
    return this.queue.add(async () => {
      if (this.player.playing || (this.race.allFinished() && !this.race.midTick)) {
        return;
      }
      this.race.fine = this.takesFineSteps();
      this.player.play();
      this.draw();
    });
  }

  pause() {
    this.player.pause();
    this.sound.silence();
  }

  // A tick to its end, the one under way or a new one, in parts of a frame each.
  finishTick(untilMoved) {
    return inSlices(this.race.wholeTickWork(untilMoved), () => this.draw());
  }

  // The tick under way, if one is, to its end.
  async endTick() {
    if (this.race.midTick) {
      await this.finishTick(false);
    }
  }

  stepOnce() {
    this.pause();
    return this.queue.add(async () => {
      this.race.fine = this.takesFineSteps();
      await this.finishTick(true);
      this.draw();
      this.sound.afterTicks(true, this.range, (sort) => this.viewOf(sort));
    });
  }

  back() {
    this.pause();
    return this.queue.add(async () => {
      await this.endTick();
      const positions = await inSlices(this.race.backWork());
      if (positions !== null) {
        positions.forEach(({ steps }, sort) => {
          this.panels[sort].dropRowsAfter(steps);
          if (this.panels[sort].rows.length === 0 && this.strips()) {
            this.addRow(sort);
          }
        });
      }
      this.draw();
    });
  }

  drawPanel(sort) {
    const race = this.race;
    const stepper = race.steppers[sort];
    const finish = race.finishes[sort];
    const described = this.catalogue.sorts[sort];
    const counts = race.countsOf(sort);
    const state = race.stateOf(sort);
    const view = this.viewOf(sort);
    const order = this.orders[sort];
    // The last whole step's range, where the last step was whole.
    const stepRange = counts.steps > 0 && state.comparedFirst < 0 ? order[counts.steps - 1] : null;
    const told = {
      state,
      counts,
      view,
      range: stepRange,
      lastStep: {
        comparisons: counts.lastComparisons,
        swaps: counts.lastSwaps,
        writes: counts.lastWrites,
      },
      variables: this.sorts.variables(stepper, sort),
    };
    this.panels[sort].draw({
      view,
      state,
      placed: this.sorts.placed(stepper, this.count),
      counts,
      finish,
      place: finish === null ? "" : race.placeOf(sort),
      count: this.count,
      range: this.range,
      fine: this.takesFineSteps(),
      strips: this.strips(),
      sentence: sentenceOf(described, told),
      variables: variablesOf(described, told),
      invariantHolds: this.sorts.invariantHolds(stepper),
      runs: described.marksSortedRuns ? sortedRuns(order, counts.steps) : [],
    });
  }

  draw() {
    for (const panel of this.panels) {
      panel.size(this.count, this.strips());
    }
    if (this.strips()) {
      this.panels.forEach((panel, sort) => {
        if (panel.rows.length === 0) {
          this.addRow(sort);
        }
      });
    }
    this.panels.forEach((_, sort) => this.drawPanel(sort));
    const finished = this.race.allFinished();
    const playing = this.player.playing;
    $("play").textContent = playing ? "Pause" : reducedMotion.matches ? "Run to the end" : "Play";
    $("play").setAttribute("aria-pressed", String(playing));
    $("play").disabled = finished && !playing;
    $("step").disabled = finished && !this.race.midTick;
    $("back").disabled = this.race.ticks === 0;
    $("fine").disabled = !this.fineAllowed();
    const kind = this.kind();
    $("size").disabled = !kind.sized;
    $("seed").disabled = !kind.seeded;
    $("file-box").hidden = kind.numbersFile !== "own";
    $("values-box").hidden = kind.numbersFile !== "values";
    const rate = speeds[this.choices.speed];
    $("speed-shown").textContent =
      rate === Infinity ? "as fast as it goes" : `${rate} tick${rate === 1 ? "" : "s"} a second`;
  }

  readAddress() {
    this.choices = choicesFromAddress(
      window.location.hash,
      this.catalogue.kinds,
      this.catalogue.capacity,
      this.choices,
    );
  }

  writeAddress() {
    try {
      window.history.replaceState(null, "", addressOf(this.choices));
    } catch {
      // Some browsers keep pages opened from files from changing their address; the race goes on.
    }
  }

  showChoices() {
    const { kind, size, seed, mode, fine, speed } = this.choices;
    $("kind").value = kind;
    $("size").value = size;
    $("seed").value = seed;
    document.querySelector(`input[name="mode"][value="${mode}"]`).checked = true;
    $("fine").checked = fine;
    $("speed").value = speed;
  }

  // A whole number typed into the size or the seed, kept within its bounds.
  numberIn(field, what, least, greatest) {
    const { value, message } = wholeNumberIn(
      field.value,
      what,
      least,
      greatest,
      this.choices[field.id],
    );
    this.say(message);
    field.value = value;
    return value;
  }

  wire() {
    $("kind").addEventListener("change", () => {
      this.say("");
      this.choices.kind = $("kind").value;
      this.chooseInput();
    });
    $("size").addEventListener("change", () => {
      this.choices.size = this.numberIn(
        $("size"),
        "The size",
        smallestSize,
        this.catalogue.capacity,
      );
      this.chooseInput();
    });
    $("seed").addEventListener("change", () => {
      this.choices.seed = this.numberIn($("seed"), "The seed", 0, largestSeed);
      this.chooseInput();
    });
    for (const radio of document.querySelectorAll('input[name="mode"]')) {
      radio.addEventListener("change", () => {
        this.choices.mode = radio.value;
        this.pause();
        this.queue.add(async () => {
          await this.endTick();
          this.race.setMode(radio.value);
          this.writeAddress();
          this.draw();
        });
      });
    }
    $("fine").addEventListener("change", () => {
      this.choices.fine = $("fine").checked;
      this.race.fine = this.takesFineSteps();
      this.writeAddress();
      this.draw();
    });
    $("speed").addEventListener("input", () => {
      this.choices.speed = Number($("speed").value);
      this.writeAddress();
      this.draw();
    });
    $("play").addEventListener("click", () => {
      if (this.player.playing) {
        this.pause();
        this.draw();
      } else {
        this.play();
      }
    });
    $("step").addEventListener("click", () => this.stepOnce());
    $("back").addEventListener("click", () => this.back());
    $("restart").addEventListener("click", () => this.restart());
    $("time-them").addEventListener("click", () => this.timing.time(this.count));
    $("make-chart").addEventListener("click", () =>
      this.chart.make(this.catalogue.kinds.indexOf(this.kind()), this.choices.seed),
    );
    $("chart-what").addEventListener("change", () => {
      this.chart.what = $("chart-what").value;
      this.chart.draw();
    });
    $("save-chart").addEventListener("click", () => this.chart.save());
    $("use-numbers").addEventListener("click", () => {
      this.yourNumbers = new TextEncoder().encode($("numbers-text").value);
      this.say("");
      this.chooseInput();
    });
    $("use-values").addEventListener("click", () => {
      this.yourValues = new TextEncoder().encode($("values-text").value);
      this.say("");
      this.chooseInput();
    });
    $("numbers-file").addEventListener("change", () => {
      const [file] = $("numbers-file").files;
      if (file === undefined) {
        return;
      }
      file.arrayBuffer().then(
        (buffer) => {
          this.yourNumbers = new Uint8Array(buffer);
          this.say("");
          this.chooseInput();
        },
        () => this.say("Can't open file."),
      );
    });
    document.addEventListener("keydown", (event) => this.key(event));
    reducedMotion.addEventListener("change", () => this.draw());
    window.addEventListener("resize", () => {
      this.draw();
      this.chart.redraw();
    });
    this.sound.wire();
  }

  key(event) {
    const action = actionOf(event);
    if (action === undefined) {
      return;
    }
    event.preventDefault();
    if (action === "play") {
      $("play").click();
    } else if (action === "step") {
      this.stepOnce();
    } else if (action === "back") {
      this.back();
    } else {
      this.restart();
    }
  }
}

async function start() {
  const simd = hasSimd();
  $("module-form").textContent = simd
    ? "The module runs with WebAssembly SIMD: the steps take their 128-bit vector forms."
    : "This browser has no WebAssembly SIMD: the module runs the steps' portable forms.";
  document.documentElement.dataset.module = simd ? "simd" : "portable";
  let sorts;
  try {
    sorts = await loadSorts(
      bytesOfBase64($(simd ? "race-module-simd" : "race-module").textContent),
    );
  } catch (error) {
    $("message").textContent =
      `This browser cannot run the sorts' WebAssembly module: ${error.message}`;
    return;
  }
  const page = new RacePage(sorts, JSON.parse($("sources").textContent));
  page.readAddress();
  page.showChoices();
  page.wire();
  page.chooseInput();
  page.grid = new Grid(sorts, () => page.rate());
  page.grid.reset(page.choices.size, page.choices.seed);
  document.documentElement.dataset.race = "ready";
}

start();
