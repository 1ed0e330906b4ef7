// The address that holds the race's choices: read back from a link, with every value out of its
// bounds left as it was, and written so that it reads back the same.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import * as address from "../../visualize/page/choices.js";

const kinds = [{ name: "random" }, { name: "reversed" }, { name: "your-file" }];

describe("the address", () => {
  test("a link with the smallest size and a seed of 0 reads back as it was written", () => {
    const choices = {
      ...address.defaultChoices,
      kind: "reversed",
      size: address.smallestSize,
      seed: 0,
      mode: "writes",
      fine: true,
      speed: 0,
      tick: 0,
      values: null,
    };
    assert.equal(
      address.addressOf(choices),
      "#input=reversed&size=10&seed=0&mode=writes&fine=1&speed=0&tick=0",
    );
    assert.deepEqual(address.choicesFromAddress(address.addressOf(choices), kinds, 10000), choices);
  });

  test("a moment: the tick, and typed values where they are few", () => {
    const choices = {
      ...address.defaultChoices,
      kind: "your-values",
      tick: 37,
      values: address.valuesForAddress([7, -1, 4]),
    };
    assert.match(address.addressOf(choices), /&tick=37&values=7%2C-1%2C4$/);
    const read = address.choicesFromAddress(address.addressOf(choices), kinds, 10000);
    assert.deepEqual([read.tick, read.values], [37, "7,-1,4"]);
    assert.equal(address.valuesForAddress(new Array(201).fill(1)), null, "too many");
    assert.equal(address.valuesForAddress([]), null);
    for (const hash of [
      "#values=1,,2",
      "#values=a",
      "#values=1.5",
      `#values=${"1,".repeat(200)}1`,
    ]) {
      assert.equal(address.choicesFromAddress(hash, kinds, 10000).values, null, hash);
    }
    assert.equal(address.choicesFromAddress("#tick=-3", kinds, 10000).tick, 0);
  });

  test("how the learner takes part: written only where not watching, and read back as written", () => {
    const sortKeys = ["bubble", "merge", "quick"];
    assert.doesNotMatch(address.addressOf(address.defaultChoices), /learn|ask|about/);
    for (const [learn, ask, about] of [
      ["predict", 1, "quick"],
      ["predict", 10, address.eachInTurn],
      ["turn", 3, "merge"],
    ]) {
      const choices = { ...address.defaultChoices, learn, ask, about };
      const written = address.addressOf(choices);
      assert.match(written, new RegExp(`&learn=${learn}&ask=${ask}&about=${about}$`));
      const read = address.choicesFromAddress(written, kinds, 10000, undefined, sortKeys);
      assert.deepEqual([read.learn, read.ask, read.about], [learn, ask, about]);
    }
    // A teacher's reveal, where predicting; not written where the page does not predict.
    const revealing = { ...address.defaultChoices, learn: "predict", reveal: true };
    assert.match(address.addressOf(revealing), /&reveal=1$/);
    assert.equal(
      address.choicesFromAddress(address.addressOf(revealing), kinds, 10000).reveal,
      true,
    );
    assert.doesNotMatch(address.addressOf({ ...revealing, learn: "turn" }), /reveal/);
    // A mode, a frequency or a sort that the page does not have: watching, and the ones before.
    const before = { ...address.defaultChoices, ask: 10, about: "merge" };
    const read = address.choicesFromAddress(
      "#learn=teach&ask=2&about=heap",
      kinds,
      10000,
      before,
      sortKeys,
    );
    assert.deepEqual([read.learn, read.ask, read.about], ["watch", 10, "merge"]);
  });

  test("a link's fields that cannot be used are named, with what the page takes instead", () => {
    const sortKeys = ["bubble", "merge", "quick"];
    const problemsOf = (hash) =>
      address.addressProblems(
        hash,
        address.choicesFromAddress(hash, kinds, 10000, address.defaultChoices, sortKeys),
      );
    assert.equal(problemsOf(address.addressOf(address.defaultChoices)), "");
    assert.equal(problemsOf("#input=random&size=12&learn=predict&about=quick"), "");
    assert.equal(
      problemsOf("#size=9&seed=x&learn=teach"),
      "This link's size “9” (the page takes 150), seed “x” (the page takes 1), learn “teach” (the page takes watch) could not be used.",
    );
    assert.match(problemsOf("#values=1.5,2"), /^This link's values \(whole numbers/);
  });

  test("the largest size and seed, and every value beyond them, or not a whole number, keeps the one before", () => {
    assert.deepEqual(
      address.choicesFromAddress(`#size=10000&seed=${address.largestSeed}&speed=9`, kinds, 10000),
      {
        ...address.defaultChoices,
        size: 10000,
        seed: address.largestSeed,
        speed: 9,
      },
    );
    const before = { ...address.defaultChoices, size: 77, seed: 5, speed: 3 };
    for (const hash of [
      "#size=9&seed=-1&speed=10",
      "#size=10001&seed=4294967296",
      "#size=1.5&seed=x&speed=",
      "#input=nothing&mode=any",
    ]) {
      const read = address.choicesFromAddress(hash, kinds, 10000, before);
      assert.deepEqual(
        [read.kind, read.size, read.seed, read.speed, read.mode, read.fine],
        [before.kind, 77, 5, 3, "steps", false],
        hash,
      );
    }
  });

  test("a number typed into a field is kept within its bounds, with what to say", () => {
    assert.deepEqual(address.wholeNumberIn("20000", "The size", 10, 10000, 150), {
      value: 10000,
      message: "The size must lie from 10 to 10000: 10000 is used.",
    });
    assert.deepEqual(address.wholeNumberIn("33", "The size", 10, 10000, 150), {
      value: 33,
      message: "",
    });
    assert.deepEqual(address.wholeNumberIn(" ", "The seed", 0, 9, 4), {
      value: 4,
      message: "The seed must be a whole number from 0 to 9.",
    });
    assert.equal(address.wholeNumberIn("7.6", "The size", 0, 9, 1).value, 8);
  });
});
