// Every input at once: the three sorts down, the five kinds of input across, on inputs of the race's
// size and seed, stepped together, each column a race of its own.

const gridKinds = moduleKinds.slice(0, 5);
const grid = { count: 0, mode: "steps", playing: false, ticks: 0, clocks: [], finishes: [], cells: [], carry: 0, lastFrame: 0 };
const gridStepper = (kind, sort) => 3 + 3 * kind + sort;
const gridCountsOf = (kind, sort) => countsOf(gridStepper(kind, sort));
const gridViewOf = (kind, sort) => viewOf(gridStepper(kind, sort), grid.count);
const gridFinished = (kind, sort) => stateOf(gridStepper(kind, sort)).finished === 1;
const gridMeasureOf = (kind, sort) => gridCountsOf(kind, sort)[grid.mode === "writes" ? "writes" : "comparisons"];

// The fifteen cells, made once: a title row of the kinds, a row for each sort, a row of each
// column's finish order.
function makeGrid() {
  const table = $("grid-cells");
  const head = document.createElement("tr");
  head.append(document.createElement("td"));
  for (const kind of gridKinds) {
    const heading = document.createElement("th");
    heading.scope = "col";
    heading.textContent = $("kind").querySelector(`option[value="${kind}"]`).textContent;
    head.append(heading);
  }
  table.tHead.append(head);
  for (const [sort, { name, key }] of sorts.entries()) {
    const row = document.createElement("tr");
    const heading = document.createElement("th");
    heading.scope = "row";
    heading.textContent = name;
    heading.className = `grid-sort grid-${key}`;
    row.append(heading);
    grid.cells[sort] = gridKinds.map((kind) => {
      const cell = document.createElement("td");
      cell.className = "grid-cell";
      cell.dataset.sort = name;
      cell.dataset.kind = kind;
      const canvas = document.createElement("canvas");
      canvas.width = 180;
      canvas.height = 64;
      canvas.setAttribute("role", "img");
      canvas.setAttribute("aria-label", `${name} on ${kind} input`);
      const counts = document.createElement("p");
      counts.className = "grid-counts";
      const finish = document.createElement("p");
      finish.className = "grid-finish";
      cell.append(canvas, counts, finish);
      row.append(cell);
      return { cell, canvas, counts, finish };
    });
    table.tBodies[0].append(row);
  }
  const order = document.createElement("tr");
  const heading = document.createElement("th");
  heading.scope = "row";
  heading.textContent = "finish order";
  order.append(heading);
  grid.orders = gridKinds.map(() => {
    const cell = document.createElement("td");
    cell.className = "grid-order";
    order.append(cell);
    return cell;
  });
  table.tFoot.append(order);
}

function resetGrid() {
  grid.playing = false;
  grid.count = wasm.raceStartGrid(race.size, race.seed >>> 0);
  grid.ticks = 0;
  grid.clocks = gridKinds.map(() => 0);
  grid.finishes = sorts.map(() => gridKinds.map(() => null));
  grid.ranges = gridKinds.map((_, kind) => {
    const view = gridViewOf(kind, 0);
    return { least: view.reduce((a, b) => Math.min(a, b)), greatest: view.reduce((a, b) => Math.max(a, b)) };
  });
  noteGridFinishes();
  drawGrid();
}

// One tick of every column: a step of each unfinished sort, or the column's clock moved on and
// each sort stepped until it has made that many comparisons or writes. Returns whether any moved.
function gridTick() {
  let moved = false;
  gridKinds.forEach((_, kind) => {
    if (grid.mode === "steps") {
      sorts.forEach((_, sort) => {
        moved = wasm.raceStep(gridStepper(kind, sort)) === 1 || moved;
      });
      return;
    }
    grid.clocks[kind] += measurePerTick(grid.mode, grid.count, false);
    sorts.forEach((_, sort) => {
      while (gridMeasureOf(kind, sort) < grid.clocks[kind] && wasm.raceStep(gridStepper(kind, sort)) === 1) {
        moved = true;
      }
    });
  });
  ++grid.ticks;
  noteGridFinishes();
  return moved || !sorts.every((_, sort) => gridKinds.every((_, kind) => gridFinished(kind, sort)));
}

function noteGridFinishes() {
  sorts.forEach((_, sort) => gridKinds.forEach((_, kind) => {
    if (gridFinished(kind, sort) && grid.finishes[sort][kind] === null) {
      const view = gridViewOf(kind, sort);
      const sorted = view.every((value, i) => i === 0 || view[i - 1] <= value);
      grid.finishes[sort][kind] = { ...gridCountsOf(kind, sort), tick: grid.ticks, sorted };
    }
  }));
}

// The place of a finished sort among the three of its column.
function gridPlaceOf(kind, sort) {
  return placeAt(grid.finishes[sort][kind].tick, grid.finishes.map((finishes) => finishes[kind]?.tick ?? null));
}

function drawGridCell(kind, sort) {
  const { canvas, counts, finish, cell } = grid.cells[sort][kind];
  const context = canvas.getContext("2d");
  const { width, height } = canvas;
  const view = gridViewOf(kind, sort);
  const { least, greatest } = grid.ranges[kind];
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, width, height);
  const columns = Math.min(width, grid.count);
  for (let column = 0; column < columns; ++column) {
    const value = view[Math.floor((column * grid.count) / columns)];
    const level = shadeOf(value, least, greatest);
    const barHeight = barHeightOf(level, height);
    const x = (column * width) / columns;
    context.fillStyle = paletteCss[level];
    context.fillRect(x, height - barHeight, Math.max(1, width / columns), barHeight);
  }
  const now = gridCountsOf(kind, sort);
  counts.textContent = ["steps", "comparisons", "swaps", "writes"].map((name) => `${format(now[name])} ${unitOf(sort, name, now[name])}`).join(" · ");
  const finished = grid.finishes[sort][kind];
  finish.textContent = finished === null ? "" : `sorted at tick ${format(finished.tick)} (${gridPlaceOf(kind, sort)})`;
  cell.dataset.finished = finished === null ? "no" : "yes";
  cell.dataset.sorted = finished !== null && finished.sorted ? "yes" : "no";
  Object.assign(cell.dataset, { steps: now.steps, comparisons: now.comparisons, swaps: now.swaps, writes: now.writes });
}

function drawGrid() {
  sorts.forEach((_, sort) => gridKinds.forEach((_, kind) => drawGridCell(kind, sort)));
  gridKinds.forEach((_, kind) => {
    const finished = sorts.map((_, sort) => sort).filter((sort) => grid.finishes[sort][kind] !== null);
    finished.sort((a, b) => grid.finishes[a][kind].tick - grid.finishes[b][kind].tick);
    grid.orders[kind].textContent = finished.map((sort) => `${gridPlaceOf(kind, sort)} ${sorts[sort].name}`).join(", ");
  });
  const allDone = sorts.every((_, sort) => gridKinds.every((_, kind) => gridFinished(kind, sort)));
  $("grid-play").textContent = grid.playing ? "Pause" : "Play";
  $("grid-play").setAttribute("aria-pressed", String(grid.playing));
  $("grid-play").disabled = allDone && !grid.playing;
  $("grid-step").disabled = allDone;
  $("grid").dataset.finished = allDone ? "yes" : "no";
}

function gridFrame(now) {
  if (!grid.playing) {
    return;
  }
  takeDueTicks(grid, now, gridTick);
  drawGrid();
  if (grid.playing) {
    window.requestAnimationFrame(gridFrame);
  }
}

function wireGrid() {
  makeGrid();
  $("grid-play").addEventListener("click", () => {
    if (grid.playing) {
      grid.playing = false;
    } else {
      startPlaying(grid, gridFrame);
    }
    drawGrid();
  });
  $("grid-step").addEventListener("click", () => {
    grid.playing = false;
    gridTick();
    drawGrid();
  });
  $("grid-reset").addEventListener("click", resetGrid);
  for (const radio of document.querySelectorAll('input[name="grid-mode"]')) {
    radio.addEventListener("change", () => {
      grid.mode = radio.value;
      // Each column's clock goes on from the slowest of its unfinished sorts.
      grid.clocks = gridKinds.map((_, kind) => {
        const measures = sorts.map((_, sort) => sort).filter((sort) => !gridFinished(kind, sort)).map((sort) => gridMeasureOf(kind, sort));
        return measures.length === 0 ? 0 : Math.min(...measures);
      });
    });
  }
  resetGrid();
}
