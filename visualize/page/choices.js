// The race's choices and the address that holds them, so that a race can be linked and shown
// again at any moment: the kind of input, its size and seed, typed values where they are few, the
// race's mode, whether it takes fine steps, its speed, and the tick it stands at.
import { modes } from "./race.js";
import { speeds } from "./playing.js";

export const smallestSize = 10;
export const largestSeed = 4294967295;
// The most typed values an address holds, and the most ticks it names.
export const valuesInAddress = 200;
const largestTick = 1e9;

export const defaultChoices = {
  kind: "random",
  size: 150,
  seed: 1,
  mode: "steps",
  fine: false,
  speed: 4,
  tick: 0,
  values: null,
};

// Typed values as an address writes them, or null where there are none or too many: whole
// numbers joined by commas.
export function valuesForAddress(values) {
  return values.length > 0 && values.length <= valuesInAddress ? values.join(",") : null;
}

// The choices an address's fragment holds, each where it is one the page takes, else the one
// before (an empty number is none); largestSize is the most values a race holds.
export function choicesFromAddress(hash, kinds, largestSize, before = defaultChoices) {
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
  };
}

// The values of an address: whole numbers joined by commas, at most valuesInAddress; else null.
function readValues(text) {
  if (text === null || !/^-?\d+(,-?\d+)*$/.test(text)) {
    return null;
  }
  const values = text.split(",");
  return values.length <= valuesInAddress ? text : null;
}

export function addressOf(choices) {
  const { kind, size, seed, mode, fine, speed, tick, values } = choices;
  const fields = { input: kind, size, seed, mode, fine: fine ? 1 : 0, speed, tick };
  return `#${new URLSearchParams(values === null ? fields : { ...fields, values })}`;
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
