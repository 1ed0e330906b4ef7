// The chart of cost against n: each sort's comparisons, writes or time at 13 sizes, log-log, with
// its textbook count of comparisons dashed beside it and each line's fitted slope.
import { format } from "./format.js";
import { timeSample } from "./timing.js";

export const chartSizes = Array.from({ length: 13 }, (_, i) =>
  Math.round(10 ** (1 + (3 * i) / 12)),
);
const chartMilliseconds = 40; // of samples for each sort at each size
const svgSpace = "http://www.w3.org/2000/svg";
const chartWidth = 720;
const chartHeight = 440;
const chartMargin = { left: 78, right: 24, top: 20, bottom: 56 };

export const chartUnits = {
  comparisons: "comparisons",
  writes: "writes",
  time: "time per sort (µs)",
};

// The least-squares slope of log value against log n: the exponent of the growth.
export function fittedSlope(points) {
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

const $ = (id) => document.getElementById(id);

export class Chart {
  constructor(sorts, timing) {
    this.sorts = sorts;
    this.timing = timing;
    this.generation = 0;
    this.kind = 0;
    this.seed = 1;
    this.points = null;
    this.what = "comparisons";
  }

  // Counts and times each sort at every size, yielding to the page between them.
  async measure(generation) {
    const { catalogue } = this.sorts;
    const points = catalogue.sorts.map(() => []);
    for (const n of chartSizes) {
      this.sorts.makeSample(this.kind, n, this.seed);
      for (const [sort, { name }] of catalogue.sorts.entries()) {
        $("chart-status").textContent = `Counting and timing ${name} on ${format(n)} values…`;
        await new Promise((resolve) => setTimeout(resolve, 0));
        if (generation !== this.generation) {
          return null;
        }
        const { comparisons, writes } = this.sorts.sampleCounts(sort);
        const milliseconds = await timeSample(
          this.sorts,
          sort,
          () => generation === this.generation,
          chartMilliseconds,
        );
        if (milliseconds === null) {
          return null;
        }
        points[sort].push({ n, comparisons, writes, time: milliseconds * 1000 });
      }
    }
    return points;
  }

  // Counts and times every size of the kind, or of random values where the kind takes no size,
  // then draws; "Time them", which times a sample of its own, is called off meanwhile.
  async make(kind, seed) {
    this.timing.stop();
    const generation = ++this.generation;
    const { kinds } = this.sorts.catalogue;
    this.kind = kinds[kind].sized ? kind : kinds.findIndex((each) => each.sized);
    this.seed = seed;
    $("make-chart").disabled = true;
    const points = await this.measure(generation);
    if (points === null) {
      return;
    }
    this.points = points;
    $("make-chart").disabled = false;
    $("chart-what").disabled = false;
    $("chart-status").textContent =
      `Counted and timed at ${chartSizes.length} sizes from 10 to 10,000, on ${kinds[this.kind].name} input with seed ${this.seed}; the times belong to this machine and browser.`;
    this.draw();
    $("chart").dataset.charted = "yes";
  }

  // Calls off a chart under way, as a new input does; a chart already drawn stays.
  stop() {
    ++this.generation;
    $("make-chart").disabled = false;
  }

  // Draws the chart of what this.what names from the measured points.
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
    const lowest = 10 ** Math.floor(Math.log10(Math.min(...values)));
    const highest = 10 ** Math.ceil(Math.log10(Math.max(...values)));
    const plotWidth = chartWidth - chartMargin.left - chartMargin.right;
    const plotHeight = chartHeight - chartMargin.top - chartMargin.bottom;
    const x = (n) => chartMargin.left + (Math.log10(n / chartSizes[0]) / 3) * plotWidth;
    const y = (value) =>
      chartMargin.top +
      plotHeight * (1 - Math.log10(value / lowest) / Math.log10(highest / lowest));
    const kindName = catalogue.kinds[kind].label;
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${chartWidth} ${chartHeight}`);
    svg.setAttribute(
      "aria-label",
      `${chartUnits[what]} of each sort against n, log-log, on ${kindName} input`,
    );
    svg.append(
      svgElement("rect", { x: 0, y: 0, width: chartWidth, height: chartHeight, fill: "#ffffff" }),
    );
    const axes = svgElement("g", { "font-family": "sans-serif", "font-size": 12, fill: "#1b1b1f" });
    for (let n = 10; n <= 10000; n *= 10) {
      axes.append(
        svgElement("line", {
          x1: x(n),
          x2: x(n),
          y1: chartMargin.top,
          y2: chartMargin.top + plotHeight,
          stroke: "#dddde5",
        }),
      );
      axes.append(
        svgElement(
          "text",
          { x: x(n), y: chartMargin.top + plotHeight + 18, "text-anchor": "middle" },
          decadeLabel(n),
        ),
      );
    }
    for (let value = lowest; value <= highest * 1.0001; value *= 10) {
      axes.append(
        svgElement("line", {
          x1: chartMargin.left,
          x2: chartMargin.left + plotWidth,
          y1: y(value),
          y2: y(value),
          stroke: "#dddde5",
        }),
      );
      axes.append(
        svgElement(
          "text",
          { x: chartMargin.left - 8, y: y(value) + 4, "text-anchor": "end" },
          decadeLabel(Number(value.toPrecision(1))),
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
    );
    axes.append(
      svgElement(
        "text",
        { x: chartMargin.left + plotWidth / 2, y: chartHeight - 16, "text-anchor": "middle" },
        `n, the number of values (log scale), on ${kindName} input`,
      ),
    );
    axes.append(
      svgElement(
        "text",
        {
          x: 16,
          y: chartMargin.top + plotHeight / 2,
          "text-anchor": "middle",
          transform: `rotate(-90 16 ${chartMargin.top + plotHeight / 2})`,
        },
        `${chartUnits[what]} (log scale)`,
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
        }),
      );
    });
    const legend = svgElement("g", {
      "font-family": "sans-serif",
      "font-size": 12,
      fill: "#1b1b1f",
    });
    legend.append(
      svgElement("rect", {
        x: chartMargin.left + 6,
        y: chartMargin.top + 2,
        width: 300,
        height: 4 + 18 * catalogue.sorts.length,
        fill: "#ffffff",
        "fill-opacity": 0.9,
      }),
    );
    lines.forEach((points, sort) => {
      const { name, colour, formulas: formulaTexts } = catalogue.sorts[sort];
      const slope = fittedSlope(points);
      const line = svgElement("g", {
        class: "measured",
        "data-sort": name,
        "data-slope": slope.toFixed(2),
      });
      line.append(
        svgElement("path", { d: path(points), fill: "none", stroke: colour, "stroke-width": 2.5 }),
      );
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
      const top = chartMargin.top + 12 + sort * 18;
      legend.append(
        svgElement("line", {
          x1: chartMargin.left + 12,
          x2: chartMargin.left + 40,
          y1: top - 4,
          y2: top - 4,
          stroke: colour,
          "stroke-width": 2.5,
        }),
      );
      const formula = what === "comparisons" ? `; dashed: ${formulaTexts[kind]}` : "";
      legend.append(
        svgElement(
          "text",
          { x: chartMargin.left + 46, y: top },
          `${name}: slope ${slope.toFixed(2)}${formula}`,
        ),
      );
    });
    svg.append(legend);
    $("save-chart").disabled = false;
  }

  save() {
    const text = `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString($("cost-chart"))}\n`;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
    link.download = `cost-${this.what}-${this.sorts.catalogue.kinds[this.kind].name}.svg`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }
}
