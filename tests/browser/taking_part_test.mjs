// Taking part, as a learner does it: predictions answered right and wrong on every sort, each
// checked against the step the race then takes; a whole sort taken by hand, by clicks and by keys,
// with one wrong action on the way; and both by touch on a phone.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { casesAtOnce, open, panelOf, sorts } from "./race_page.mjs";

const settled = (page) =>
  page.waitForFunction(
    () =>
      document.documentElement.dataset.busy !== "yes" &&
      document.querySelector("#play").textContent !== "Pause",
    { polling: 50 },
  );

// The question a panel asks, or null: its sort, its words, and the values and positions it names.
// An answer that the race waits beside, with only a Continue button, asks nothing.
const askedOf = (page) =>
  page.$$eval(".panel", (panels) => {
    const buttonsOf = (panel) =>
      [...panel.querySelectorAll(".answers button")].map((button) => button.textContent);
    const asking = panels.find(
      (panel) =>
        !panel.querySelector(".ask").hidden &&
        buttonsOf(panel).some((label) => label !== "Continue"),
    );
    if (asking === undefined) {
      return null;
    }
    return {
      sort: asking.id.replace("panel-", ""),
      text: asking.querySelector(".question").textContent,
      buttons: buttonsOf(asking),
    };
  });

// Whether the panel of sort shows the Continue of an answer that the race waits beside.
const waitsBeside = (page, sort) =>
  page.$$eval(`#panel-${sort} .answers button`, (buttons) =>
    buttons.some((button) => button.textContent === "Continue"),
  );

// Lets the page draw count frames.
const frames = (page, count) =>
  page.evaluate(
    (wanted) =>
      new Promise((resolve) => {
        let drawn = 0;
        const next = () => (++drawn === wanted ? resolve() : requestAnimationFrame(next));
        requestAnimationFrame(next);
      }),
    count,
  );

const feedbackOf = (page, sort) =>
  page.$eval(`#panel-${sort} .feedback`, (feedback) => feedback.textContent);

// Clicks or taps an element at the share across of its width, half way down: where it stands in
// the part of the page in view, which on a phone may be scrolled apart from the page's layout.
async function press(element, across, how) {
  const box = await element.evaluate((shown) => {
    shown.scrollIntoView({ block: "center" });
    const bounds = shown.getBoundingClientRect();
    return {
      x: bounds.left - window.visualViewport.offsetLeft,
      y: bounds.top - window.visualViewport.offsetTop,
      width: bounds.width,
      height: bounds.height,
    };
  });
  const page = element.frame.page();
  const [x, y] = [box.x + across * box.width, box.y + box.height / 2];
  if (how === "tap") {
    await page.touchscreen.tap(x, y);
  } else {
    await page.mouse.click(x, y);
  }
}

// Clicks or taps the bar at position at of the panel's count bars.
async function pickBar(page, sort, at, count, how = "click") {
  await press(await page.$(`#panel-${sort} canvas`), (at + 0.5) / count, how);
}

async function pickByKeys(page, sort, at) {
  await page.focus(`#panel-${sort} canvas`);
  // From wherever the cursor is, all the way to the front, then to the bar.
  for (let press = 0; press < 25; ++press) {
    await page.keyboard.press("ArrowLeft");
  }
  for (let press = 0; press < at; ++press) {
    await page.keyboard.press("ArrowRight");
  }
  // A screen reader hears the bar the cursor is on, with its value.
  const [said, shown] = await page.$eval(`#panel-${sort}`, (panel) => [
    panel.querySelector(".unseen").textContent,
    panel.querySelector("canvas").ariaLabel,
  ]);
  const values = shown.match(/from position 0: (.*?)(;|$)/)[1].split(", ");
  assert.equal(said, `position ${at}, value ${values[at]}`);
  await page.keyboard.press("Enter");
}

async function clickButton(page, sort, label, how = "click") {
  const buttons = await page.$$(`#panel-${sort} .answers button`);
  for (const button of buttons) {
    if ((await button.evaluate((shown) => shown.textContent)) === label) {
      await press(button, 0.5, how);
      return;
    }
  }
  assert.fail(`no button ${label} in ${sort}'s panel`);
}

async function predicting(hash, viewport) {
  const page = await open(hash, viewport);
  await page.click('input[name="learn"][value="predict"]');
  await page.select("#ask-every", "1");
  await settled(page);
  return page;
}

// The code's answer, as the feedback gives it after a skip or an answer.
const codesAnswer = (feedback) => feedback.match(/the code's answer is (.*), as /)[1];

// Gives the answer in the words of the feedback: yes or no, a value, a position, or a pair.
async function give(page, asked, answer, count, how) {
  if (answer === "yes" || answer === "no") {
    await clickButton(page, asked.sort, answer === "yes" ? "Yes" : "No");
    return;
  }
  const position = answer.match(/^position (\d+)$/);
  if (position !== null) {
    await pickBar(page, asked.sort, Number(position[1]), count, how);
    return;
  }
  const pair = answer.match(/^-?\d+ at (\d+) and -?\d+ at (\d+)$/);
  if (pair !== null) {
    await pickBar(page, asked.sort, Number(pair[1]), count, how);
    await pickBar(page, asked.sort, Number(pair[2]), count, how);
    return;
  }
  // A value of the two named in the question.
  const [, a, i, b, j] = asked.text.match(/(-?\d+) at (\d+) and (-?\d+) at (\d+)\.$/);
  await pickBar(page, asked.sort, Number(answer === a ? i : answer === b ? j : i), count, how);
}

// A wrong answer to the question whose answer is the code's.
function wrongTo(asked, answer, count) {
  if (answer === "yes" || answer === "no") {
    return answer === "yes" ? "no" : "yes";
  }
  const position = answer.match(/^position (\d+)$/);
  if (position !== null) {
    return `position ${(Number(position[1]) + 1) % count}`;
  }
  if (/ at /.test(answer)) {
    return `0 at 0 and 0 at ${count - 1}`;
  }
  const [, a, , b] = asked.text.match(/(-?\d+) at (\d+) and (-?\d+) at (\d+)\.$/);
  return answer === a ? b : a;
}

describe("taking part", { concurrency: casesAtOnce }, () => {
  test("predictions on every sort, skipped, wrong and right, each as the step then shows", async () => {
    const count = 12;
    const hash = `#input=random&size=${count}&seed=3&fine=1&speed=9`;
    const page = await predicting(hash);
    const found = {};
    for (let step = 0; step < 400 && Object.keys(found).length < sorts.length; ++step) {
      await page.click("#step");
      const asked = await askedOf(page);
      if (asked === null) {
        continue;
      }
      const link = await page.$eval("#link", (field) => field.value.replace(/^[^#]*/, ""));
      await clickButton(page, asked.sort, "Skip");
      await settled(page);
      if (found[asked.sort] === undefined) {
        found[asked.sort] = {
          asked,
          link,
          answer: codesAnswer(await feedbackOf(page, asked.sort)),
        };
      }
    }
    assert.deepEqual(Object.keys(found).sort(), [...sorts].sort(), "a question for each sort");
    page.checkClean();
    await page.close();

    for (const { asked, link, answer } of Object.values(found)) {
      // The yes-or-no and the which-value questions, held to the values they name.
      const named = asked.text.match(/(-?\d+) at (\d+) and (-?\d+) at (\d+)\.$/);
      if (asked.buttons.includes("Yes")) {
        assert.equal(answer, Number(named[3]) < Number(named[1]) ? "yes" : "no", asked.text);
      } else if (/scratch buffer/.test(asked.text)) {
        assert.equal(answer, Number(named[1]) < Number(named[3]) ? named[1] : named[3], asked.text);
      }
      for (const [given, right] of [
        [wrongTo(asked, answer, count), false],
        [answer, true],
      ]) {
        const again = await predicting(link.replace(/&speed=\d/, "&speed=9"));
        await again.click("#step");
        assert.deepEqual(await askedOf(again), asked, "the same question at the same tick");
        await give(again, asked, given, count);
        await settled(again);
        const feedback = await feedbackOf(again, asked.sort);
        if (!right && / at /.test(given)) {
          // A pair given is named by the values that stand at its positions.
          const [first, second] = [...given.matchAll(/ at (\d+)/g)].map((match) => match[1]);
          const pairSaid = `-?\\d+ at ${first} and -?\\d+ at ${second}`;
          assert.match(
            feedback,
            new RegExp(`^You said ${pairSaid}; the code's answer is ${answer}, as `),
          );
        } else {
          assert.equal(
            feedback,
            right
              ? feedback.replace(/^Right: .*, as /, `Right: ${answer}, as `)
              : feedback.replace(
                  /^You said .*; the code's answer is .*, as /,
                  `You said ${given}; the code's answer is ${answer}, as `,
                ),
          );
        }
        assert.match(feedback, right ? /^Right: / : /^You said /);
        assert.match(
          await again.$eval(`#panel-${asked.sort} .score`, (score) => score.textContent),
          right ? /^1 of 1 right$/ : /^0 of 1 right$/,
        );
        // The step the race then takes is the one the answer was about.
        const said = await again.$eval(`#panel-${asked.sort} .said`, (line) => line.textContent);
        if (/^position (\d+)$/.test(answer)) {
          assert.match(said, new RegExp(`in its final place at ${answer.split(" ")[1]}$`));
        } else if (answer === "yes" || answer === "no") {
          assert.match(said, answer === "yes" ? /: swapped / : /: no swap$/);
        } else if (/ at /.test(answer)) {
          assert.match(said, /: swapped /);
        }
        again.checkClean();
        await again.close();
      }
    }
  });

  // The actions of a whole bubbleSort and a whole mergeSort, as the textbook steps take them: the
  // test's own record of them, to act from.
  function bubbleActions(values) {
    const array = [...values];
    const actions = [];
    for (let pass = 0; pass < array.length - 1; ++pass) {
      for (let j = array.length - 1; j > pass; --j) {
        if (array[j] < array[j - 1]) {
          [array[j], array[j - 1]] = [array[j - 1], array[j]];
          actions.push([j - 1, j]);
        }
      }
    }
    return actions;
  }

  // Each take of a merge, as the position in the panel's bars of the value taken: the bars show
  // what is merged so far, then what is left of each run.
  function mergeActions(values) {
    const array = [...values];
    const actions = [];
    const sort = (low, high) => {
      if (low >= high) {
        return;
      }
      const mid = Math.floor((low + high) / 2);
      sort(low, mid);
      sort(mid + 1, high);
      const merged = [];
      let [left, right] = [low, mid + 1];
      while (left <= mid && right <= high) {
        const out = low + merged.length;
        const takesLeft = array[left] < array[right];
        actions.push(takesLeft ? out : out + (mid - left + 1));
        merged.push(takesLeft ? array[left++] : array[right++]);
      }
      merged.push(...array.slice(left, mid + 1), ...array.slice(right, high + 1));
      array.splice(low, merged.length, ...merged);
    };
    sort(0, array.length - 1);
    return actions;
  }

  async function takeTurn(page, sort, values, how) {
    await page.click('input[name="learn"][value="turn"]');
    await page.select("#turn-sort", sort);
    await settled(page);
    const actions = sort === "bubble" ? bubbleActions(values) : mergeActions(values);
    // Each action counts in the score, which a tap's click may reach a moment later.
    const counted = (actionsSoFar) =>
      page.waitForFunction(
        (panel, taken) =>
          document.querySelector(`${panel} .score`).textContent.endsWith(`of ${taken} right`),
        { polling: 20 },
        `#panel-${sort}`,
        actionsSoFar,
      );
    const arrayNow = async () => (await panelOf(page, sort)).array;
    const pressWith = how === "tap" ? "tap" : "click";
    const feedbackStarts = (start) =>
      page.waitForFunction(
        (panel, wanted) =>
          document.querySelector(`${panel} .feedback`).textContent.startsWith(wanted),
        { polling: 20 },
        `#panel-${sort}`,
        start,
      );
    const pick = async (at) =>
      how === "keys" ? pickByKeys(page, sort, at) : pickBar(page, sort, at, values.length, how);
    const act = async (action) => {
      if (sort === "bubble") {
        await pick(action[0]);
        await pick(action[1]);
      } else {
        await pick(action);
      }
    };
    let attempts = 0;
    for (const [index, action] of actions.entries()) {
      if (index === 1) {
        // A wrong action changes nothing: the page says why, and the learner tries again.
        const before = await arrayNow();
        await act(sort === "bubble" ? [0, values.length - 1] : action === 0 ? 1 : 0);
        await counted(++attempts);
        assert.match(await feedbackOf(page, sort), /^Not .*Try again/);
        assert.deepEqual(await arrayNow(), before, "a wrong action changes nothing");
      }
      if (index === 2) {
        // Show me takes the code's step, and Undo takes it back.
        const before = await arrayNow();
        await clickButton(page, sort, "Show me", pressWith);
        await feedbackStarts("The code ");
        await clickButton(page, sort, "Undo", pressWith);
        await feedbackStarts("Taken back");
        assert.deepEqual(await arrayNow(), before, "Undo takes the shown step back");
      }
      await act(action);
      await counted(++attempts);
      const feedback = await feedbackOf(page, sort);
      if (index < actions.length - 1 || sort === "bubble") {
        assert.match(feedback, /^Right: /, feedback);
      }
    }
    if (sort === "bubble") {
      await clickButton(page, sort, "It is sorted", pressWith);
      await counted(++attempts);
    }
    const feedback = await feedbackOf(page, sort);
    assert.match(
      feedback,
      new RegExp(`Done: ${attempts - 1} of ${attempts} actions right`),
      feedback,
    );
    const shown = await panelOf(page, sort);
    assert.deepEqual(
      shown.array,
      [...values].sort((x, y) => x - y),
    );
    assert.match(shown.finish, /^sorted at /);
    assert.match(feedback, new RegExp(`the sort made ${shown.comparisons} comparisons`));
  }

  const typed = [5, 1, 4, 2, 8, 3];
  // The values typed, by the page's address.
  const withValues = (viewport) => open(`#input=your-values&values=${typed.join(",")}`, viewport);

  test("predicting while the race plays: each answer waits beside the bars until Continue, by button or key, also with reduced motion", async () => {
    for (const motion of ["no-preference", "reduce"]) {
      const page = await open("#input=random&size=12&seed=3");
      await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: motion }]);
      await page.click('input[name="learn"][value="predict"]');
      await page.select("#ask-every", "1");
      await settled(page);
      const tickShown = () => page.$eval("#tick-shown", (shown) => shown.textContent);
      await page.click("#play");
      for (const goOn of ["button", "Enter", "Space"]) {
        await page.waitForFunction(
          () =>
            [...document.querySelectorAll(".answers button")].some(
              (button) => button.textContent === "Skip",
            ),
          { polling: 20 },
        );
        const asked = await askedOf(page);
        await clickButton(page, asked.sort, "Skip");
        await page.waitForFunction(
          (sort) =>
            [...document.querySelectorAll(`#panel-${sort} .answers button`)].some(
              (button) => button.textContent === "Continue",
            ),
          { polling: 20 },
          asked.sort,
        );
        const [tick, feedback] = [await tickShown(), await feedbackOf(page, asked.sort)];
        // A screen reader hears the question, the answer and, while the race waits, each step.
        assert.deepEqual(
          await page.$eval(`#panel-${asked.sort}`, (panel) =>
            [".question", ".feedback", ".said"].map((part) =>
              panel.querySelector(part).getAttribute("aria-live"),
            ),
          ),
          ["polite", "polite", "polite"],
        );
        assert.match(feedback, /^Skipped: the code's answer is /, motion);
        await frames(page, 30);
        assert.equal(await tickShown(), tick, `${motion}: the race waits`);
        assert.equal(await feedbackOf(page, asked.sort), feedback, `${motion}: the answer stays`);
        assert.notEqual(await page.$eval("#play", (play) => play.textContent), "Pause", motion);
        if (goOn === "button") {
          await clickButton(page, asked.sort, "Continue");
        } else {
          // From wherever the focus is that takes no such key.
          await page.evaluate(() => document.activeElement.blur());
          await page.keyboard.press(goOn === "Enter" ? "Enter" : " ");
        }
        // The race goes on: its tick moves, or the next question comes first.
        await page.waitForFunction(
          (before) =>
            document.querySelector("#tick-shown").textContent !== before ||
            [...document.querySelectorAll(".answers button")].some(
              (button) => button.textContent === "Skip",
            ),
          { polling: 20 },
          tick,
        );
        assert.equal(await waitsBeside(page, asked.sort), false, `${motion}: gone on by ${goOn}`);
      }
      page.checkClean();
      await page.close();
    }
  });

  test("a link sends a class into predicting about one sort, or each in turn, or into a turn", async () => {
    const questionsBySteps = async (page, wanted) => {
      const asked = [];
      for (let step = 0; step < 60 && asked.length < wanted; ++step) {
        await page.click("#step");
        await settled(page);
        const question = await askedOf(page);
        if (question !== null) {
          asked.push(question.sort);
          await clickButton(page, question.sort, "Skip");
          await settled(page);
        }
      }
      return asked;
    };
    const chosen = (page) =>
      page.evaluate(() => ({
        learn: document.querySelector('input[name="learn"]:checked').value,
        ask: document.querySelector("#ask-every").value,
        about: document.querySelector("#turn-sort").value,
      }));

    const quick = await open("#input=random&size=12&seed=3&learn=predict&ask=1&about=quick");
    assert.deepEqual(await chosen(quick), { learn: "predict", ask: "1", about: "quick" });
    assert.deepEqual(await questionsBySteps(quick, 4), ["quick", "quick", "quick", "quick"]);
    // The page's own link holds the same, and so opens the same activity.
    assert.match(
      await quick.$eval("#link", (field) => field.value),
      /&learn=predict&ask=1&about=quick$/,
    );
    quick.checkClean();
    await quick.close();

    const each = await open("#input=random&size=12&seed=3&learn=predict&ask=1&about=each");
    assert.deepEqual(new Set(await questionsBySteps(each, 6)), new Set(sorts), "each sort asked");
    await each.close();

    const turn = await open("#input=random&size=12&seed=3&learn=turn&about=merge");
    assert.equal((await chosen(turn)).learn, "turn");
    assert.match(
      await turn.$eval("#panel-merge .question", (question) => question.textContent),
      /^Your turn at mergeSort/,
    );
    turn.checkClean();
    await turn.close();
  });

  test("a race too large to predict or take a turn on offers one that fits, and a predicted race ends with the score by sort", async () => {
    const page = await open("#input=random&size=150&seed=3&speed=9");
    const message = () => page.$eval("#message", (shown) => shown.textContent);
    // Presses the button of the message's offer labelled label; returns whether there was one.
    const offered = (label) =>
      page.$$eval(
        "#message button",
        (buttons, wanted) => {
          const button = buttons.find((each) => each.textContent === wanted);
          button?.click();
          return button !== undefined;
        },
        label,
      );
    await page.click('input[name="learn"][value="turn"]');
    await settled(page);
    assert.match(await message(), /^Your turn takes up to 20 values/);
    assert.equal(await offered("Take a turn on 10 values"), true);
    await settled(page);
    assert.equal(await page.$eval("#size", (size) => size.value), "10");
    assert.match(await page.$eval("#panel-bubble .question", (q) => q.textContent), /^Your turn/);

    await page.goto(page.url().replace(/#.*$/, "#input=random&size=150&seed=3&speed=9"));
    await page.waitForSelector("html[data-race=ready]");
    await page.click('input[name="learn"][value="predict"]');
    await settled(page);
    assert.match(await message(), /^Predicting takes up to 100 values\./);
    assert.equal(await offered("Predict on 20 values"), true);
    await settled(page);
    assert.equal(await page.$eval("#size", (size) => size.value), "20");
    assert.equal(
      await page.$eval('input[name="learn"]:checked', (learn) => learn.value),
      "predict",
    );
    // Skipped to the end, each question skipped: the score, and a new race to predict.
    for (let step = 0; step < 400; ++step) {
      if (/^The race is over/.test(await message())) {
        break;
      }
      const asked = await askedOf(page);
      if (asked === null) {
        await page.click("#step");
      } else {
        await clickButton(page, asked.sort, "Skip");
      }
      await settled(page);
    }
    assert.equal(await message(), "The race is over. You had 0 of 0 right. Predict on a new input");
    const seed = await page.$eval("#seed", (field) => field.value);
    assert.equal(await offered("Predict on a new input"), true);
    await settled(page);
    assert.equal(await page.$eval("#seed", (field) => field.value), String(Number(seed) + 1));
    assert.equal(await page.$eval("#panel-bubble .steps", (steps) => steps.textContent), "0");
    page.checkClean();
    await page.close();
  });

  test("at 390 px by touch, the bar beside the panels steps the race and each question comes into view with its bars", async () => {
    const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
    const page = await open("#input=random&size=12&seed=3&learn=predict&ask=1&about=quick", phone);
    // Scrolled down to the first panel, far from the controls above.
    await page.evaluate(() => document.querySelector("#panel-bubble").scrollIntoView());
    const inView = (selector) =>
      page.$eval(selector, (shown) => {
        const bounds = shown.getBoundingClientRect();
        return bounds.top >= 0 && bounds.bottom <= window.innerHeight && bounds.height > 0;
      });
    assert.equal(await inView("#race-bar"), true, "the bar is in view");
    assert.equal(await inView("#play"), false, "the controls above are not");
    const bar = await page.$("#bar-step");
    await bar.tap();
    await page.waitForFunction(
      () =>
        [...document.querySelectorAll("#panel-quick .answers button")].some(
          (button) => button.textContent === "Skip",
        ),
      { polling: 20 },
    );
    for (const part of [
      "#panel-quick h2",
      "#panel-quick canvas",
      "#panel-quick .ask",
      "#race-bar",
    ]) {
      assert.equal(await inView(part), true, `${part} in view with the question`);
    }
    // The bar's title and its panel's do not overlap.
    const [barBottom, titleTop] = await page.evaluate(() => [
      document.querySelector("#race-bar").getBoundingClientRect().bottom,
      document.querySelector("#panel-quick h2").getBoundingClientRect().top,
    ]);
    assert.ok(titleTop >= barBottom, `${titleTop} below ${barBottom}`);
    page.checkClean();
    await page.close();
  });

  test("where the teacher reveals each answer, an answer is held, with the race, until Reveal", async () => {
    const page = await open(
      "#input=random&size=12&seed=3&learn=predict&ask=1&about=bubble&reveal=1",
    );
    assert.equal(await page.$eval("#reveal", (reveal) => reveal.checked), true);
    await page.click("#step");
    await settled(page);
    const asked = await askedOf(page);
    assert.notEqual(asked, null);
    const tick = await page.$eval("#tick-shown", (shown) => shown.textContent);
    // The class's answer: the first bar, or Yes.
    if (asked.buttons.includes("Yes")) {
      await clickButton(page, asked.sort, "Yes");
    } else {
      await pickBar(page, asked.sort, 0, 12);
    }
    await settled(page);
    assert.match(await feedbackOf(page, asked.sort), /^The answer is in/);
    assert.equal(await page.$eval("#tick-shown", (shown) => shown.textContent), tick, "held");
    assert.equal(
      await page.$eval(`#panel-${asked.sort} .score`, (score) => score.textContent),
      "0 of 0 right",
    );
    await clickButton(page, asked.sort, "Reveal");
    await settled(page);
    assert.match(await feedbackOf(page, asked.sort), /^(Right:|You said) /);
    assert.match(
      await page.$eval(`#panel-${asked.sort} .score`, (score) => score.textContent),
      /^[01] of 1 right$/,
    );
    page.checkClean();
    await page.close();
  });

  test("Back drops the question asked: nothing is left asked, and Step goes on", async () => {
    const page = await predicting("#input=random&size=12&seed=3&fine=1&speed=9");
    const tickShown = () => page.$eval("#tick-shown", (shown) => shown.textContent);
    // A question asked after the first tick, where there is a tick to go back to.
    let asked = null;
    for (let step = 0; step < 40 && asked === null; ++step) {
      await page.click("#step");
      await settled(page);
      asked = await askedOf(page);
      if (asked !== null && /^tick 0 /.test(await tickShown())) {
        await clickButton(page, asked.sort, "Skip");
        await settled(page);
        asked = null;
      }
    }
    assert.notEqual(asked, null, "a question is asked");
    const tick = await tickShown();
    await page.click("#back");
    await settled(page);
    assert.equal(await askedOf(page), null, "no question after Back");
    assert.equal(
      await page.$eval(`#panel-${asked.sort} .ask`, (ask) => ask.hidden),
      true,
      "the question's box is hidden",
    );
    await page.click("#step");
    await settled(page);
    assert.doesNotMatch(
      await page.$eval("#message", (message) => message.textContent),
      /Answer the question first/,
    );
    assert.notEqual(await tickShown(), tick);
    page.checkClean();
    await page.close();
  });

  test("your turn at bubbleSort by clicks, and at mergeSort by keys: one action wrong and tried again, one shown and undone", async () => {
    const page = await withValues();
    await takeTurn(page, "bubble", typed, "click");
    await takeTurn(page, "merge", typed, "keys");
    page.checkClean();
    await page.close();
  });

  test("at 390 px by touch: a prediction answered and a turn taken, each by taps on the bars", async () => {
    const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
    const page = await withValues(phone);
    await takeTurn(page, "bubble", typed, "tap");
    await page.close();
    const predict = await predicting("#input=random&size=12&seed=3&fine=1&speed=9", phone);
    let asked = null;
    for (let step = 0; step < 100 && asked === null; ++step) {
      await predict.click("#step");
      asked = await askedOf(predict);
      if (asked !== null && asked.buttons.includes("Yes")) {
        await clickButton(predict, asked.sort, "Skip", "tap");
        await settled(predict);
        asked = null;
      }
    }
    assert.notEqual(asked, null, "a question answered by a bar");
    assert.match(asked.text, /\bTap\b/, "a touch screen's words");
    assert.doesNotMatch(asked.text, /click/i);
    await pickBar(predict, asked.sort, 0, 12, "tap");
    if (/both/.test(asked.text)) {
      await pickBar(predict, asked.sort, 1, 12, "tap");
    }
    await settled(predict);
    assert.match(await feedbackOf(predict, asked.sort), /^(Right|You said)/);
    predict.checkClean();
    await predict.close();
  });
});
