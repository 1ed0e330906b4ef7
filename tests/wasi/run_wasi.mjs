// Runs a program built for wasm32-wasi under Node.js's WASI with the arguments given after it, its
// output on this process's, and exits with the program's status. The program runs on a worker
// thread with a stack of its own, deep enough for quickSort's 10000 levels of recursion on sorted
// input, which the engine's default stack is not.
import { readFile } from "node:fs/promises";
import process from "node:process";
import { WASI } from "node:wasi";
import { Worker, isMainThread, parentPort, workerData } from "node:worker_threads";

const stackSizeMb = 64;

if (isMainThread) {
  const [program, ...args] = process.argv.slice(2);
  if (program === undefined) {
    console.error("usage: node run_wasi.mjs PROGRAM.wasm [ARGUMENT...]");
    process.exit(2);
  }
  const worker = new Worker(new URL(import.meta.url), {
    workerData: { program, args },
    resourceLimits: { stackSizeMb },
  });
  worker.on("message", (status) => {
    process.exitCode = status;
  });
  worker.on("error", (error) => {
    console.error(`${program}: ${error.stack ?? error}`);
    process.exitCode = 1;
  });
} else {
  const { program, args } = workerData;
  const wasi = new WASI({
    version: "preview1",
    args: [program, ...args],
    env: {},
    returnOnExit: true,
  });
  const module = await WebAssembly.compile(await readFile(program));
  const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
  parentPort.postMessage(wasi.start(instance));
}
