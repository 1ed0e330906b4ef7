// The page's keys apart from the document: which action each key takes, and which keys a control
// in focus keeps for itself, on elements that answer matches() as the document's would.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { actionOf, controlTakes } from "../../visualize/page/keys.js";

// An element that matches the selectors of the list given, as the document's element of that
// kind matches the selectors keys.js asks about.
const elementOf = (...selectors) => ({
  matches: (list) => list.split(",").some((selector) => selectors.includes(selector.trim())),
});

const page = elementOf("body");
const textBox = elementOf("input[type=text]");
const slider = elementOf("input[type=range]");
const radio = elementOf("input[type=radio]");
const button = elementOf("button");
const bars = elementOf("[data-takes-arrows]");

describe("the page's keys", () => {
  test("each key's action where the focus takes no key", () => {
    const cases = [
      [" ", "play"],
      ["ArrowRight", "step"],
      ["ArrowLeft", "back"],
      ["r", "restart"],
      ["R", "restart"],
      ["ArrowUp", undefined],
      ["x", undefined],
    ];
    for (const [key, action] of cases) {
      assert.equal(actionOf({ key, target: page }), action, key);
    }
  });

  test("while the race waits after an answer, Enter and Space go on, and the others act as ever", () => {
    const cases = [
      [" ", page, "continue"],
      ["Enter", page, "continue"],
      ["ArrowRight", page, "step"],
      ["r", page, "restart"],
      // The focused Continue button, or a text box, takes them itself.
      [" ", button, undefined],
      ["Enter", textBox, undefined],
    ];
    for (const [key, target, action] of cases) {
      assert.equal(actionOf({ key, target }, true), action, key);
    }
    assert.equal(actionOf({ key: "Enter", target: page }, false), undefined);
  });

  test("a key with a modifier, or Space held down, takes no action", () => {
    for (const modifier of ["ctrlKey", "metaKey", "altKey"]) {
      assert.equal(actionOf({ key: "ArrowRight", target: page, [modifier]: true }), undefined);
    }
    assert.equal(actionOf({ key: " ", target: page, repeat: true }), undefined);
    assert.equal(actionOf({ key: "ArrowRight", target: page, repeat: true }), "step");
  });

  test("a control in focus keeps the keys it takes, and leaves the others to the page", () => {
    const cases = [
      [textBox, "r", true],
      [textBox, "ArrowLeft", true],
      [slider, "ArrowRight", true],
      [slider, "End", true],
      [slider, " ", false],
      [radio, " ", true],
      [radio, "ArrowDown", true],
      [radio, "Enter", false],
      [button, " ", true],
      [button, "Enter", true],
      [button, "ArrowRight", false],
      [bars, "ArrowLeft", true],
      [bars, "Enter", true],
      [bars, "r", false],
      [page, " ", false],
    ];
    const actionKeys = [" ", "Enter", "ArrowLeft", "ArrowRight", "r"].filter(
      (key) => actionOf({ key, target: page }) !== undefined,
    );
    for (const [element, key, takes] of cases) {
      assert.equal(controlTakes(element, key), takes, key);
      if (actionKeys.includes(key)) {
        const action = actionOf({ key, target: element });
        assert.equal(action === undefined, takes, `${key}: the page's action only where not taken`);
      }
    }
  });
});
