// The bars' colours against what they stand on: each shade, alone or with its edge, stands at 3:1
// at least against the panel's white and the grey of the last step's range, as WCAG 1.4.11 asks
// of a picture's marks.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { barBackgrounds, contrastOf, edgeCss, palette } from "../../visualize/page/palette.js";

const rgbOf = (css) => css.match(/\d+/g).map(Number);

describe("the bars' colours", () => {
  test("contrast as WCAG reckons it, on colours of known contrast", () => {
    assert.equal(contrastOf([0, 0, 0], [255, 255, 255]).toFixed(1), "21.0");
    assert.equal(contrastOf([255, 255, 255], [255, 255, 255]), 1);
    // #767676 is the lightest grey with 4.5:1 on white.
    assert.ok(contrastOf([118, 118, 118], [255, 255, 255]) >= 4.5);
  });

  test("every shade stands at 3:1 against every background, alone or by its edge", () => {
    let edged = 0;
    palette.forEach((rgb, shade) => {
      const marked = edgeCss[shade] === null ? rgb : rgbOf(edgeCss[shade]);
      edged += edgeCss[shade] === null ? 0 : 1;
      for (const ground of barBackgrounds) {
        assert.ok(contrastOf(marked, ground) >= 3, `shade ${shade} on ${ground}`);
      }
    });
    assert.ok(edged > 0 && edged < palette.length, `${edged} shades take an edge`);
  });
});
