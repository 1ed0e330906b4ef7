// Makes race.html, a page that needs nothing beside it: page/race.html.in with the style, the
// page's modules bundled by esbuild into one script, the WebAssembly module built with SIMD and
// without (each in base64), the sample numbers file, and the source of each sort of the module's
// catalogue and of its step's textbook form, as they stand in the project.
// Usage: node make_race_page.mjs SOURCE_DIR MODULE SIMD_MODULE COMPILER PAGE
//   MODULE and SIMD_MODULE are race-module.wasm built without SIMD and with it; COMPILER names
//   the compiler that built them, which the page names; PAGE is the page to write.
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";
import { loadSorts } from "./page/module.js";

const [sourceDir, modulePath, simdModulePath, compiler, pagePath] = process.argv.slice(2);
if (pagePath === undefined) {
  console.error("usage: node make_race_page.mjs SOURCE_DIR MODULE SIMD_MODULE COMPILER PAGE");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));

// The text of the project's file from the line that starts with opening to the first line that
// holds only "}" or "};".
function sourceAt({ file, opening }) {
  const lines = readFileSync(join(sourceDir, file), "utf8").split("\n");
  const first = lines.findIndex((line) => line.startsWith(opening));
  const last = lines.findIndex((line, index) => index > first && (line === "}" || line === "};"));
  if (first < 0 || last < 0) {
    throw new Error(`make_race_page: no '${opening}' in ${file}`);
  }
  return lines.slice(first, last + 1).join("\n");
}

// The sources of every sort, by its name, with every line the page marks in them.
const module = readFileSync(modulePath);
const { catalogue } = await loadSorts(module);
const sources = {};
for (const sort of catalogue.sorts) {
  const source = { sort: sourceAt(sort.sortSource), step: sourceAt(sort.stepSource) };
  for (const [line, text] of [
    [sort.callLine, source.sort],
    ...sort.compareLines.map((compareLine) => [compareLine, source.step]),
  ]) {
    if (!text.includes(line)) {
      throw new Error(`make_race_page: ${sort.name}'s source has no line with '${line}'`);
    }
  }
  sources[sort.name] = source;
}

const bundled = await build({
  entryPoints: [join(here, "page/main.js")],
  bundle: true,
  format: "iife",
  write: false,
  charset: "utf8",
  legalComments: "none",
});
const escapedForHtml = (text) =>
  text
    .replaceAll("&", "&amp;")
    .replaceAll('"', "&quot;")
    .replaceAll("<", "&lt;")
    .replaceAll(">", "&gt;");
const parts = {
  WASM_COMPILER: escapedForHtml(compiler),
  RACE_STYLE: readFileSync(join(here, "page/race.css"), "utf8"),
  RACE_MODULE: module.toString("base64"),
  RACE_SIMD_MODULE: readFileSync(simdModulePath).toString("base64"),
  SAMPLE_NUMBERS: readFileSync(join(sourceDir, "bubble_sort/numbers.txt"), "utf8"),
  // JSON in a script element: a "<" written as an escape can close no element.
  SOURCES: JSON.stringify(sources).replaceAll("<", "\\u003c"),
  RACE_SCRIPT: bundled.outputFiles[0].text.trimEnd(),
};
const page = readFileSync(join(here, "page/race.html.in"), "utf8").replace(
  /@([A-Z_]+)@/g,
  (whole, name) => {
    if (!(name in parts)) {
      throw new Error(`make_race_page: the template names ${whole}, which is not made here`);
    }
    return parts[name];
  },
);
writeFileSync(pagePath, page);
