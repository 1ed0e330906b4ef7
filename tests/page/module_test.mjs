// The module as the page reads it, under Node.js: its catalogue and the layout of what it fills,
// its inputs, and the reading of a numbers file as bubble-sort reads one. WASM_MODULE names the
// module, as CTest gives it.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { before, describe, test } from "node:test";
import { makeRaceInput } from "../../visualize/page/input.js";
import { loadSorts } from "../../visualize/page/module.js";

let sorts;
before(async () => {
  sorts = await loadSorts(readFileSync(process.env.WASM_MODULE));
});

const kindNamed = (name) => sorts.catalogue.kinds.find((kind) => kind.name === name);
const encoded = (text) => new TextEncoder().encode(text);

describe("the module", () => {
  test("its catalogue names the three sorts, the kinds, the grid and the fields it fills", () => {
    const { catalogue } = sorts;
    assert.deepEqual(
      catalogue.sorts.map((sort) => [sort.name, sort.step, sort.steps]),
      [
        ["bubbleSort", "pass", "passes"],
        ["mergeSort", "merge", "merges"],
        ["quickSort", "split", "splits"],
      ],
    );
    assert.deepEqual(catalogue.sorts[2].compareLines, [
      "array[left] > pivot",
      "array[right] > pivot",
    ]);
    assert.equal(catalogue.capacity, 10000);
    assert.deepEqual(
      catalogue.grid.map((kind) => catalogue.kinds[kind].name),
      ["random", "nearly-sorted", "reversed", "few-distinct", "all-equal"],
    );
    assert.deepEqual(catalogue.counts, ["steps", "comparisons", "swaps", "writes"]);
    assert.ok(
      ["touchedLow", "placed", "comparedFirst", "finished", "compareLine"].every((field) =>
        catalogue.state.includes(field),
      ),
    );
    const formulas = catalogue.kinds.map((kind, index) => [
      kind.name,
      catalogue.sorts[2].formulas[index],
    ]);
    assert.deepEqual(
      formulas.filter(([, formula]) => formula === "n²/2").map(([name]) => name),
      ["reversed", "all-equal"],
    );
  });

  test("the textbook counts the chart dashes, at their edges", () => {
    const random = sorts.catalogue.kinds.indexOf(kindNamed("random"));
    const reversed = sorts.catalogue.kinds.indexOf(kindNamed("reversed"));
    assert.equal(sorts.textbookComparisons(0, 10, random), 45);
    assert.equal(sorts.textbookComparisons(1, 1024, random), 10240);
    assert.ok(Math.abs(sorts.textbookComparisons(2, 100, random) - 200 * Math.log(100)) < 1e-9);
    assert.equal(sorts.textbookComparisons(2, 100, reversed), 5000);
  });

  test("an input of a kind it makes, with its least and greatest values", () => {
    const made = makeRaceInput(sorts, kindNamed("random"), { size: 10, seed: 1 }, null);
    assert.deepEqual(made, { made: true, count: 10, least: 1, greatest: 10, message: "" });
    assert.deepEqual([...sorts.input()], [5, 3, 9, 2, 10, 4, 1, 7, 8, 6]);
  });

  test("a numbers file read as bubble-sort reads one, into all 10000 slots", () => {
    const own = kindNamed("your-file");
    const read = makeRaceInput(sorts, own, {}, encoded("7, 1, 4"));
    assert.deepEqual([read.made, read.count, read.least, read.greatest], [true, 10000, 1, 7]);
    const values = sorts.input();
    assert.deepEqual([values[0], values[1], values[2], values[9999]], [7, 1, 4, 4]);
    assert.equal(values.filter((value) => value === 4).length, 9998);
    makeRaceInput(sorts, own, {}, encoded(""));
    assert.ok(
      sorts.input().every((value) => value === 0),
      "an empty file fills every slot with 0",
    );
    makeRaceInput(sorts, own, {}, encoded("x 5"));
    assert.ok(
      sorts.input().every((value) => value === 0),
      "a file that starts with text, too",
    );
    makeRaceInput(sorts, own, {}, encoded("-3\n99999999999,,8"));
    assert.deepEqual([...sorts.input().slice(0, 3)], [-3, 2147483647, 2147483647]);
  });

  test("a file larger than the module's buffer is read up to its size, and says how much", () => {
    const capacity = sorts.exports.raceTextCapacity();
    const large = new Uint8Array(capacity + 10).fill(0x20);
    large.set(encoded("12 "), 0);
    const read = makeRaceInput(sorts, kindNamed("your-file"), {}, large);
    assert.equal(read.message, `Only the first ${capacity} bytes of the file were read.`);
    assert.equal(sorts.input()[9999], 12);
  });
});
