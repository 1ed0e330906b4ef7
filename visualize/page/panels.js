// The race's panels, one for each sort of the catalogue: its array as bars, or beyond
// largestBars values as a strip that grows a row per step, with its marks and their key; what its
// last step did, in words; its counts, finish and place; its invariant and the check that it holds,
// and at the end a sweep that checks the array is sorted; its array as a listing; and its source,
// the sort's recursion or, where the race takes fine steps, its step's textbook form, with the
// line it takes marked and the values of its variables beside it.
import { element, reducedMotion } from "./dom.js";
import { countText, format, unitOf } from "./format.js";
import { firstOutOfOrder } from "./narrate.js";
import { barHeightOf, edgeCss, palette, paletteCss, shadeOf } from "./palette.js";

export const largestBars = 1000;
// Up to this many values, each bar carries its value above it, where every value fits its bar's
// width, and its position under it, as many as fit.
export const largestLabelled = 30;
const labelInk = "#1b1b1f";
const positionInk = "#4a4a55";
export const stripRows = 240;
// The strip under the bars: the touched range, the sorted runs, the elements in their final place.
const markerHeight = 11;
const sweepMilliseconds = 600;
const marks = {
  range: "#6e6e80",
  runs: "#1f9e4a",
  placed: "#e8112d",
  checked: "#d8f3dc",
};
// The rings a question or an action draws around bars: the ones it asks about, the learner's
// choice, the code's answer where the learner's was wrong, and the bar the keys' cursor is on.
const rings = {
  asked: { colour: "#0072b2", dash: [] },
  chosen: { colour: "#d55e00", dash: [] },
  right: { colour: "#009e73", dash: [] },
  cursor: { colour: "#1b1b1f", dash: [4, 3] },
};
const countNames = ["steps", "comparisons", "swaps", "writes"];

// A block of source whose lines can be marked, named what for a screen reader; the keys reach it,
// to scroll it where its lines are wider than the panel.
function codeBlock(className, text, what) {
  const code = element("code");
  for (const line of text.split("\n")) {
    code.append(element("span", { class: "line" }, [line || " "]));
  }
  return element("pre", { class: `code ${className}`, tabindex: "0", "aria-label": what }, [code]);
}

// Marks the lines that hold one of needles, where shown, with values beside each ("" for none).
function markLine(code, needles, shown, values = "") {
  for (const line of code.querySelectorAll(".line")) {
    line.querySelector(".values")?.remove();
    const current = shown && needles.some((needle) => line.textContent.includes(needle));
    line.classList.toggle("current", current);
    if (current && values !== "") {
      line.append(element("span", { class: "values" }, [`    ${values}`]));
    }
  }
}

// The spans of neighbouring positions of placed[0..count-1] that hold an element in its final
// place, each as { low, high }, from the front.
export function placedSpans(placed, count) {
  const spans = [];
  for (let low = 0; low < count; ++low) {
    if (placed[low]) {
      let high = low;
      while (high + 1 < count && placed[high + 1]) {
        ++high;
      }
      spans.push({ low, high });
      low = high;
    }
  }
  return spans;
}

// The key to the marks on the bars, beside them.
function keyOf(sort) {
  const swatch = (colour, text, className = "") =>
    element("span", { class: `swatch ${className}` }, [
      element("span", { class: "chip", style: `background:${colour}` }),
      text,
    ]);
  return element("p", { class: "key" }, [
    swatch("#e2e2ea", "the last step's range"),
    swatch("#ffffff", "the two just compared", "outlined"),
    ...(sort.marksSortedRuns ? [swatch(marks.runs, "a run in order")] : []),
    ...(sort.placedName !== "" ? [swatch(marks.placed, "in its final place")] : []),
  ]);
}

// The canvas a strip is put together in before it is stretched into its panel.
let stripCanvas = null;

export class Panel {
  // redraw draws the panel again from the race as it stands, as the final sweep asks each frame.
  constructor(sort, source, redraw) {
    this.sort = sort;
    this.redraw = redraw;
    const { key, name } = sort;
    this.canvas = element("canvas", {
      width: "400",
      height: "240",
      role: "img",
      "aria-label": `${name}'s array`,
    });
    this.counts = {};
    const countsLine = element("p", { class: "counts" });
    countNames.forEach((count, index) => {
      const value = element("span", { class: count }, ["0"]);
      const unit = element("span", { class: `${count}-unit` }, [unitOf(sort, count, 0)]);
      this.counts[count] = { value, unit };
      // A number and its unit keep to one line.
      countsLine.append(...(index > 0 ? [", "] : []), value, "\u00a0", unit);
    });
    this.finish = element("p", { class: "finish", "aria-live": "polite" });
    // A screen reader hears each question as it is asked, and each step's narration where the
    // race is stepped, not while it plays, when the steps would drown everything else.
    this.said = element("p", { class: "said", "aria-live": "polite" });
    this.question = element("p", { class: "question", "aria-live": "polite" });
    this.answers = element("p", { class: "answers" });
    this.feedback = element("p", { class: "feedback", role: "status", "aria-live": "polite" });
    this.score = element("p", { class: "score" });
    // The key to the rings, which each say in words what they mark.
    const ringKey = element(
      "p",
      { class: "ring-key" },
      [
        ["chosen", "yours"],
        ["right", "the code's"],
        ["asked", "asked about"],
      ].map(([kind, text]) =>
        element("span", { class: "ring-swatch", style: `border-color:${rings[kind].colour}` }, [
          text,
        ]),
      ),
    );
    this.ask = element("div", { class: "ask" }, [
      this.question,
      ringKey,
      this.answers,
      this.feedback,
      this.score,
    ]);
    this.ask.hidden = true;
    // The rings drawn around bars, by kind, each a list of positions; the cursor of the keys; and
    // what a bar picked by a click, a tap or the keys is given to, where bars are picked.
    this.rings = {};
    this.cursor = null;
    // Says which bar the keys' cursor is on, for a screen reader: its position and its value.
    this.cursorSaid = element("span", { class: "unseen", "aria-live": "assertive" });
    this.view = [];
    this.onPick = null;
    this.canvas.addEventListener("click", (event) => this.pickAt(event));
    this.canvas.addEventListener("keydown", (event) => this.pickByKey(event));
    this.invariant = element("p", { class: "invariant" });
    this.sweep = null;
    this.listing = element("output", { class: "listing" });
    this.details = element("details", {}, [
      element("summary", {}, ["The array now"]),
      this.listing,
    ]);
    this.sortCode = codeBlock("sort-code", source.sort, `The source of ${name}`);
    this.stepCode = codeBlock("step-code", source.step, `The source of ${name}'s ${sort.step}`);
    this.stepCode.hidden = true;
    this.root = element(
      "section",
      { class: "panel", id: `panel-${key}`, "aria-labelledby": `title-${key}` },
      [
        element("h2", { id: `title-${key}` }, [name]),
        this.canvas,
        this.cursorSaid,
        keyOf(sort),
        this.ask,
        this.said,
        countsLine,
        this.finish,
        this.invariant,
        this.details,
        this.sortCode,
        this.stepCode,
      ],
    );
    this.root.style.setProperty("--sort-colour", sort.colour);
    this.rows = [];
    this.every = 1;
  }

  // A row of the strip: the view, one column for each pixel. The strip keeps a row for every step
  // while they fit, then for every other one of those, and so on, so that it always runs from the
  // input to the step reached.
  addRow(step, view, range) {
    if (step % this.every !== 0) {
      return;
    }
    const columns = this.canvas.width;
    const pixels = new Uint8ClampedArray(columns * 4);
    for (let x = 0; x < columns; ++x) {
      const [r, g, b] =
        palette[
          shadeOf(view[Math.floor((x * view.length) / columns)], range.least, range.greatest)
        ];
      pixels.set([r, g, b, 255], 4 * x);
    }
    this.rows.push({ step, pixels });
    if (this.rows.length > stripRows) {
      this.every *= 2;
      this.rows = this.rows.filter((row) => row.step % this.every === 0);
    }
  }

  // Keeps only the rows up to step, as Back leaves them.
  dropRowsAfter(step) {
    this.rows = this.rows.filter((row) => row.step <= step);
  }

  // Sizes the canvas for count values, as bars or as a strip; a new size starts the strip again.
  size(count, strips) {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(60, Math.round(this.canvas.clientWidth * ratio));
    const columns = strips ? Math.min(count, width) : width;
    const height = strips
      ? stripRows + markerHeight
      : Math.round((this.canvas.clientHeight || 200) * ratio);
    if (this.canvas.width !== columns || this.canvas.height !== height) {
      this.canvas.width = columns;
      this.canvas.height = height;
      this.rows = [];
      this.every = 1;
    }
    this.canvas.style.imageRendering = strips ? "pixelated" : "auto";
  }

  drawMarkers(context, shown, x) {
    const { state, placed, count, runs } = shown;
    const { width, height } = this.canvas;
    const top = height - markerHeight;
    context.fillStyle = "#ffffff";
    context.fillRect(0, top, width, markerHeight);
    if (state.touchedLow >= 0 && !state.finished) {
      context.fillStyle = marks.range;
      context.fillRect(
        x(state.touchedLow),
        top + 1,
        x(state.touchedHigh + 1) - x(state.touchedLow),
        2,
      );
    }
    // Each run in order, with a gap at its ends to tell it from the next. Where runs narrower
    // than their gaps overlap, they are drawn as one: thousands of rectangles a frame cost more
    // to draw than the race's steps.
    context.fillStyle = marks.runs;
    let span = null;
    for (const run of runs) {
      const left = x(run.low) + 1;
      const right = left + Math.max(1, x(run.high + 1) - left - 1);
      if (span !== null && left <= span.right) {
        span.right = Math.max(span.right, right);
      } else {
        if (span !== null) {
          context.fillRect(span.left, top + 4, span.right - span.left, 3);
        }
        span = { left, right };
      }
    }
    if (span !== null) {
      context.fillRect(span.left, top + 4, span.right - span.left, 3);
    }
    // Each element in its final place marks at least 2 pixels; a span of them, one rectangle.
    context.fillStyle = marks.placed;
    for (const { low, high } of placedSpans(placed, count)) {
      const right = Math.max(x(high) + 2, x(high + 1));
      context.fillRect(x(low), top + 7, right - x(low), markerHeight - 7);
    }
  }

  // Lets the learner pick bars, by click, tap or the keys, giving each pick to onPick; or, with
  // null, stops.
  pickBars(onPick, count) {
    this.onPick = onPick;
    this.pickCount = count;
    this.canvas.tabIndex = onPick === null ? -1 : 0;
    this.canvas.toggleAttribute("data-takes-arrows", onPick !== null);
    this.cursor = null;
  }

  // Takes down what a question or the learner's turn put on the panel: the question's box, the
  // picking of bars (of count) and the rings.
  stopAsking(count) {
    this.setAsk(null);
    this.pickBars(null, count);
    this.rings = {};
  }

  pickAt(event) {
    if (this.onPick === null) {
      return;
    }
    const bounds = this.canvas.getBoundingClientRect();
    const at = Math.floor(((event.clientX - bounds.left) / bounds.width) * this.pickCount);
    this.onPick(Math.min(this.pickCount - 1, Math.max(0, at)));
  }

  // The arrows move the cursor from bar to bar, and Enter or Space picks the bar it is on.
  pickByKey(event) {
    if (this.onPick === null) {
      return;
    }
    const moves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: 1, ArrowDown: -1 };
    if (event.key in moves) {
      event.preventDefault();
      this.cursor = Math.min(
        this.pickCount - 1,
        Math.max(0, (this.cursor ?? -1) + moves[event.key]),
      );
      this.redraw();
      this.cursorSaid.textContent = `position ${this.cursor}, value ${this.view[this.cursor]}`;
    } else if ((event.key === "Enter" || event.key === " ") && this.cursor !== null) {
      event.preventDefault();
      this.onPick(this.cursor);
    }
  }

  // Asks a question, or tells the learner what to do, with buttons for its answers ({ label,
  // key, act }); hides the box for null.
  setAsk(text, buttons = []) {
    this.ask.hidden = text === null;
    this.question.textContent = text ?? "";
    this.answers.replaceChildren(
      ...buttons.map(({ label, act, className = "" }) => {
        const button = element("button", { type: "button", class: className }, [label]);
        button.addEventListener("click", act);
        return button;
      }),
    );
  }

  // Rings the bars a question or an action names: { kind: positions } (see rings).
  mark(rings) {
    this.rings = rings;
  }

  // Colours the feedback as right (true), wrong (false) or neither (anything else).
  grade(right) {
    this.feedback.className = `feedback ${{ true: "right", false: "wrong" }[right] ?? ""}`.trim();
  }

  // Puts the focus on the first answer's button, or on the bars where the answer is picked there,
  // without scrolling: showAsked scrolls.
  focusAnswer() {
    (this.answers.querySelector("button") ?? this.canvas).focus({ preventScroll: true });
  }

  focusBars() {
    this.canvas.focus({ preventScroll: true });
  }

  // Drops the strip's rows, as a new race or a new width asks; and whether it has none.
  clearRows() {
    this.rows = [];
    this.every = 1;
  }

  get rowless() {
    return this.rows.length === 0;
  }

  // Brings the panel's name, its bars and the question's box into view together, where any is out
  // of view: the panel at the top, below what sticks there.
  showAsked() {
    const clear = Number.parseFloat(getComputedStyle(this.root).scrollMarginTop) || 0;
    const top = this.root.getBoundingClientRect().top;
    if (top < clear || this.ask.getBoundingClientRect().bottom > window.innerHeight) {
      this.root.scrollIntoView({ block: "start" });
    }
  }

  tell(feedback, score = this.score.textContent) {
    this.feedback.textContent = feedback;
    this.score.textContent = score;
  }

  drawRings(context, shown, x, barsHeight) {
    const drawn = { ...this.rings, cursor: this.cursor === null ? [] : [this.cursor] };
    for (const [kind, positions] of Object.entries(drawn)) {
      const { colour, dash } = rings[kind];
      context.strokeStyle = colour;
      context.setLineDash(dash);
      context.lineWidth = 3;
      for (const at of positions ?? []) {
        if (at >= 0 && at < shown.count) {
          context.strokeRect(x(at) + 1.5, 1.5, Math.max(3, x(at + 1) - x(at) - 3), barsHeight - 3);
        }
      }
    }
    context.setLineDash([]);
  }

  // The share of the array that the final sweep has checked so far, 0 to 1; null where none runs.
  sweepShare(finished) {
    if (!finished) {
      this.sweep = null;
      return null;
    }
    if (reducedMotion().matches) {
      return 1;
    }
    this.sweep ??= { start: performance.now() };
    return Math.min(1, (performance.now() - this.sweep.start) / sweepMilliseconds);
  }

  drawBars(shown) {
    const { view, state, count, range } = shown;
    const context = this.canvas.getContext("2d");
    const { width, height } = this.canvas;
    const x = (index) => (index * width) / count;
    const labels = this.labelsOf(context, view, count, width);
    const barsHeight = height - markerHeight - 2 - labels.height;
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    if (shown.swept !== null) {
      context.fillStyle = marks.checked;
      context.fillRect(0, 0, shown.swept * width, barsHeight);
    }
    if (state.touchedLow >= 0 && !state.finished) {
      context.fillStyle = "#e2e2ea";
      context.fillRect(
        x(state.touchedLow),
        0,
        x(state.touchedHigh + 1) - x(state.touchedLow),
        barsHeight,
      );
    }
    const gap = width / count > 3 ? 1 : 0;
    const heightOf = (shade) => barHeightOf(shade, barsHeight - labels.valueRoom);
    // A light bar takes an edge that stands out from the backgrounds, where it is wide enough to
    // keep its colour inside one.
    const edged = width / count >= 6;
    context.lineWidth = Math.max(1, Math.round(width / Math.max(1, this.canvas.clientWidth)));
    for (let i = 0; i < count; ++i) {
      const shade = shadeOf(view[i], range.least, range.greatest);
      const barHeight = heightOf(shade);
      const barWidth = Math.max(1, x(i + 1) - x(i) - gap);
      context.fillStyle = paletteCss[shade];
      context.fillRect(x(i), barsHeight - barHeight, barWidth, barHeight);
      if (edged && edgeCss[shade] !== null) {
        const inset = context.lineWidth / 2;
        context.strokeStyle = edgeCss[shade];
        context.strokeRect(
          x(i) + inset,
          barsHeight - barHeight + inset,
          barWidth - 2 * inset,
          barHeight - 2 * inset,
        );
      }
    }
    for (const compared of [state.comparedFirst, state.comparedSecond]) {
      if (compared >= 0 && !state.finished) {
        const barHeight = heightOf(shadeOf(view[compared], range.least, range.greatest));
        context.fillStyle = "#ffffff";
        context.strokeStyle = "#000000";
        context.lineWidth = 2;
        const w = Math.max(3, x(compared + 1) - x(compared) - gap);
        context.fillRect(x(compared), barsHeight - barHeight, w, barHeight);
        context.strokeRect(x(compared) + 1, barsHeight - barHeight + 1, w - 2, barHeight - 2);
      }
    }
    this.drawRings(context, shown, x, barsHeight);
    this.drawLabels(context, shown, x, barsHeight, labels);
    this.drawMarkers(context, shown, x);
  }

  // What the bars of count values carry, on a canvas width wide: their values, at the largest of
  // the sizes where each fits its bar, if one does, and every `every`-th position, with the room
  // these take above the bars and under them.
  labelsOf(context, view, count, width) {
    if (count > largestLabelled) {
      return { valueSize: 0, every: 0, height: 0, valueRoom: 0 };
    }
    const ratio = width / Math.max(1, this.canvas.clientWidth);
    const room = width / count - 2;
    const fits = (size) => {
      context.font = `${Math.round(size * ratio)}px system-ui, sans-serif`;
      for (let at = 0; at < count; ++at) {
        if (context.measureText(String(view[at])).width > room) {
          return false;
        }
      }
      return true;
    };
    const valueSize = Math.round(([12, 10, 9].find(fits) ?? 0) * ratio);
    const size = Math.round(12 * ratio);
    context.font = `${size}px system-ui, sans-serif`;
    const widest = context.measureText(String(count - 1)).width + size / 2;
    const every = [1, 2, 5, 10].find((step) => step * room >= widest) ?? 10;
    return {
      valueSize,
      size,
      every,
      height: size + 4,
      valueRoom: valueSize > 0 ? valueSize + 4 : 0,
    };
  }

  drawLabels(context, { view, count, range }, x, barsHeight, labels) {
    if (labels.every === 0) {
      return;
    }
    context.font = `${labels.size}px system-ui, sans-serif`;
    context.textAlign = "center";
    const centre = (at) => (x(at) + x(at + 1)) / 2;
    context.fillStyle = positionInk;
    context.textBaseline = "top";
    for (let at = 0; at < count; at += labels.every) {
      context.fillText(String(at), centre(at), barsHeight + 2);
    }
    if (labels.valueSize > 0) {
      const { least, greatest } = range;
      context.font = `${labels.valueSize}px system-ui, sans-serif`;
      context.fillStyle = labelInk;
      context.textBaseline = "bottom";
      for (let at = 0; at < count; ++at) {
        const top =
          barsHeight -
          barHeightOf(shadeOf(view[at], least, greatest), barsHeight - labels.valueRoom);
        context.fillText(String(view[at]), centre(at), top - 2);
      }
    }
  }

  drawStrip(shown) {
    const context = this.canvas.getContext("2d");
    const { width } = this.canvas;
    const image = context.createImageData(width, this.rows.length);
    this.rows.forEach((row, y) => image.data.set(row.pixels.subarray(0, width * 4), y * width * 4));
    // The rows so far are stretched to fill the strip: at the start, the input alone fills it.
    stripCanvas ??= document.createElement("canvas");
    stripCanvas.width = width;
    stripCanvas.height = this.rows.length;
    stripCanvas.getContext("2d").putImageData(image, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(stripCanvas, 0, 0, width, stripRows);
    this.drawMarkers(context, shown, (index) => Math.floor((index * width) / shown.count));
  }

  // Draws what shown holds: the sort's view, state, placed elements and counts, its finish (null
  // where it has not finished) and place, on count values among range; whether the race takes
  // fine steps, whether the values are shown as a strip, and whether the race plays.
  draw(shown) {
    const { state, counts, finish, place, count, fine, strips } = shown;
    const { sort } = this;
    this.view = shown.view;
    shown.swept = this.sweepShare(state.finished === 1 && count > 1);
    if (strips) {
      this.drawStrip(shown);
    } else {
      this.drawBars(shown);
    }
    // The picture in words: what the marks show.
    const compared =
      state.comparedFirst >= 0 && !state.finished && !strips
        ? `; comparing positions ${state.comparedFirst} and ${state.comparedSecond}`
        : "";
    const values =
      count <= largestLabelled && !strips
        ? `, from position 0: ${Array.from({ length: count }, (_, at) => shown.view[at]).join(", ")}`
        : "";
    this.canvas.setAttribute(
      "aria-label",
      `${sort.name}'s array of ${format(count)} values${values}${compared}`,
    );
    for (const [name, { value, unit }] of Object.entries(this.counts)) {
      value.textContent = format(counts[name]);
      unit.textContent = unitOf(sort, name, counts[name]);
    }
    this.finish.textContent =
      finish === null
        ? ""
        : `sorted at ${sort.step} ${format(finish.steps)}, after ${countText(sort, "comparisons", finish.comparisons)}, ${countText(sort, "swaps", finish.swaps)} and ${countText(sort, "writes", finish.writes)}${place === null ? "" : ` (${place})`}`;
    this.said.textContent = shown.sentence;
    this.said.setAttribute("aria-live", shown.playing ? "off" : "polite");
    this.invariant.textContent = this.invariantText(shown);
    this.sortCode.hidden = fine;
    this.stepCode.hidden = !fine;
    markLine(this.sortCode, [sort.callLine], !fine && !state.finished, shown.variables);
    markLine(
      this.stepCode,
      [sort.compareLines[state.compareLine]],
      fine && state.comparedFirst >= 0 && !state.finished,
      shown.variables,
    );
    if (this.details.open) {
      this.listing.textContent = Array.from(shown.view, (value) => `${value}, `).join("");
    }
    // The sweep goes on in frames of its own until it has checked the whole array.
    if (shown.swept !== null && shown.swept < 1 && !this.sweepDrawing) {
      this.sweepDrawing = true;
      window.requestAnimationFrame(() => {
        this.sweepDrawing = false;
        this.redraw();
      });
    }
  }

  // The invariant and whether the array holds it; once sorted, the final sweep's check.
  invariantText({ state, view, invariantHolds, swept }) {
    if (swept !== null) {
      if (swept < 1) {
        return "Checking from left to right that each value is at most the next…";
      }
      const outOfOrder = firstOutOfOrder(view);
      return outOfOrder < 0
        ? "Checked from left to right: each value is at most the next, so the array is sorted ✓"
        : `Checked from left to right: ${view[outOfOrder - 1]} at ${outOfOrder - 1} is greater than ${view[outOfOrder]} after it ✗`;
    }
    if (state.touchedLow < 0) {
      return `Invariant: ${this.sort.invariant}.`;
    }
    return `Invariant: ${this.sort.invariant}: ${invariantHolds ? "holds ✓" : "does not hold ✗"}`;
  }
}
