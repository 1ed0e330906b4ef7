// Every input at once: every sort down and every kind of input that takes a size across, on
// inputs of the race's size and seed, played, stepped and reset together, each column a race of
// its own with its finish order.
import { $, element } from "./dom.js";
import { countText, format } from "./format.js";
import { barHeightOf, paletteCss, shadeOf } from "./palette.js";
import { Player } from "./playing.js";
import { Race } from "./race.js";
import { Slice, nextFrame } from "./work.js";

const countNames = ["steps", "comparisons", "swaps", "writes"];

export class Grid {
  // rate gives the race's speed in ticks a second.
  constructor(sorts, rate) {
    this.sorts = sorts;
    const { catalogue } = sorts;
    this.kinds = catalogue.grid.map((kind) => catalogue.kinds[kind]);
    this.columns = this.kinds.map(
      (_, column) =>
        new Race(
          sorts,
          catalogue.sorts.map((__, sort) => sorts.gridStepper(column, sort)),
        ),
    );
    this.mode = "steps";
    this.count = 0;
    this.pendingTick = null;
    this.player = new Player({
      takeTick: (slice) => this.tick(slice),
      rate,
      onFrame: () => this.draw(),
    });
    this.build();
  }

  // The cells, made once: a title row of the kinds, a row for each sort, a row of each column's
  // finish order.
  build() {
    const table = $("grid-cells");
    const head = document.createElement("tr");
    head.append(document.createElement("td"));
    for (const kind of this.kinds) {
      const heading = element("th", {}, [kind.label]);
      heading.scope = "col";
      head.append(heading);
    }
    table.tHead.append(head);
    this.cells = this.sorts.catalogue.sorts.map((sort) => {
      const row = document.createElement("tr");
      const heading = element("th", { class: `grid-sort grid-${sort.key}` }, [sort.name]);
      heading.scope = "row";
      heading.style.setProperty("--sort-colour", sort.colour);
      row.append(heading);
      const cells = this.kinds.map((kind) => {
        const cell = element("td", { class: "grid-cell" });
        cell.dataset.sort = sort.name;
        cell.dataset.kind = kind.name;
        const canvas = document.createElement("canvas");
        canvas.width = 180;
        canvas.height = 64;
        canvas.setAttribute("role", "img");
        canvas.setAttribute("aria-label", `${sort.name} on ${kind.name} input`);
        const counts = element("p", { class: "grid-counts" });
        const finish = element("p", { class: "grid-finish" });
        cell.append(canvas, counts, finish);
        row.append(cell);
        return { cell, canvas, counts, finish };
      });
      table.tBodies[0].append(row);
      return cells;
    });
    const order = document.createElement("tr");
    const heading = element("th", {}, ["finish order"]);
    heading.scope = "row";
    order.append(heading);
    this.orders = this.kinds.map(() => {
      const cell = element("td", { class: "grid-order" });
      order.append(cell);
      return cell;
    });
    table.tFoot.append(order);
    $("grid-play").addEventListener("click", () => {
      if (this.player.playing) {
        this.player.pause();
      } else {
        this.player.play();
      }
      this.draw();
    });
    $("grid-step").addEventListener("click", async () => {
      this.player.pause();
      while (this.tick(new Slice()) === "more") {
        this.draw();
        await nextFrame();
      }
      this.draw();
    });
    $("grid-reset").addEventListener("click", () => this.reset(this.size, this.seed));
    for (const radio of document.querySelectorAll('input[name="grid-mode"]')) {
      radio.addEventListener("change", () => this.setMode(radio.value));
    }
  }

  // Starts every column again on inputs of the size and seed.
  reset(size, seed) {
    this.player.pause();
    this.pendingTick = null;
    this.size = size;
    this.seed = seed;
    this.count = this.sorts.startGrid(size, seed);
    this.ranges = this.columns.map((race) => {
      const view = this.sorts.view(race.steppers[0], this.count);
      return {
        least: view.reduce((a, b) => Math.min(a, b)),
        greatest: view.reduce((a, b) => Math.max(a, b)),
      };
    });
    for (const race of this.columns) {
      race.mode = this.mode;
      race.restart(this.count);
    }
    this.draw();
  }

  // Each column's clock goes on from the slowest of its unfinished sorts.
  setMode(mode) {
    this.mode = mode;
    for (const race of this.columns) {
      race.setMode(mode);
    }
  }

  // One tick of every column, or its part that fits the slice (see work.js); returns whether any
  // column goes on, or "more" where the tick goes on at the next call.
  tick(slice) {
    this.pendingTick ??= { column: 0, goesOn: false };
    const pending = this.pendingTick;
    while (pending.column < this.columns.length) {
      const goesOn = this.columns[pending.column].tick(false, slice);
      if (goesOn === "more") {
        return "more";
      }
      pending.goesOn = goesOn || pending.goesOn;
      ++pending.column;
    }
    this.pendingTick = null;
    return pending.goesOn;
  }

  allFinished() {
    return this.columns.every((race) => race.allFinished());
  }

  drawCell(column, sort) {
    const race = this.columns[column];
    const { canvas, counts, finish, cell } = this.cells[sort][column];
    const context = canvas.getContext("2d");
    const { width, height } = canvas;
    const view = this.sorts.view(race.steppers[sort], this.count);
    const { least, greatest } = this.ranges[column];
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    const columns = Math.min(width, this.count);
    for (let x = 0; x < columns; ++x) {
      const shade = shadeOf(view[Math.floor((x * this.count) / columns)], least, greatest);
      const barHeight = barHeightOf(shade, height);
      context.fillStyle = paletteCss[shade];
      context.fillRect(
        (x * width) / columns,
        height - barHeight,
        Math.max(1, width / columns),
        barHeight,
      );
    }
    const now = race.countsOf(sort);
    const catalogueSort = this.sorts.catalogue.sorts[sort];
    counts.textContent = countNames
      .map((name) => countText(catalogueSort, name, now[name]))
      .join(" · ");
    const finished = race.finishes[sort];
    const place = race.placeOf(sort);
    finish.textContent =
      finished === null
        ? ""
        : `sorted at tick ${format(finished.tick)}${place === null ? "" : ` (${place})`}`;
    cell.dataset.finished = finished === null ? "no" : "yes";
    cell.dataset.sorted =
      finished !== null && view.every((value, i) => i === 0 || view[i - 1] <= value) ? "yes" : "no";
    cell.dataset.tick = finished === null ? "" : String(finished.tick);
    Object.assign(cell.dataset, {
      steps: now.steps,
      comparisons: now.comparisons,
      swaps: now.swaps,
      writes: now.writes,
    });
  }

  draw() {
    this.columns.forEach((race, column) => {
      race.indices.forEach((sort) => this.drawCell(column, sort));
      this.orders[column].textContent = race
        .finishOrder()
        .map((sort) => `${race.placeOf(sort) ?? "…"} ${this.sorts.catalogue.sorts[sort].name}`)
        .join(", ");
    });
    const allDone = this.allFinished();
    $("grid-play").textContent = this.player.playing ? "Pause" : "Play";
    $("grid-play").setAttribute("aria-pressed", String(this.player.playing));
    $("grid-play").disabled = allDone && !this.player.playing;
    $("grid-step").disabled = allDone;
    $("grid").dataset.finished = allDone ? "yes" : "no";
    $("grid").dataset.ticks = String(Math.max(...this.columns.map((race) => race.ticks)));
  }
}
