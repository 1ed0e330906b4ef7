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

// The contrast of two colours, each [r, g, b], as WCAG reckons it: (L1 + 0.05) / (L2 + 0.05) of
// their relative luminances, the lighter's over the darker's.
export function contrastOf(first, second) {
  const luminance = (rgb) => {
    const [r, g, b] = rgb.map((channel) => {
      const share = channel / 255;
      return share <= 0.04045 ? share / 12.92 : ((share + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [lighter, darker] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (lighter + 0.05) / (darker + 0.05);
}

// The backgrounds bars stand on: the panel's white, and the grey of the last step's range.
export const barBackgrounds = [
  [255, 255, 255],
  [226, 226, 234],
];

// For each shade, the colour of the edge drawn around its bar where the bar alone stands at less
// than 3:1 against a background it stands on (WCAG 1.4.11), else null: the shade darkened until
// the edge reaches 3:1 against both.
export const edgeCss = palette.map((rgb) => {
  const standsOut = (colour) => barBackgrounds.every((ground) => contrastOf(colour, ground) >= 3);
  if (standsOut(rgb)) {
    return null;
  }
  let edge = rgb;
  for (let share = 0.9; !standsOut(edge); share -= 0.05) {
    edge = rgb.map((channel) => Math.round(channel * share));
  }
  const [r, g, b] = edge;
  return `rgb(${r},${g},${b})`;
});
