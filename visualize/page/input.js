// The race's input: made by the module for a kind it makes, or read as bubble-sort reads
// numbers.txt from a numbers file, the sample or a person's own.

// Makes the input of the kind in the module from the choices, or reads the numbers file of a kind
// read as one (bytes of the sample or of the person's own). Returns whether there is a new input,
// with its count, its least and greatest value, and what to say about it ("" for nothing).
export function makeRaceInput(sorts, kind, { size, seed }, fileBytes) {
  let message = "";
  if (kind.numbersFile !== "") {
    const { read, bytesRead } = sorts.readNumbers(fileBytes);
    if (!read) {
      return { made: false, message: "Can't open file." };
    }
    if (bytesRead < fileBytes.length) {
      message = `Only the first ${bytesRead} bytes of the file were read.`;
    }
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
