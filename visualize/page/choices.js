// The race's choices and the address that holds them, so that a race can be linked and shown
// again at any moment: the kind of input, its size and seed, typed values where they are few, the
// race's mode, whether it takes fine steps, its speed, and the tick it stands at; and how the
// learner takes part, so that a link sends a class straight into predicting or taking a turn:
// watching, predicting or taking a sort's steps, how often predicting asks, and about which sort
// (each in turn, where predicting).
import { modes } from "./race.js";
import { speeds } from "./playing.js";

export const smallestSize = 10;
export const largestSeed = 4294967295;
// The most typed values an address holds, and the most ticks it names.
export const valuesInAddress = 200;
const largestTick = 1e9;
export const learnModes = ["watch", "predict", "turn"];
// How often predicting may ask: before every tick, or once in so many.
export const askEvery = [1, 3, 10];
// The sort asked about where predicting asks about each in turn.
export const eachInTurn = "each";

export const defaultChoices = {
  kind: "random",
  size: 150,
  seed: 1,
  mode: "steps",
  fine: false,
  speed: 4,
  tick: 0,
  values: null,
  learn: "watch",
  ask: 3,
  about: eachInTurn,
  reveal: false,
  present: false,
};

// Typed values as an address writes them, or null where there are none or too many: whole
// numbers joined by commas.
export function valuesForAddress(values) {
  return values.length > 0 && values.length <= valuesInAddress ? values.join(",") : null;
}

// The choices an address's fragment holds, each where it is one the page takes, else the one
// before (an empty number is none); largestSize is the most values a race holds, sortKeys the
// sorts a learner may take part at.
export function choicesFromAddress(
  hash,
  kinds,
  largestSize,
  before = defaultChoices,
  sortKeys = [],
) {
  const choices = new URLSearchParams(hash.replace(/^#/, ""));
  const whole = (name, least, greatest, otherwise) => {
    const value = Number(choices.get(name));
    return choices.has(name) &&
      choices.get(name).trim() !== "" &&
      Number.isInteger(value) &&
      value >= least &&
      value <= greatest
      ? value
      : otherwise;
  };
  return {
    kind: kinds.some((kind) => kind.name === choices.get("input"))
      ? choices.get("input")
      : before.kind,
    size: whole("size", smallestSize, largestSize, before.size),
    seed: whole("seed", 0, largestSeed, before.seed),
    mode: modes.includes(choices.get("mode")) ? choices.get("mode") : "steps",
    fine: choices.get("fine") === "1",
    speed: whole("speed", 0, speeds.length - 1, before.speed),
    tick: whole("tick", 0, largestTick, 0),
    values: readValues(choices.get("values")),
    learn: learnModes.includes(choices.get("learn")) ? choices.get("learn") : "watch",
    ask: askEvery.includes(Number(choices.get("ask"))) ? Number(choices.get("ask")) : before.ask,
    about: [eachInTurn, ...sortKeys].includes(choices.get("about"))
      ? choices.get("about")
      : before.about,
    reveal: choices.get("reveal") === "1",
    present: choices.get("present") === "1",
  };
}

// What to say of an address's fields that the page could not use, as read gives the choices it
// read from it: each such field and the choice taken instead; "" where every field was used.
export function addressProblems(hash, read) {
  const given = new URLSearchParams(hash.replace(/^#/, ""));
  const fields = {
    input: "kind",
    size: "size",
    seed: "seed",
    mode: "mode",
    speed: "speed",
    tick: "tick",
    learn: "learn",
    ask: "ask",
    about: "about",
  };
  const problems = Object.entries(fields)
    .filter(([name, key]) => given.has(name) && given.get(name) !== String(read[key]))
    .map(([name, key]) => `${name} “${given.get(name)}” (the page takes ${read[key]})`);
  if (given.has("values") && read.values === null) {
    problems.push("values (whole numbers joined by commas, at most 200: the page takes its own)");
  }
  return problems.length === 0 ? "" : `This link's ${problems.join(", ")} could not be used.`;
}

// The values of an address: whole numbers joined by commas, at most valuesInAddress; else null.
function readValues(text) {
  if (text === null || !/^-?\d+(,-?\d+)*$/.test(text)) {
    return null;
  }
  const values = text.split(",");
  return values.length <= valuesInAddress ? text : null;
}

// The address of the choices; how the learner takes part only where not watching.
export function addressOf(choices) {
  const { kind, size, seed, mode, fine, speed, tick, values, learn, ask, about, reveal, present } =
    choices;
  const fields = { input: kind, size, seed, mode, fine: fine ? 1 : 0, speed, tick };
  if (values !== null) {
    fields.values = values;
  }
  if (learn !== "watch") {
    Object.assign(fields, { learn, ask, about });
  }
  if (learn === "predict" && reveal) {
    fields.reveal = 1;
  }
  if (present) {
    fields.present = 1;
  }
  return `#${new URLSearchParams(fields)}`;
}

// A whole number typed into a field named what: the number, kept within least..greatest, or
// otherwise where it is none; with what to say about it, or "".
export function wholeNumberIn(text, what, least, greatest, otherwise) {
  const value = Math.round(Number(text));
  if (!Number.isFinite(value) || text.trim() === "") {
    return {
      value: otherwise,
      message: `${what} must be a whole number from ${least} to ${greatest}.`,
    };
  }
  const kept = Math.min(greatest, Math.max(least, value));
  return {
    value: kept,
    message:
      kept !== Number(text)
        ? `${what} must lie from ${least} to ${greatest}: ${kept} is used.`
        : "",
  };
}
