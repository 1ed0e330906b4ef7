// What the race is: its sorts, inputs and limits, the page's elements it uses, and its state.

const sorts = [
  { key: "bubble", name: "bubbleSort", stepName: "pass", stepsName: "passes", callLine: "bubbleUp(array", compareLines: ["array[j] < array[j - 1]"] },
  { key: "merge", name: "mergeSort", stepName: "merge", stepsName: "merges", callLine: "merge(array", compareLines: ["array[left] < array[right]"] },
  { key: "quick", name: "quickSort", stepName: "split", stepsName: "splits", callLine: "= split(array", compareLines: ["array[left] > pivot", "array[right] > pivot"] },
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
  kind: "random", size: 150, seed: 1, mode: "steps", fine: false, speed: 4, lastTickFine: false,
  count: 0, least: 0, greatest: 1, playing: false, clock: 0, history: [], carry: 0, lastFrame: 0,
  yourNumbers: new TextEncoder().encode("7, 1, 4"),
};
const panels = sorts.map((sort) => {
  const root = $(`panel-${sort.key}`);
  return {
    canvas: root.querySelector("canvas"), finish: root.querySelector(".finish"),
    // Each count's number and its unit.
    counts: Object.fromEntries(["steps", "comparisons", "swaps", "writes"].map((name) =>
      [name, { value: root.querySelector(`.${name}`), unit: root.querySelector(`.${name}-unit`) }])),
    sortCode: root.querySelector(".sort-code"), stepCode: root.querySelector(".step-code"),
    listing: null, finished: null, rows: [], every: 1,
  };
});
