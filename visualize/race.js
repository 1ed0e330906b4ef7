"use strict";
// The race: three steppers in the WebAssembly module, one per sort, on one input, moved on
// together by ticks. A tick takes one step of every unfinished sort (by steps), or moves a clock
// of comparisons on and lets every sort take steps until it has made that many (by
// comparisons). A step is a whole pass, merge or split, or, for small inputs, one comparison of
// the step's textbook form. Back undoes a tick by replaying each sort from its start.
(() => {
  const sorts = [
    { key: "bubble", stepName: "pass", stepsName: "passes", callLine: "bubbleUp(array", compareLines: ["array[j] < array[j - 1]"] },
    { key: "merge", stepName: "merge", stepsName: "merges", callLine: "merge(array", compareLines: ["array[left] < array[right]"] },
    { key: "quick", stepName: "split", stepsName: "splits", callLine: "= split(array", compareLines: ["atMostPivot(left)", "atMostPivot(right)"] },
  ];
  // The module's input kinds, in its order; the last two are read as numbers files.
  const moduleKinds = ["random", "nearly-sorted", "reversed", "few-distinct", "all-equal", "data-set-a", "data-set-b"];
  const kinds = [...moduleKinds, "sample-file", "your-file"];
  const sizedKinds = new Set(moduleKinds.slice(0, 5));
  const seededKinds = new Set(["random", "nearly-sorted", "few-distinct"]);
  const speeds = [1, 2, 5, 10, 20, 60, 120, 300, 1000, Infinity]; // ticks a second
  const smallestSize = 10;
  const largestSize = 10000;
  const largestBars = 1000;
  const largestFine = 100;
  const stripRows = 240;
  const markerHeight = 7; // the strip under the bars for the touched range and the pivots
  const sliceMilliseconds = 8; // the stepping done in one animation frame at most
  const reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");

  const $ = (id) => document.getElementById(id);
  const controls = {
    kind: $("kind"), size: $("size"), seed: $("seed"), fine: $("fine"), speed: $("speed"),
    speedShown: $("speed-shown"), play: $("play"), step: $("step"), back: $("back"),
    restart: $("restart"), fileBox: $("file-box"), text: $("numbers-text"), file: $("numbers-file"),
    useNumbers: $("use-numbers"), message: $("message"),
  };

  let wasm = null;
  const race = {
    kind: "random", size: 150, seed: 1, mode: "steps", fine: false, speed: 4,
    count: 0, least: 0, greatest: 1, playing: false, clock: 0, history: [], carry: 0, lastFrame: 0,
    yourNumbers: new TextEncoder().encode("7, 1, 4"),
  };
  const panels = sorts.map((sort) => {
    const root = $(`panel-${sort.key}`);
    return {
      canvas: root.querySelector("canvas"), steps: root.querySelector(".steps"),
      comparisons: root.querySelector(".comparisons"), finish: root.querySelector(".finish"),
      stepsUnit: root.querySelector(".steps-unit"), comparisonsUnit: root.querySelector(".comparisons-unit"),
      sortCode: root.querySelector(".sort-code"), stepCode: root.querySelector(".step-code"),
      listing: null, finished: null, rows: [], every: 1,
    };
  });

  // viridis, as the still picture uses it: from dark blue (small values) to yellow (large ones).
  const viridisStops = ["#440154", "#482878", "#3e4989", "#31688e", "#26828e", "#1f9e89", "#35b779", "#6dcd59", "#b4de2c", "#fde725"]
    .map((hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)));
  const palette = Array.from({ length: 256 }, (_, index) => {
    const at = (index / 255) * (viridisStops.length - 1);
    const low = Math.floor(at);
    const high = Math.min(low + 1, viridisStops.length - 1);
    return viridisStops[low].map((channel, c) => Math.round(channel + (viridisStops[high][c] - channel) * (at - low)));
  });
  const paletteCss = palette.map(([r, g, b]) => `rgb(${r},${g},${b})`);
  const shadeOf = (value) => (race.greatest === race.least ? 128 : Math.round(((value - race.least) / (race.greatest - race.least)) * 255));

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
  const viewOf = (sort) => ints(wasm.raceView(sort), race.count);
  const placedOf = (sort) => new Uint8Array(wasm.memory.buffer, wasm.racePlaced(sort), race.count);
  const positionOf = (sort) => ({ steps: wasm.raceSteps(sort), comparisons: wasm.raceComparisons(sort) });
  const fineAllowed = () => race.count <= largestFine;
  const takesComparisons = () => race.fine && fineAllowed();
  const strips = () => race.count > largestBars;

  function say(text) {
    controls.message.textContent = text;
  }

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
  const advance = (sort) => (takesComparisons() ? wasm.raceComparison(sort) : wasm.raceStep(sort)) === 1;

  function advanceAndRecord(sort) {
    if (!advance(sort)) {
      return false;
    }
    if (strips()) {
      addRow(sort);
    }
    return true;
  }

  // Comparisons each sort may make in a tick of the race by comparisons: one, a comparison at a
  // time; else enough for mergeSort to take about sixty ticks.
  const comparisonsPerTick = () => (takesComparisons() ? 1 : Math.max(1, Math.round((race.count * Math.log2(race.count)) / 60)));

  const unfinishedSorts = () => sorts.map((_, sort) => sort).filter((sort) => !stateOf(sort).finished);

  // A race by comparisons goes on from the sort that has made the fewest.
  function setClockToSlowest() {
    const unfinished = unfinishedSorts();
    race.clock = unfinished.length === 0 ? 0 : Math.min(...unfinished.map((sort) => wasm.raceComparisons(sort)));
  }

  // Moves the race on by one tick; returns whether the race goes on. A tick by comparisons in
  // which every sort is still ahead of the clock moves only the clock, unless untilMoved asks for
  // the clock to go on until a sort moves, as a single step does.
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
        race.clock += comparisonsPerTick();
        for (const sort of unfinished) {
          while (wasm.raceComparisons(sort) < race.clock && advanceAndRecord(sort)) {
            moved = true;
          }
        }
      } while (untilMoved && !moved && unfinished.length > 0);
    }
    if (moved) {
      race.history.push({ before, clock: clockBefore });
      noteFinishes();
      return true;
    }
    if (race.mode === "comparisons" && !untilMoved && unfinishedSorts().length > 0) {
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
      wasm.raceReplay(sort, steps, comparisons);
      panels[sort].rows = panels[sort].rows.filter((row) => row.step <= steps);
      if (panels[sort].rows.length === 0) {
        addRow(sort);
      }
    });
    race.clock = last.clock;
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
        panel.finished = { ...positionOf(sort), tick: race.history.length };
      }
    });
  }

  function placeOf(panel) {
    const earlier = panels.filter((other) => other.finished !== null && other.finished.tick < panel.finished.tick).length;
    return ["1st", "2nd", "3rd"][earlier];
  }

  // A row of the strip: the view, one column for each pixel. The strip keeps a row for every
  // step while they fit, then for every other one of those, and so on, so that it always runs
  // from the input to the step reached.
  function addRow(sort) {
    if (!strips()) {
      return;
    }
    const panel = panels[sort];
    const step = wasm.raceSteps(sort);
    if (step % panel.every !== 0) {
      return;
    }
    const columns = panel.canvas.width;
    const view = viewOf(sort);
    const pixels = new Uint8ClampedArray(columns * 4);
    for (let x = 0; x < columns; ++x) {
      const [r, g, b] = palette[shadeOf(view[Math.floor((x * race.count) / columns)])];
      pixels.set([r, g, b, 255], 4 * x);
    }
    panel.rows.push({ step, pixels });
    if (panel.rows.length > stripRows) {
      panel.every *= 2;
      panel.rows = panel.rows.filter((row) => row.step % panel.every === 0);
    }
  }

  function sizeCanvases() {
    const ratio = window.devicePixelRatio || 1;
    for (const panel of panels) {
      const width = Math.max(60, Math.round(panel.canvas.clientWidth * ratio));
      const columns = strips() ? Math.min(race.count, width) : width;
      const height = strips() ? stripRows + markerHeight : Math.round(200 * ratio);
      if (panel.canvas.width !== columns || panel.canvas.height !== height) {
        panel.canvas.width = columns;
        panel.canvas.height = height;
        panel.rows = [];
        panel.every = 1;
      }
      panel.canvas.style.imageRendering = strips() ? "pixelated" : "auto";
    }
  }

  function drawMarkers(context, sort, state, x, width, height) {
    const top = height - markerHeight;
    context.fillStyle = "#ffffff";
    context.fillRect(0, top, width, markerHeight);
    if (state.touchedLow >= 0 && !state.finished) {
      context.fillStyle = "#6e6e80";
      context.fillRect(x(state.touchedLow), top + 1, x(state.touchedHigh + 1) - x(state.touchedLow), 2);
    }
    if (sorts[sort].key === "quick") {
      const placed = placedOf(sort);
      context.fillStyle = "#e8112d";
      for (let i = 0; i < race.count; ++i) {
        if (placed[i]) {
          context.fillRect(x(i), top + 3, Math.max(2, x(i + 1) - x(i)), markerHeight - 3);
        }
      }
    }
  }

  function drawBars(sort, state) {
    const { canvas } = panels[sort];
    const context = canvas.getContext("2d");
    const { width, height } = canvas;
    const x = (index) => (index * width) / race.count;
    const barsHeight = height - markerHeight - 2;
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    if (state.touchedLow >= 0 && !state.finished) {
      context.fillStyle = "#e2e2ea";
      context.fillRect(x(state.touchedLow), 0, x(state.touchedHigh + 1) - x(state.touchedLow), barsHeight);
    }
    const view = viewOf(sort);
    const gap = width / race.count > 3 ? 1 : 0;
    // The smallest value keeps a bar a little above the floor.
    const heightOf = (shade) => Math.max(2, Math.round(((shade + 12) / 267) * barsHeight));
    for (let i = 0; i < race.count; ++i) {
      const shade = shadeOf(view[i]);
      const barHeight = heightOf(shade);
      context.fillStyle = paletteCss[shade];
      context.fillRect(x(i), barsHeight - barHeight, Math.max(1, x(i + 1) - x(i) - gap), barHeight);
    }
    for (const compared of [state.comparedFirst, state.comparedSecond]) {
      if (compared >= 0 && !state.finished) {
        const barHeight = heightOf(shadeOf(view[compared]));
        context.fillStyle = "#ffffff";
        context.strokeStyle = "#000000";
        context.lineWidth = 2;
        const w = Math.max(3, x(compared + 1) - x(compared) - gap);
        context.fillRect(x(compared), barsHeight - barHeight, w, barHeight);
        context.strokeRect(x(compared) + 1, barsHeight - barHeight + 1, w - 2, barHeight - 2);
      }
    }
    drawMarkers(context, sort, state, x, width, height);
  }

  const stripCanvas = document.createElement("canvas");

  function drawStrip(sort, state) {
    const panel = panels[sort];
    const context = panel.canvas.getContext("2d");
    const { width, height } = panel.canvas;
    const image = context.createImageData(width, panel.rows.length);
    panel.rows.forEach((row, y) => image.data.set(row.pixels.subarray(0, width * 4), y * width * 4));
    // The rows so far are stretched to fill the strip: at the start, the input alone fills it.
    stripCanvas.width = width;
    stripCanvas.height = panel.rows.length;
    stripCanvas.getContext("2d").putImageData(image, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(stripCanvas, 0, 0, width, stripRows);
    drawMarkers(context, sort, state, (index) => Math.floor((index * width) / race.count), width, height);
  }

  const format = (number) => number.toLocaleString("en-US");

  function markLine(code, needles, shown) {
    for (const line of code.querySelectorAll(".line")) {
      line.classList.toggle("current", shown && needles.some((needle) => line.textContent.includes(needle)));
    }
  }

  function drawPanel(sort) {
    const panel = panels[sort];
    const state = stateOf(sort);
    if (strips()) {
      drawStrip(sort, state);
    } else {
      drawBars(sort, state);
    }
    const steps = wasm.raceSteps(sort);
    const comparisons = wasm.raceComparisons(sort);
    panel.steps.textContent = format(steps);
    panel.stepsUnit.textContent = steps === 1 ? sorts[sort].stepName : sorts[sort].stepsName;
    panel.comparisons.textContent = format(comparisons);
    panel.comparisonsUnit.textContent = comparisons === 1 ? "comparison" : "comparisons";
    const finished = panel.finished;
    const name = sorts[sort].stepName;
    const counted = finished === null || finished.comparisons !== 1 ? "comparisons" : "comparison";
    panel.finish.textContent = finished === null ? "" : `sorted at ${name} ${format(finished.steps)}, after ${format(finished.comparisons)} ${counted} (${placeOf(panel)})`;
    const fine = takesComparisons();
    panel.sortCode.hidden = fine;
    panel.stepCode.hidden = !fine;
    markLine(panel.sortCode, [sorts[sort].callLine], !fine && !state.finished);
    const compareLines = sorts[sort].compareLines;
    markLine(panel.stepCode, compareLines.length > 1 ? [compareLines[state.rightScan]] : compareLines, fine && state.comparedFirst >= 0 && !state.finished);
    if (panel.listing !== null && panel.listing.parentElement.open) {
      panel.listing.textContent = Array.from(viewOf(sort), (value) => `${value}, `).join("");
    }
  }

  function draw() {
    sizeCanvases();
    if (strips()) {
      panels.forEach((panel, sort) => {
        if (panel.rows.length === 0) {
          addRow(sort);
        }
      });
    }
    sorts.forEach((_, sort) => drawPanel(sort));
    const finished = sorts.every((_, sort) => stateOf(sort).finished);
    controls.play.textContent = race.playing ? "Pause" : reducedMotion.matches ? "Run to the end" : "Play";
    controls.play.setAttribute("aria-pressed", String(race.playing));
    controls.play.disabled = finished && !race.playing;
    controls.step.disabled = finished;
    controls.back.disabled = race.history.length === 0;
    controls.fine.disabled = !fineAllowed();
    controls.size.disabled = !sizedKinds.has(race.kind);
    controls.seed.disabled = !seededKinds.has(race.kind);
    controls.fileBox.hidden = race.kind !== "your-file";
    const rate = speeds[race.speed];
    controls.speedShown.textContent = rate === Infinity ? "as fast as it goes" : `${rate} tick${rate === 1 ? "" : "s"} a second`;
  }

  function frame(now) {
    if (!race.playing) {
      return;
    }
    const rate = reducedMotion.matches ? Infinity : speeds[race.speed];
    const due = rate === Infinity ? Infinity : Math.min(rate, race.carry + ((now - race.lastFrame) / 1000) * rate);
    race.lastFrame = now;
    const started = performance.now();
    let ticks = 0;
    while (ticks + 1 <= due && performance.now() - started < sliceMilliseconds) {
      if (!tick(false)) {
        race.playing = false;
        break;
      }
      ++ticks;
    }
    race.carry = rate === Infinity ? 0 : due - ticks;
    if (!reducedMotion.matches || !race.playing) {
      draw();
    }
    if (race.playing) {
      window.requestAnimationFrame(frame);
    }
  }

  function play() {
    if (race.playing || sorts.every((_, sort) => stateOf(sort).finished)) {
      return;
    }
    race.playing = true;
    race.carry = 1; // the first frame takes a tick at once
    race.lastFrame = performance.now();
    draw();
    window.requestAnimationFrame(frame);
  }

  function pause() {
    race.playing = false;
  }

  function stepOnce() {
    pause();
    tick(true);
    draw();
  }

  // The choices live in the address, so that a race can be linked and shown again.
  function readAddress() {
    const choices = new URLSearchParams(window.location.hash.slice(1));
    const whole = (name, least, greatest, otherwise) => {
      const value = Number(choices.get(name));
      return choices.has(name) && Number.isInteger(value) && value >= least && value <= greatest ? value : otherwise;
    };
    race.kind = kinds.includes(choices.get("input")) ? choices.get("input") : race.kind;
    race.size = whole("size", smallestSize, largestSize, race.size);
    race.seed = whole("seed", 0, 4294967295, race.seed);
    race.mode = choices.get("mode") === "comparisons" ? "comparisons" : "steps";
    race.fine = choices.get("fine") === "1";
    race.speed = whole("speed", 0, speeds.length - 1, race.speed);
  }

  function writeAddress() {
    const choices = new URLSearchParams({ input: race.kind, size: race.size, seed: race.seed, mode: race.mode, fine: race.fine ? 1 : 0, speed: race.speed });
    try {
      window.history.replaceState(null, "", `#${choices}`);
    } catch {
      // Some browsers keep pages opened from files from changing their address; the race goes on.
    }
  }

  function showChoices() {
    controls.kind.value = race.kind;
    controls.size.value = race.size;
    controls.seed.value = race.seed;
    document.querySelector(`input[name="mode"][value="${race.mode}"]`).checked = true;
    controls.fine.checked = race.fine;
    controls.speed.value = race.speed;
  }

  // A new input from the choices; where it cannot be read, the race stays as it was.
  function startChosenInput() {
    writeAddress();
    if (makeInput()) {
      if ((race.kind === "your-file" || race.kind === "sample-file") && controls.message.textContent === "") {
        say(`Read as bubble-sort reads numbers.txt: ${format(race.count)} slots.`);
      }
      restart();
    } else {
      draw();
    }
  }

  function wholeNumberIn(field, least, greatest, fallback) {
    const value = Math.round(Number(field.value));
    if (!Number.isFinite(value) || field.value.trim() === "") {
      say(`${field.id === "size" ? "The size" : "The seed"} must be a whole number from ${least} to ${greatest}.`);
      return fallback;
    }
    const clamped = Math.min(greatest, Math.max(least, value));
    if (clamped !== Number(field.value)) {
      say(`${field.id === "size" ? "The size" : "The seed"} must lie from ${least} to ${greatest}: ${clamped} is used.`);
    }
    return clamped;
  }

  function wireControls() {
    controls.kind.addEventListener("change", () => {
      say("");
      race.kind = controls.kind.value;
      startChosenInput();
    });
    controls.size.addEventListener("change", () => {
      say("");
      race.size = wholeNumberIn(controls.size, smallestSize, largestSize, race.size);
      controls.size.value = race.size;
      startChosenInput();
    });
    controls.seed.addEventListener("change", () => {
      say("");
      race.seed = wholeNumberIn(controls.seed, 0, 4294967295, race.seed);
      controls.seed.value = race.seed;
      startChosenInput();
    });
    for (const radio of document.querySelectorAll('input[name="mode"]')) {
      radio.addEventListener("change", () => {
        race.mode = radio.value;
        setClockToSlowest();
        writeAddress();
        draw();
      });
    }
    controls.fine.addEventListener("change", () => {
      race.fine = controls.fine.checked;
      writeAddress();
      draw();
    });
    controls.speed.addEventListener("input", () => {
      race.speed = Number(controls.speed.value);
      writeAddress();
      draw();
    });
    controls.play.addEventListener("click", () => (race.playing ? (pause(), draw()) : play()));
    controls.step.addEventListener("click", stepOnce);
    controls.back.addEventListener("click", back);
    controls.restart.addEventListener("click", restart);
    controls.useNumbers.addEventListener("click", () => {
      race.yourNumbers = new TextEncoder().encode(controls.text.value);
      say("");
      startChosenInput();
    });
    controls.file.addEventListener("change", () => {
      const [file] = controls.file.files;
      if (file === undefined) {
        return;
      }
      file.arrayBuffer().then(
        (buffer) => {
          race.yourNumbers = new Uint8Array(buffer);
          say("");
          startChosenInput();
        },
        () => say("Can't open file."),
      );
    });
    document.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.metaKey || event.altKey || (event.repeat && event.key === " ")) {
        return;
      }
      const target = event.target;
      const typing = target.matches("input, select, textarea");
      if (event.key === " " && !typing && !target.matches("button, summary")) {
        event.preventDefault();
        controls.play.click();
      } else if (event.key === "ArrowRight" && !typing) {
        event.preventDefault();
        stepOnce();
      } else if (event.key === "ArrowLeft" && !typing) {
        event.preventDefault();
        back();
      } else if ((event.key === "r" || event.key === "R") && !typing) {
        event.preventDefault();
        restart();
      }
    });
    reducedMotion.addEventListener("change", draw);
    window.addEventListener("resize", () => draw());
  }

  // Splits each code block into lines that can be marked, and adds each panel's listing.
  function prepareCode() {
    for (const code of document.querySelectorAll(".code code")) {
      const lines = code.textContent.split("\n");
      code.textContent = "";
      for (const text of lines) {
        const line = document.createElement("span");
        line.className = "line";
        line.textContent = text || " ";
        code.append(line);
      }
    }
    panels.forEach((panel, sort) => {
      const details = document.createElement("details");
      details.innerHTML = "<summary>The array now</summary>";
      const listing = document.createElement("output");
      listing.className = "listing";
      details.append(listing);
      details.addEventListener("toggle", () => drawPanel(sort));
      panel.finish.after(details);
      panel.listing = listing;
    });
  }

  async function start() {
    prepareCode();
    readAddress();
    showChoices();
    try {
      wasm = await loadModule();
    } catch (error) {
      say(`This browser cannot run the sorts' WebAssembly module: ${error.message}`);
      return;
    }
    wireControls();
    startChosenInput();
    document.documentElement.dataset.race = "ready";
  }

  start();
})();
