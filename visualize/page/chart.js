// The chart of cost against n: each sort's comparisons, writes or time at 13 sizes, log-log or on
// linear axes, with its textbook count of comparisons for the input's case dashed beside it and
// each line's slope, fitted where the growth shows.
import { $, download } from "./dom.js";
import { format } from "./format.js";
import { timeSample } from "./timing.js";
import { countSample } from "./work.js";

export const chartSizes = Array.from({ length: 13 }, (_, i) =>
  Math.round(10 ** (1 + (3 * i) / 12)),
);
// At 10 to 100 values a sort's fixed costs (the call, the copy, the first pass of a loop) still
// weigh: bubbleSort's time grows there more slowly than n². The slopes are fitted from here up.
export const smallestFitted = 100;
const chartMilliseconds = 40; // of samples for each sort at each size
// A sort's point of the chart at n: its counts, and its time per sort in the chart's unit,
// microseconds, from the milliseconds timed.
export const pointOf = (n, { comparisons, writes }, milliseconds) => ({
  n,
  comparisons,
  writes,
  time: milliseconds * 1000,
});

const svgSpace = "http://www.w3.org/2000/svg";
const widestChart = 720;
const narrowestChart = 340;
const chartHeight = 440;
const chartMargin = { left: 78, right: 24, top: 20, bottom: 56 };

// An axis from least to greatest over length: where each value stands along it, 0 to length, and
// the values its lines and labels mark. Log: the decades from least, a power of ten, to greatest;
// linear: from 0, five steps of 1, 2 or 5 times a power of ten that reach greatest.
export function axisOf(scale, least, greatest, length) {
  if (scale === "log") {
    const decades = [];
    for (let value = least; value <= greatest * 1.0001; value *= 10) {
      decades.push(Number(value.toPrecision(1)));
    }
    return {
      at: (value) => (length * Math.log10(value / least)) / Math.log10(greatest / least),
      marks: decades,
    };
  }
  const rough = greatest / 5;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 5, 10].map((times) => times * power).find((each) => each >= rough);
  return {
    at: (value) => (length * value) / (5 * step),
    marks: Array.from({ length: 6 }, (_, index) => Number((index * step).toPrecision(12))),
  };
}

// A linear axis's marks, short enough to leave the axis's title clear: 50M, 2K.
const compact = new Intl.NumberFormat("en", { notation: "compact" });

export const chartUnits = {
  comparisons: "comparisons",
  writes: "writes",
  time: "time per sort (µs)",
};

// The least-squares slope of log value against log n: the exponent of the growth; NaN for fewer
// than two points.
export function fittedSlope(points) {
  if (points.length < 2) {
    return NaN;
  }
  const xs = points.map((point) => Math.log(point.n));
  const ys = points.map((point) => Math.log(point.value));
  const meanX = xs.reduce((a, b) => a + b) / xs.length;
  const meanY = ys.reduce((a, b) => a + b) / ys.length;
  const covariance = xs.reduce((sum, x, i) => sum + (x - meanX) * (ys[i] - meanY), 0);
  const variance = xs.reduce((sum, x) => sum + (x - meanX) ** 2, 0);
  return covariance / variance;
}

export const decadeLabel = (value) =>
  value >= 1e9
    ? `${value / 1e9}G`
    : value >= 1e6
      ? `${value / 1e6}M`
      : value >= 1e3
        ? `${value / 1e3}k`
        : `${value}`;

// The points that a slope is fitted to.
export const fittedPart = (points) => points.filter((point) => point.n >= smallestFitted);

// What the legend says of a line: its slope, or why it has none.
export function slopeText(points, what) {
  if (points.length === 0) {
    return `no ${what} at any size: no line on log axes`;
  }
  const slope = fittedSlope(fittedPart(points));
  return Number.isNaN(slope)
    ? `too few sizes with ${what} for a slope`
    : `slope ${slope.toFixed(2)} from n = ${smallestFitted}`;
}

// The points of each sort's line of what: its measured points with a value above zero.
export const linesOf = (points, what) =>
  points.map((sortPoints) =>
    sortPoints
      .map((point) => ({ n: point.n, value: point[what] }))
      .filter((point) => point.value > 0),
  );

function svgElement(name, attributes, text) {
  const element = document.createElementNS(svgSpace, name);
  for (const [key, value] of Object.entries(attributes)) {
    element.setAttribute(key, String(value));
  }
  if (text !== undefined) {
    element.textContent = text;
  }
  return element;
}

export class Chart {
  constructor(sorts, timing) {
    this.sorts = sorts;
    this.timing = timing;
    this.generation = 0;
    this.kind = 0;
    this.seed = 1;
    this.points = null;
    this.what = "comparisons";
    this.scale = "log";
  }

  // Counts and times each sort at every size of the kind, yielding to the page between them.
  async measure(generation, kind, seed) {
    const { catalogue } = this.sorts;
    const points = catalogue.sorts.map(() => []);
    for (const n of chartSizes) {
      for (const [sort, { name }] of catalogue.sorts.entries()) {
        $("chart-status").textContent = `Counting and timing ${name} on ${format(n)} values…`;
        // The sample is made again for each sort: "Time them" may have sampled the race's input.
        this.sorts.makeSample(kind, n, seed);
        const counted = await countSample(this.sorts, sort, () => generation === this.generation);
        if (counted === null) {
          return null;
        }
        const { comparisons, writes } = counted;
        const milliseconds = await timeSample(
          this.sorts,
          sort,
          () => generation === this.generation,
          chartMilliseconds,
        );
        if (milliseconds === null) {
          return null;
        }
        points[sort].push(pointOf(n, { comparisons, writes }, milliseconds));
      }
    }
    return points;
  }

  // Counts and times every size of the kind, or of random values where the kind takes no size,
  // then draws; "Time them", which times a sample of its own, is called off meanwhile.
  async make(kind, seed) {
    this.timing.stop();
    const generation = ++this.generation;
    this.running = true;
    const { kinds } = this.sorts.catalogue;
    const measured = kinds[kind].sized ? kind : kinds.findIndex((each) => each.sized);
    $("make-chart").disabled = true;
    const points = await this.measure(generation, measured, seed);
    if (points === null) {
      return;
    }
    // The chart drawn, and what it was drawn on, change only once a chart is made.
    this.running = false;
    this.points = points;
    this.kind = measured;
    this.seed = seed;
    $("make-chart").disabled = false;
    $("chart-what").disabled = false;
    $("chart-status").textContent =
      `Counted and timed at ${chartSizes.length} sizes from 10 to 10,000, on ${kinds[this.kind].name} input with seed ${this.seed}; the times belong to this machine and browser.`;
    this.draw();
    $("chart").dataset.charted = "yes";
  }

  // Calls off a chart under way, as a new input or "Time them" does, saying why; a chart already
  // drawn stays, with what it was drawn on.
  stop(why) {
    ++this.generation;
    if (this.running) {
      $("chart-status").textContent = `Called off: ${why}.`;
    }
    this.running = false;
    $("make-chart").disabled = false;
  }

  // Draws the chart of what this.what names from the measured points, as wide as its box allows:
  // its text stays at 12 px on a phone, with the legend under the plot.
  draw() {
    const svg = $("cost-chart");
    const { what, kind } = this;
    const { catalogue } = this.sorts;
    const lines = linesOf(this.points, what);
    const formulas =
      what === "comparisons"
        ? catalogue.sorts.map((_, sort) =>
            chartSizes.map((n) => ({ n, value: this.sorts.textbookComparisons(sort, n, kind) })),
          )
        : [];
    const values = [...lines, ...formulas].flat().map((point) => point.value);
    // With nothing above zero to plot, the axes span one decade from 1.
    const lowest = values.length === 0 ? 1 : 10 ** Math.floor(Math.log10(Math.min(...values)));
    const highest =
      values.length === 0
        ? 10
        : Math.max(10 * lowest, 10 ** Math.ceil(Math.log10(Math.max(...values))));
    const boxWidth = svg.parentElement.clientWidth;
    const width = Math.round(Math.min(widestChart, Math.max(narrowestChart, boxWidth)));
    const twoRows = width < 600;
    const legendRow = 18;
    const legendTop = chartHeight;
    const height = legendTop + 8 + legendRow * catalogue.sorts.length * (twoRows ? 2 : 1);
    const plotWidth = width - chartMargin.left - chartMargin.right;
    const plotHeight = chartHeight - chartMargin.top - chartMargin.bottom;
    const { scale } = this;
    const across = axisOf(scale, chartSizes[0], chartSizes.at(-1), plotWidth);
    const up =
      scale === "log"
        ? axisOf(scale, lowest, highest, plotHeight)
        : axisOf(scale, 0, Math.max(1, ...values), plotHeight);
    const x = (n) => chartMargin.left + across.at(n);
    const y = (value) => chartMargin.top + plotHeight - up.at(value);
    const scaleWords = scale === "log" ? "log scale" : "linear scale";
    const kindName = catalogue.kinds[kind].label;
    svg.removeAttribute("hidden");
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    svg.setAttribute("width", String(width));
    svg.setAttribute("height", String(height));
    svg.setAttribute(
      "aria-label",
      `${chartUnits[what]} of each sort against n, ${scale === "log" ? "log-log" : "on linear axes"}, on ${kindName} input`,
    );
    svg.append(svgElement("rect", { x: 0, y: 0, width, height, fill: "#ffffff" }));
    const text = (attributes, content) =>
      svgElement(
        "text",
        { "font-family": "sans-serif", "font-size": 12, fill: "#1b1b1f", ...attributes },
        content,
      );
    const axes = svgElement("g", {});
    const acrossMarks = scale === "log" ? across.marks : axisOf(scale, 0, 10000, plotWidth).marks;
    for (const n of acrossMarks) {
      axes.append(
        svgElement("line", {
          x1: x(n),
          x2: x(n),
          y1: chartMargin.top,
          y2: chartMargin.top + plotHeight,
          stroke: "#dddde5",
        }),
        text(
          { x: x(n), y: chartMargin.top + plotHeight + 18, "text-anchor": "middle" },
          scale === "log" ? decadeLabel(n) : format(n),
        ),
      );
    }
    for (const value of up.marks) {
      axes.append(
        svgElement("line", {
          x1: chartMargin.left,
          x2: chartMargin.left + plotWidth,
          y1: y(value),
          y2: y(value),
          stroke: "#dddde5",
        }),
        text(
          { x: chartMargin.left - 8, y: y(value) + 4, "text-anchor": "end" },
          scale === "log" ? decadeLabel(value) : compact.format(value),
        ),
      );
    }
    axes.append(
      svgElement("rect", {
        x: chartMargin.left,
        y: chartMargin.top,
        width: plotWidth,
        height: plotHeight,
        fill: "none",
        stroke: "#4a4a55",
      }),
      text(
        { x: chartMargin.left + plotWidth / 2, y: chartHeight - 16, "text-anchor": "middle" },
        twoRows
          ? `n (${scaleWords}), ${kindName}`
          : `n, the number of values (${scaleWords}), on ${kindName} input`,
      ),
      text(
        {
          x: 16,
          y: chartMargin.top + plotHeight / 2,
          "text-anchor": "middle",
          transform: `rotate(-90 16 ${chartMargin.top + plotHeight / 2})`,
        },
        `${chartUnits[what]} (${scaleWords})`,
      ),
    );
    svg.append(axes);
    const path = (points) =>
      points
        .map(
          (point, i) =>
            `${i === 0 ? "M" : "L"}${x(point.n).toFixed(1)},${y(point.value).toFixed(1)}`,
        )
        .join(" ");
    formulas.forEach((points, sort) => {
      svg.append(
        svgElement("path", {
          d: path(points),
          fill: "none",
          stroke: catalogue.sorts[sort].colour,
          "stroke-width": 1.5,
          "stroke-dasharray": "5 4",
          class: "formula",
          "data-sort": catalogue.sorts[sort].name,
        }),
      );
    });
    const legend = svgElement("g", { class: "legend" });
    lines.forEach((points, sort) => {
      const { name, colour, textbookCounts } = catalogue.sorts[sort];
      const slope = fittedSlope(fittedPart(points));
      const line = svgElement("g", {
        class: "measured",
        "data-sort": name,
        "data-slope": Number.isNaN(slope) ? "" : slope.toFixed(2),
      });
      if (points.length > 0) {
        line.append(
          svgElement("path", {
            d: path(points),
            fill: "none",
            stroke: colour,
            "stroke-width": 2.5,
          }),
        );
      }
      for (const point of points) {
        line.append(
          svgElement("circle", {
            cx: x(point.n).toFixed(1),
            cy: y(point.value).toFixed(1),
            r: 3,
            fill: colour,
            "data-n": point.n,
            "data-value": point.value,
          }),
        );
      }
      svg.append(line);
      const rows = twoRows ? 2 : 1;
      const top = legendTop + 4 + legendRow * (rows * sort + 1);
      legend.append(
        svgElement("line", {
          x1: 12,
          x2: 40,
          y1: top - 4,
          y2: top - 4,
          stroke: colour,
          "stroke-width": 2.5,
        }),
      );
      const { case: caseName, formula } = textbookCounts[kind];
      const dashed = what === "comparisons" ? `dashed: ${formula} (${caseName})` : "";
      const said = `${name}: ${slopeText(points, what)}`;
      if (twoRows) {
        legend.append(text({ x: 46, y: top }, said));
        if (dashed !== "") {
          legend.append(text({ x: 46, y: top + legendRow }, dashed));
        }
      } else {
        legend.append(text({ x: 46, y: top }, dashed === "" ? said : `${said}; ${dashed}`));
      }
    });
    svg.append(legend);
    $("save-chart").disabled = false;
  }

  // Draws the chart again where one is drawn, as a new width of the page asks.
  redraw() {
    if (this.points !== null) {
      this.draw();
    }
  }

  save() {
    const text = `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString($("cost-chart"))}\n`;
    download(
      new Blob([text], { type: "image/svg+xml" }),
      `cost-${this.what}-${this.sorts.catalogue.kinds[this.kind].name}${this.scale === "log" ? "" : "-linear"}.svg`,
    );
  }
}
