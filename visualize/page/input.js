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

// What to say of values typed or pasted: how many were read, and what was left out.
function valuesMessage({ numbersRead, readToTheEnd }, capacity) {
  if (readToTheEnd) {
    return "";
  }
  return numbersRead === capacity
    ? `Only the first ${format(capacity)} values were read: a race holds ${format(capacity)} at most.`
    : `Only the first ${plural(numbersRead, "value was", "values were")} read: what follows is not a number.`;
}

// Makes the input of the kind in the module from the choices, or reads the text of a kind read
// from one (bytes of the sample, of a person's own numbers file, or of their own values). Returns
// whether there is a new input, with its count, its least and greatest value, and what to say
// about it ("" for nothing).
export function makeRaceInput(sorts, kind, { size, seed }, bytes) {
  const { capacity } = sorts.catalogue;
  let message = "";
  if (kind.numbersFile === "values") {
    const reading = sorts.readValues(bytes);
    if (reading.numbersRead === 0) {
      return {
        made: false,
        message: "No value could be read: type whole numbers, such as 7, 1, 4.",
      };
    }
    message = valuesMessage(reading, capacity);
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
