// The colours and heights of values, in the panels and the grid: viridis, as the still picture uses
// it, from dark blue (small values) to yellow (large ones).

const viridisStops = [
  "#440154",
  "#482878",
  "#3e4989",
  "#31688e",
  "#26828e",
  "#1f9e89",
  "#35b779",
  "#6dcd59",
  "#b4de2c",
  "#fde725",
].map((hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)));

// 256 shades, each [r, g, b].
export const palette = Array.from({ length: 256 }, (_, index) => {
  const at = (index / 255) * (viridisStops.length - 1);
  const low = Math.floor(at);
  const high = Math.min(low + 1, viridisStops.length - 1);
  return viridisStops[low].map((channel, c) =>
    Math.round(channel + (viridisStops[high][c] - channel) * (at - low)),
  );
});

export const paletteCss = palette.map(([r, g, b]) => `rgb(${r},${g},${b})`);

// The shade of a value among least..greatest, 0 to 255; the middle one where all are equal.
export const shadeOf = (value, least, greatest) =>
  greatest === least ? 128 : Math.round(((value - least) / (greatest - least)) * 255);

// A bar's height in a picture of the given height: the smallest value keeps a bar a little above
// the floor.
export const barHeightOf = (shade, height) =>
  Math.max(2, Math.round(((shade + 12) / 267) * height));
