// Drawing the panels: each sort's array as bars or as a strip of rows, its marks, counts, finish
// and source.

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
// The shade of a value among least..greatest, the race's input's unless given.
const shadeOf = (value, least = race.least, greatest = race.greatest) =>
  greatest === least ? 128 : Math.round(((value - least) / (greatest - least)) * 255);
// A bar's height in a picture of the given height: the smallest value keeps a bar a little above
// the floor.
const barHeightOf = (shade, height) => Math.max(2, Math.round(((shade + 12) / 267) * height));

// A row of the strip: the view, one column for each pixel. The strip keeps a row for every
// step while they fit, then for every other one of those, and so on, so that it always runs
// from the input to the step reached.
function addRow(sort) {
  if (!strips()) {
    return;
  }
  const panel = panels[sort];
  const step = countsOf(sort).steps;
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
  const heightOf = (shade) => barHeightOf(shade, barsHeight);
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

// The unit of a count, as many as it says: the sort's steps by their name, or comparisons, swaps
// or writes.
function unitOf(sort, name, count) {
  if (name === "steps") {
    return count === 1 ? sorts[sort].stepName : sorts[sort].stepsName;
  }
  return count === 1 ? name.slice(0, -1) : name;
}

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
  // The picture in words: what the marks show.
  const compared = state.comparedFirst >= 0 && !state.finished && !strips() ? `; comparing positions ${state.comparedFirst} and ${state.comparedSecond}` : "";
  panel.canvas.setAttribute("aria-label", `${sorts[sort].name}'s array of ${format(race.count)} values${compared}`);
  const counts = countsOf(sort);
  for (const [name, { value, unit }] of Object.entries(panel.counts)) {
    value.textContent = format(counts[name]);
    unit.textContent = unitOf(sort, name, counts[name]);
  }
  const finished = panel.finished;
  const finishCounts = (names) => names.map((name) => `${format(finished[name])} ${unitOf(sort, name, finished[name])}`);
  panel.finish.textContent =
    finished === null
      ? ""
      : `sorted at ${sorts[sort].stepName} ${format(finished.steps)}, after ${finishCounts(["comparisons", "swaps"]).join(", ")} and ${finishCounts(["writes"])} (${placeOf(panel)})`;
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
