// How much faster the sorts run in the WebAssembly module built with SIMD than in the portable
// one, and how the SIMD module compares with the native build, as paired medians like
// sort-ratios'. Each round makes a fresh input from its seed, of 10000 random int32 values or of
// random values from 1 to 99, and times one whole sort of it in each module and in the native
// build (sort-times, one process kept warm for the whole run), one after the other in an order
// that turns round from round to round; bubbleSort takes a quarter of the rounds. A first round,
// not counted, warms all three up.
// Usage: node wasm_ratios.mjs SIMD_MODULE PORTABLE_MODULE NATIVE_PROGRAM [rounds, default 31]
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import process from "node:process";
import { createInterface } from "node:readline";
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

// The native build, started once: each call asks it for one sort and waits for its answer.
function startNative(path) {
  const child = spawn(path, [], { stdio: ["pipe", "pipe", "inherit"] });
  const answers = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  return {
    async time(sort, input, seed) {
      child.stdin.write(`${sort} ${input} ${seed}\n`);
      const { value, done } = await answers.next();
      return done ? -1 : Number(value);
    },
    stop() {
      child.stdin.end();
    },
  };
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
const native = startNative(nativePath);
const sides = [
  { name: "SIMD module", time: async (...args) => simd(...args) },
  { name: "portable module", time: async (...args) => portable(...args) },
  { name: "native", time: (...args) => native.time(...args) },
];
// ratios[sort][input]: the portable module's time over the SIMD module's, and the SIMD module's
// over the native build's, per round.
const overSimd = sorts.map(() => inputs.map(() => []));
const overNative = sorts.map(() => inputs.map(() => []));
for (let round = -1; round < rounds; ++round) {
  const seed = round + 2;
  // Each side takes each place in the order in turn: SIMD, portable, native; then portable,
  // native, SIMD; then native, SIMD, portable.
  const order = [0, 1, 2].map((place) => (place + round + 1) % 3);
  for (const [s, sort] of sorts.entries()) {
    if (round >= Math.max(3, Math.floor(rounds / sort.roundsDivisor))) {
      continue;
    }
    for (const i of inputs.keys()) {
      const ns = [];
      for (const side of order) {
        ns[side] = checked(
          await sides[side].time(s, i, seed),
          `the ${sides[side].name}'s ${sort.name}`,
        );
      }
      if (round >= 0) {
        overSimd[s][i].push(ns[1] / ns[0]);
        overNative[s][i].push(ns[0] / ns[2]);
      }
    }
  }
}
native.stop();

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
