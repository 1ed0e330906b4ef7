// The module as the page reads it, under Node.js: its catalogue and the layout of what it fills,
// its inputs, and the reading of a numbers file as bubble-sort reads one. WASM_MODULE names the
// module, as CTest gives it.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { before, describe, test } from "node:test";
import { makeRaceInput } from "../../visualize/page/input.js";
import { kindsThePageLacks, questionKinds } from "../../visualize/page/learner.js";
import { loadSorts } from "../../visualize/page/module.js";

let sorts;
before(async () => {
  sorts = await loadSorts(readFileSync(process.env.WASM_MODULE));
});

const kindNamed = (name) => sorts.catalogue.kinds.find((kind) => kind.name === name);
const encoded = (text) => new TextEncoder().encode(text);

describe("the module", () => {
  test("the page asks every kind of question that the catalogue names, and only those", () => {
    const { catalogue } = sorts;
    assert.deepEqual(kindsThePageLacks(catalogue), []);
    assert.deepEqual(Object.keys(questionKinds), catalogue.questionKinds);
    for (const sort of catalogue.sorts) {
      assert.ok(sort.questions.length > 0, sort.name);
      for (const { kind } of sort.questions) {
        assert.ok(catalogue.questionKinds.includes(kind), `${sort.name}: ${kind}`);
      }
    }
    assert.deepEqual(kindsThePageLacks({ questionKinds: ["swap", "guess"] }), ["guess"]);
  });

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
    assert.deepEqual(catalogue.counts, [
      "steps",
      "comparisons",
      "swaps",
      "writes",
      "lastComparisons",
      "lastSwaps",
      "lastWrites",
    ]);
    assert.ok(
      ["touchedLow", "placed", "comparedFirst", "finished", "compareLine"].every((field) =>
        catalogue.state.includes(field),
      ),
    );
    // The chart's dashed line is the count of the input's case.
    const casesOf = (sort) =>
      Object.fromEntries(
        catalogue.kinds.map((kind, index) => [
          kind.name,
          catalogue.sorts[sort].textbookCounts[index],
        ]),
      );
    const quick = casesOf(2);
    assert.deepEqual(quick["nearly-sorted"], { case: "worst case", formula: "n²/2" });
    assert.deepEqual(quick.reversed, quick["all-equal"]);
    assert.deepEqual(quick.random, { case: "average case", formula: "2n ln n" });
    const merge = casesOf(1);
    assert.deepEqual(merge.reversed, { case: "best case", formula: "(n/2) lg n" });
    assert.deepEqual(merge.random, { case: "average case", formula: "n lg n - 1.25n" });
    assert.deepEqual(catalogue.sorts[0].variables, ["low", "j"]);
    assert.deepEqual(catalogue.sorts[1].rangeNames, ["low", "mid", "high"]);
    assert.equal(catalogue.sorts[2].placedName, "pivotIndex");
  });

  test("the textbook counts the chart dashes, at their edges", () => {
    const random = sorts.catalogue.kinds.indexOf(kindNamed("random"));
    const reversed = sorts.catalogue.kinds.indexOf(kindNamed("reversed"));
    assert.equal(sorts.textbookComparisons(0, 10, random), 45);
    assert.equal(sorts.textbookComparisons(1, 1024, random), 10240 - 1280);
    assert.ok(Math.abs(sorts.textbookComparisons(2, 100, random) - 200 * Math.log(100)) < 1e-9);
    assert.equal(sorts.textbookComparisons(2, 100, reversed), 5000);
  });

  test("every kind of the catalogue gives an input: made at its size, or read from its text", () => {
    const texts = { sample: encoded("3 1 2"), own: encoded("3 1 2"), values: encoded("3 1 2") };
    for (const kind of sorts.catalogue.kinds) {
      const generated = kind.numbersFile === "";
      assert.ok(generated || Object.hasOwn(texts, kind.numbersFile), `${kind.name}: its text`);
      const made = makeRaceInput(
        sorts,
        kind,
        { size: 12, seed: 5 },
        generated ? null : texts[kind.numbersFile],
      );
      assert.ok(made.made, kind.name);
      const expected = kind.sized ? 12 : kind.numbersFile === "values" ? 3 : 10000;
      assert.equal(made.count, expected, kind.name);
      const input = [...sorts.input()];
      assert.equal(input.length, expected, kind.name);
      assert.deepEqual(
        [made.least, made.greatest],
        [Math.min(...input), Math.max(...input)],
        kind.name,
      );
    }
  });

  test("a kind's flags say what its input depends on: sized where the size, seeded where the seed", () => {
    const inputOf = (kind, size, seed) => {
      makeRaceInput(sorts, kind, { size, seed }, kind.numbersFile === "" ? null : encoded("5 2 8"));
      return [...sorts.input()];
    };
    for (const kind of sorts.catalogue.kinds) {
      const first = inputOf(kind, 40, 1);
      assert.equal(inputOf(kind, 41, 1).length !== first.length, kind.sized, `${kind.name}: sized`);
      assert.equal(
        JSON.stringify(inputOf(kind, 40, 2)) !== JSON.stringify(first),
        kind.seeded,
        `${kind.name}: seeded`,
      );
    }
  });

  test("a timing sample sorts a copy of the race's input each time, and leaves it as it was", () => {
    makeRaceInput(sorts, kindNamed("random"), { size: 50, seed: 3 }, null);
    sorts.startRace();
    const bubble = sorts.catalogue.sorts.findIndex((sort) => sort.name === "bubbleSort");
    while (!sorts.stepMany(bubble, 1000)) {
      // the race's bubbleSort to its end
    }
    const raced = sorts.counts(bubble);
    assert.ok(raced.swaps > 0);
    assert.equal(sorts.sampleTheInput(), 50);
    for (const [sort, { name }] of sorts.catalogue.sorts.entries()) {
      assert.ok(sorts.sortSample(sort, 3), `${name} sorted each copy`);
    }
    assert.ok(sorts.sortSample(null, 2));
    const counted = sorts.startSample(bubble);
    while (!sorts.stepMany(counted, 1000)) {
      // the sample's bubbleSort to its end
    }
    assert.deepEqual(sorts.counts(counted), raced, "the same unsorted input as the race's");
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
    assert.equal(
      read.message,
      "Only the first 16,777,216 of the file's 16,777,226 bytes were read. The file holds 1 number that bubble-sort reads: as it does, the other 9,999 slots repeat the last one read, 12. To race only these, choose “your values, exactly”.",
    );
    assert.equal(sorts.input()[9999], 12);
    const full = encoded(`${"5 ".repeat(10000)}${" ".repeat(capacity)}`);
    assert.equal(
      makeRaceInput(sorts, kindNamed("your-file"), {}, full).message,
      `Only the first 16,777,216 of the file's ${full.length.toLocaleString("en-US")} bytes were read. They held the 10,000 numbers used.`,
    );
  });

  test("a file with no number, or too few to fill the slots, says what bubble-sort does", () => {
    const own = kindNamed("your-file");
    assert.equal(
      makeRaceInput(sorts, own, {}, encoded("none here")).message,
      "No number could be read from the file: as bubble-sort does, every one of the 10,000 slots holds 0.",
    );
    assert.equal(
      makeRaceInput(sorts, own, {}, encoded("7, 1, 4")).message,
      "The file holds 3 numbers that bubble-sort reads: as it does, the other 9,997 slots repeat the last one read, 4. To race only these, choose “your values, exactly”.",
    );
    assert.equal(makeRaceInput(sorts, own, {}, encoded("1 ".repeat(10000))).message, "");
  });

  test("values raced exactly: as many as the text holds, one or more", () => {
    const values = kindNamed("your-values");
    for (const [text, expected] of [
      ["42", [42]],
      ["2, 1", [2, 1]],
      ["7 1 4 -9 2147483647 0 3\n", [7, 1, 4, -9, 2147483647, 0, 3]],
    ]) {
      const made = makeRaceInput(sorts, values, {}, encoded(text));
      assert.equal(made.made, true, text);
      assert.equal(made.message, "", text);
      assert.deepEqual([...sorts.input()], expected, text);
    }
    // A word that is not a whole number, or one that does not fit, is left out by name.
    const leftOut = makeRaceInput(sorts, values, {}, encoded("5, 6, seven, 2147483648, 8"));
    assert.deepEqual([...sorts.input()], [5, 6, 8]);
    assert.equal(
      leftOut.message,
      "Left out, as not whole numbers from -2147483648 to 2147483647: seven, 2147483648.",
    );
    makeRaceInput(sorts, values, {}, encoded("5, 6"));
    const none = makeRaceInput(sorts, values, {}, encoded("  \n"));
    assert.deepEqual(none, {
      made: false,
      message: "No value could be read: type whole numbers, such as 7, 1, 4.",
    });
    assert.deepEqual([...sorts.input()], [5, 6], "the input before stays");
    const many = makeRaceInput(sorts, values, {}, encoded("1 ".repeat(10001)));
    assert.equal(many.count, 10000);
    assert.equal(
      many.message,
      "Only the first 10,000 values were read: a race holds 10,000 at most.",
    );
  });
});
