// How much faster the sorts run in the WebAssembly module built with SIMD than in the portable
// one, and how the SIMD module compares with the native build, as paired medians like
// sort-ratios'. Each round makes a fresh input from its seed, of 10000 random int32 values or of
// random values from 1 to 99, and times one whole sort of it in each module, one after the other
// in an order that alternates from round to round, and in the native build (sort-times, started
// once a round); bubbleSort takes a quarter of the rounds.
// Usage: node wasm_ratios.mjs SIMD_MODULE PORTABLE_MODULE NATIVE_PROGRAM [rounds, default 31]
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import process from "node:process";
import { WASI } from "node:wasi";

const [simdPath, portablePath, nativePath, roundsText = "31"] = process.argv.slice(2);
if (nativePath === undefined) {
  console.error("usage: node wasm_ratios.mjs SIMD_MODULE PORTABLE_MODULE NATIVE_PROGRAM [rounds]");
  process.exit(2);
}
const rounds = Math.max(1, Number.parseInt(roundsText, 10) || 31);
const sorts = [
  { name: "`bubbleSort`", roundsDivisor: 4 },
  { name: "`mergeSort`", roundsDivisor: 1 },
  { name: "`quickSort`", roundsDivisor: 1 },
];
const inputs = ["random int32", "random 1..99"];

async function load(path) {
  const wasi = new WASI({ version: "preview1", args: [path], env: {} });
  const module = await WebAssembly.compile(readFileSync(path));
  const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
  wasi.initialize(instance);
  return instance.exports.sortTime;
}

// Nanoseconds for one sort; ends the run where a sort did not sort.
function checked(ns, what) {
  if (!(ns > 0)) {
    console.error(`wasm_ratios: ${what} did not sort`);
    process.exit(1);
  }
  return ns;
}

// The native build's times for the seed: times[sort][input].
function nativeTimes(seed) {
  const times = sorts.map(() => []);
  for (const line of execFileSync(nativePath, [String(seed)], { encoding: "utf8" })
    .trim()
    .split("\n")) {
    const [sort, input, ns] = line.split(" ").map(Number);
    times[sort][input] = checked(ns, `the native ${sorts[sort].name}`);
  }
  return times;
}

// The value at fraction `at` of the way through the sorted values.
function quantile(values, at) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.round(at * (sorted.length - 1))];
}

const shown = (ratios) =>
  `${quantile(ratios, 0.5).toFixed(2)} (${quantile(ratios, 0.25).toFixed(2)}-${quantile(ratios, 0.75).toFixed(2)})`;

const simd = await load(simdPath);
const portable = await load(portablePath);
// ratios[sort][input]: the portable module's time over the SIMD module's, and the SIMD module's
// over the native build's, per round.
const overSimd = sorts.map(() => inputs.map(() => []));
const overNative = sorts.map(() => inputs.map(() => []));
for (let round = -1; round < rounds; ++round) {
  // round -1 warms everything up
  const seed = round + 2;
  const native = nativeTimes(seed);
  sorts.forEach((sort, s) => {
    if (round >= Math.max(3, Math.floor(rounds / sort.roundsDivisor))) {
      return;
    }
    inputs.forEach((input, i) => {
      const simdFirst = round % 2 === 0;
      const first = checked((simdFirst ? simd : portable)(s, i, seed), sort.name);
      const second = checked((simdFirst ? portable : simd)(s, i, seed), sort.name);
      const [simdNs, portableNs] = simdFirst ? [first, second] : [second, first];
      if (round >= 0) {
        overSimd[s][i].push(portableNs / simdNs);
        overNative[s][i].push(simdNs / native[s][i]);
      }
    });
  });
}

function printTable(heading, ratios) {
  console.log(`| ${heading} | ${inputs.join(" | ")} |\n|---|---:|---:|`);
  sorts.forEach((sort, s) => console.log(`| ${sort.name} | ${ratios[s].map(shown).join(" | ")} |`));
}

console.log(
  `WebAssembly under Node.js ${process.version}, 10000 elements; median (quartiles) per round\n`,
);
console.log("The portable module's time over the SIMD module's (above 1, SIMD is faster):\n");
printTable("sort", overSimd);
console.log(
  "\nThe SIMD module's time over the native build's with its chosen forms (1 is as fast as native):\n",
);
printTable("sort", overNative);
