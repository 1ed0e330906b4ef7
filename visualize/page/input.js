// The race's input: made by the module for a kind it makes; read as bubble-sort reads
// numbers.txt from a numbers file, the sample or a person's own, into every slot; or a person's
// own values, raced exactly as they are.
import { format } from "./format.js";

const plural = (count, one, many) => `${format(count)} ${count === 1 ? one : many}`;

// What to say of a numbers file read into all capacity slots, as bubble-sort reads one: where it
// held fewer numbers than slots, bubble-sort fills the rest with the last one read (or 0), and
// the page says so; where the file was larger than the page reads, how much it used.
function numbersFileMessage({ bytesRead, numbersRead }, fileLength, capacity, last) {
  const cut =
    bytesRead < fileLength
      ? `Only the first ${format(bytesRead)} of the file's ${format(fileLength)} bytes were read. `
      : "";
  if (numbersRead === 0) {
    return `${cut}No number could be read from the file: as bubble-sort does, every one of the ${format(capacity)} slots holds 0.`;
  }
  if (numbersRead < capacity) {
    return `${cut}The file holds ${plural(numbersRead, "number", "numbers")} that bubble-sort reads: as it does, the other ${format(capacity - numbersRead)} slots repeat the last one read, ${last}. To race only these, choose “your values, exactly”.`;
  }
  return cut === "" ? "" : `${cut}They held the ${format(capacity)} numbers used.`;
}

// The values typed or pasted, as a race of them takes them: each word between commas, semicolons
// or white space that is a whole number that fits a 32-bit int, in order, written plainly (for
// the module, which reads them as bubble-sort reads its file); and the words left out, which a
// number file's reading would have split or saturated (1.5 as 1 and 5, 99999999999 as the
// largest int).
export function typedValues(text) {
  const kept = [];
  const leftOut = [];
  for (const word of text.split(/[\s,;]+/).filter((each) => each !== "")) {
    const whole = /^[+-]?\d+$/.test(word) ? BigInt(word) : null;
    if (whole !== null && whole >= -2147483648n && whole <= 2147483647n) {
      kept.push(String(whole));
    } else {
      leftOut.push(word);
    }
  }
  return { text: kept.join(", "), leftOut };
}

// What to say of the words left out of typed values, naming the first few; "" for none.
export function leftOutMessage(leftOut) {
  if (leftOut.length === 0) {
    return "";
  }
  const named = leftOut.slice(0, 5).join(", ");
  const more = leftOut.length > 5 ? ` and ${format(leftOut.length - 5)} more` : "";
  return `Left out, as not whole numbers from -2147483648 to 2147483647: ${named}${more}.`;
}

// What to say of the values typed or pasted that the module read: where there were more than a
// race holds, how many. Every word it is given is a whole number that fits.
function valuesMessage({ readToTheEnd }, capacity) {
  return readToTheEnd
    ? ""
    : `Only the first ${format(capacity)} values were read: a race holds ${format(capacity)} at most.`;
}

// Makes the input of the kind in the module from the choices, or reads the text of a kind read
// from one (bytes of the sample, of a person's own numbers file, or of their own values). Returns
// whether there is a new input, with its count, its least and greatest value, and what to say
// about it ("" for nothing).
export function makeRaceInput(sorts, kind, { size, seed }, bytes) {
  const { capacity } = sorts.catalogue;
  let message = "";
  if (kind.numbersFile === "values") {
    const typed = typedValues(new TextDecoder().decode(bytes));
    const leftOut = leftOutMessage(typed.leftOut);
    const reading = sorts.readValues(new TextEncoder().encode(typed.text));
    if (reading.numbersRead === 0) {
      return {
        made: false,
        message: `No value could be read: type whole numbers, such as 7, 1, 4. ${leftOut}`.trim(),
      };
    }
    message = [leftOut, valuesMessage(reading, capacity)].filter((said) => said !== "").join(" ");
  } else if (kind.numbersFile !== "") {
    const reading = sorts.readNumbers(bytes);
    if (!reading.read) {
      return { made: false, message: "Can't open file." };
    }
    const input = sorts.input();
    message = numbersFileMessage(reading, bytes.length, capacity, input[capacity - 1]);
  } else {
    sorts.makeInput(sorts.catalogue.kinds.indexOf(kind), size, seed);
  }
  const input = sorts.input();
  return {
    made: true,
    count: input.length,
    least: input.reduce((a, b) => Math.min(a, b)),
    greatest: input.reduce((a, b) => Math.max(a, b)),
    message,
  };
}
