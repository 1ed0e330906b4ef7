// The sound's pitch and place: two octaves from 220 Hz, and each sort's voice from left to right.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { lowestPitch, pansOf, pitchOf } from "../../visualize/page/sound.js";

describe("the sound", () => {
  test("the smallest value sounds at 220 Hz and the largest two octaves higher", () => {
    assert.equal(lowestPitch, 220);
    assert.equal(pitchOf(0), 220);
    assert.ok(Math.abs(pitchOf(255) - 880) < 1e-9);
    assert.ok(Math.abs(pitchOf(127.5) - 440) < 1e-9);
  });

  test("the first sort sounds on the left, the last on the right, the others between", () => {
    assert.deepEqual(pansOf(3), [-0.6, 0, 0.6]);
    assert.deepEqual(pansOf(1), [0]);
    assert.ok(Math.abs(pansOf(4)[1] - -0.2) < 1e-9);
  });
});
