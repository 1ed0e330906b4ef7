// The race page: its controls, keys and address, the main race, its panels and its timeline, and
// the page's start, which loads the module and builds the page from the module's catalogue.
import { $, download, element, reducedMotion, touchFirst } from "./dom.js";
import {
  addressOf,
  addressProblems,
  askEvery,
  choicesFromAddress,
  defaultChoices,
  eachInTurn,
  largestSeed,
  smallestSize,
  valuesForAddress,
  wholeNumberIn,
} from "./choices.js";
import { Chart } from "./chart.js";
import { format } from "./format.js";
import { Grid } from "./grid.js";
import { makeRaceInput } from "./input.js";
import {
  Turn,
  answerPositions,
  answerText,
  inPointersWords,
  isRight,
  kindOf,
  newScore,
  scoreAnswer,
  scoreSummary,
  kindsThePageLacks,
  largestPredict,
  largestTurn,
  questionsOf as questionsAt,
  randomOf,
} from "./learner.js";
import { sentenceOf, sortedRuns, variablesOf } from "./narrate.js";
import { actionOf } from "./keys.js";
import { bytesOfBase64, hasSimd, loadSorts } from "./module.js";
import { Panel, largestBars } from "./panels.js";
import { Player, speeds } from "./playing.js";
import { Race } from "./race.js";
import { Recording, canRecord, videoNameOf } from "./recording.js";
import { Sound } from "./sound.js";
import { ticksInAll, seekWork } from "./timeline.js";
import { Timing } from "./timing.js";
import { Queue, inSlices } from "./work.js";

// How often the address follows a race that plays, at most.
const addressMilliseconds = 1000;

const largestFine = 100;

class RacePage {
  constructor(sorts, sources) {
    this.sorts = sorts;
    const { catalogue } = sorts;
    this.catalogue = catalogue;
    this.choices = { ...defaultChoices };
    this.yourNumbers = new TextEncoder().encode("7, 1, 4");
    this.yourValues = new TextEncoder().encode("7, 1, 4, 9, 2, 8, 3");
    this.count = 0;
    this.range = { least: 0, greatest: 1 };
    this.race = new Race(
      sorts,
      catalogue.sorts.map((_, sort) => sort),
      {
        restart: (sort) => sorts.restartSort(sort),
        part: (sort, position, fine, budget) => sorts.replayPart(sort, position, fine, budget),
      },
    );
    // Step, Back, Restart and every change of the race, one after another: a long one is taken
    // in parts, a frame each, and what comes meanwhile waits for it.
    this.queue = new Queue((busy) => {
      document.documentElement.dataset.busy = busy ? "yes" : "no";
    });
    this.race.onStep = (sort) => {
      if (this.strips()) {
        this.addRow(sort);
      }
    };
    this.panels = catalogue.sorts.map(
      (sort, index) => new Panel(sort, sources[sort.name], () => this.drawPanel(index)),
    );
    $("panels").append(...this.panels.map((panel) => panel.root));
    this.panels.forEach((panel, sort) =>
      panel.details.addEventListener("toggle", () => this.drawPanel(sort)),
    );
    // The ticks of the whole race, once the race played ahead has counted them, else null; and the
    // tick the timeline asks for.
    this.ticksInAll = null;
    this.counting = 0;
    this.seekTarget = 0;
    this.addressWritten = 0;
    this.recording = new Recording(
      this.panels,
      (sort) => this.race.countsOf(sort),
      () => ({
        input: this.kind().label,
        kind: this.choices.kind,
        size: this.count,
        seed: this.choices.seed,
        mode: this.choices.mode,
        tick: this.race.ticks,
      }),
    );
    // Taking part: watching, predicting or taking a sort's steps by hand; the question asked and
    // the score, where predicting; where a question's step is being shown, till when; the answer
    // the race waits beside until the learner goes on; the turn.
    this.learn = "watch";
    this.asked = null;
    this.score = newScore(catalogue.sorts.length);
    this.summarized = false;
    this.ticksSinceAsked = 0;
    this.showing = null;
    this.waiting = null;
    this.answered = false;
    this.turn = null;
    this.player = new Player({
      takeTick: (slice) => this.takeTick(slice),
      rate: () => this.rate(),
      onFrame: () => {
        if (!reducedMotion().matches || !this.player.playing) {
          this.draw();
        }
        if (!this.player.playing || performance.now() - this.addressWritten > addressMilliseconds) {
          this.writeAddress();
        }
        this.sound.afterTicks(this.player.playing, this.range, (sort) => this.viewOf(sort));
      },
    });
    this.sound = new Sound(this.race);
    this.timing = new Timing(sorts);
    this.chart = new Chart(sorts, this.timing);
    this.timing.onStart = () => this.chart.stop("the times were asked for");
    for (const kind of catalogue.kinds) {
      const option = document.createElement("option");
      option.value = kind.name;
      option.textContent = kind.label;
      $("kind").append(option);
    }
    $("size").max = String(catalogue.capacity);
    for (const every of askEvery) {
      $("ask-every").append(
        element("option", { value: String(every) }, [
          every === 1 ? "before every tick" : `every ${every} ticks`,
        ]),
      );
    }
    $("turn-sort").append(
      ...catalogue.sorts.map((sort) => element("option", { value: sort.key }, [sort.name])),
      element("option", { value: eachInTurn }, ["each in turn"]),
    );
  }

  // A tick of the race as it plays; where predicting, first the question due, which stops the
  // race until it is answered, and after the answer the ticks until its step is shown.
  takeTick(slice) {
    if (!this.race.midTick && this.questionDue() && this.askQuestion()) {
      return false;
    }
    const goesOn = this.race.tick(false, slice);
    if (goesOn === "more") {
      return "more";
    }
    return this.afterTick() && goesOn;
  }

  // After a tick, where predicting: the ticks since the last question, and the end of showing an
  // answer's step, after which the race waits for the learner. Returns whether to play on.
  afterTick() {
    ++this.ticksSinceAsked;
    this.summarizeScore();
    if (this.showing === null) {
      if (this.answered) {
        this.answered = false;
        this.panels.forEach((panel) => {
          panel.mark({});
        });
      }
      return true;
    }
    if (!this.showing.done()) {
      return true;
    }
    this.waitForLearner(this.showing);
    this.showing = null;
    return false;
  }

  // Once an answer's step is shown, the race waits, the learner's answer and the code's beside the
  // bars, until the learner goes on.
  waitForLearner({ sort, text, wasPlaying }) {
    this.waiting = { sort, text, wasPlaying };
    const panel = this.panels[sort];
    panel.setAsk(text, [{ label: "Continue", act: () => this.goOn() }]);
    panel.focusAnswer();
    this.draw();
  }

  // The learner goes on from an answer: the race plays on where it was playing when asked.
  goOn() {
    const waiting = this.stopWaiting();
    if (waiting?.wasPlaying) {
      this.play();
    }
  }

  // Ends the wait after an answer, whose rings go at the next tick; returns what was waited on.
  stopWaiting() {
    const { waiting } = this;
    if (waiting !== null) {
      this.waiting = null;
      this.answered = true;
      this.panels[waiting.sort].setAsk(waiting.text);
    }
    return waiting;
  }

  questionDue() {
    return (
      this.learn === "predict" &&
      this.count <= largestPredict &&
      this.asked === null &&
      this.showing === null &&
      this.waiting === null &&
      this.ticksSinceAsked >= this.choices.ask &&
      !this.race.allFinished()
    );
  }

  // The sort that the learner takes part at: the one chosen, or where predicting asks about each
  // in turn, -1; a turn takes the first sort instead.
  sortAbout() {
    const index = this.catalogue.sorts.findIndex((sort) => sort.key === this.choices.about);
    return index >= 0 || this.learn === "predict" ? index : 0;
  }

  // Asks a question of a next step of the sort asked about, chosen by the seed and the tick, or
  // where asking about each in turn, of the first unfinished sort with a question from the one
  // whose turn the tick gives; returns false where none can be asked now.
  askQuestion() {
    const random = randomOf(this.choices.seed ^ Math.imul(this.race.ticks + 1, 0x9e3779b1));
    const questionsOf = (sort) =>
      this.race.unfinished().includes(sort)
        ? questionsAt(this.sorts, this.catalogue.sorts[sort], this.race.steppers[sort], this.count)
        : [];
    const chosen = this.sortAbout();
    const sorts = this.catalogue.sorts.length;
    const first = Math.floor(this.race.ticks / this.choices.ask) % sorts;
    const inTurn = Array.from({ length: sorts }, (_, offset) => (first + offset) % sorts);
    let questions = [];
    for (const sort of chosen >= 0 ? [chosen] : inTurn) {
      questions = questionsOf(sort).map((question) => ({ ...question, sort }));
      if (questions.length > 0) {
        break;
      }
    }
    if (questions.length === 0) {
      return false;
    }
    const picked = questions[Math.floor(random() * questions.length)];
    const question = { ...picked, text: inPointersWords(picked.text, touchFirst()) };
    this.asked = { ...question, wasPlaying: this.player.playing, picked: [] };
    this.pause();
    const panel = this.panels[question.sort];
    const view = this.viewOf(question.sort);
    panel.mark({ asked: question.asked });
    const about =
      question.asked.length === 2
        ? ` ${view[question.asked[0]]} at ${question.asked[0]} and ${view[question.asked[1]]} at ${question.asked[1]}.`
        : "";
    const skip = { label: "Skip", act: () => this.answer(null) };
    if (kindOf(question).picks === 0) {
      panel.setAsk(`${question.text}${about}`, [
        { label: "Yes", act: () => this.answer(true) },
        { label: "No", act: () => this.answer(false) },
        skip,
      ]);
      panel.focusAnswer();
    } else {
      panel.setAsk(`${question.text}${about}`, [skip]);
      panel.pickBars((at) => this.pickAnswer(at), this.count);
      panel.focusBars();
    }
    panel.showAsked();
    panel.tell("", `${this.score.right} of ${this.score.asked} right`);
    this.draw();
    return true;
  }

  // Drops the question asked, unanswered, or the answer waited on, as going back or elsewhere on
  // the timeline does.
  dropQuestion() {
    for (const dropped of [this.asked, this.waiting]) {
      if (dropped !== null) {
        this.panels[dropped.sort].stopAsking(this.count);
      }
    }
    this.asked = null;
    this.waiting = null;
    this.showing = null;
  }

  pickAnswer(at) {
    const asked = this.asked;
    if (kindOf(asked).picks === 1) {
      this.answer(at);
      return;
    }
    asked.picked.push(at);
    this.panels[asked.sort].mark({ asked: asked.asked, chosen: asked.picked });
    if (asked.picked.length === 2) {
      this.answer(asked.picked);
    } else {
      this.panels[asked.sort].tell("Now the other of the two.");
      this.drawPanel(asked.sort);
    }
  }

  // Takes the learner's answer (null where the question was skipped); where the teacher reveals
  // each answer, the race holds it, and the step, until Reveal.
  answer(given) {
    if (!this.choices.reveal || given === null) {
      this.checkAnswer(given);
      return;
    }
    const asked = this.asked;
    const panel = this.panels[asked.sort];
    panel.pickBars(null, this.count);
    panel.mark({ chosen: answerPositions(asked, given) });
    panel.setAsk(asked.text, [{ label: "Reveal", act: () => this.checkAnswer(given) }]);
    panel.grade(null);
    panel.tell("The answer is in: Reveal shows whether it is the code's.");
    panel.focusAnswer();
    this.drawPanel(asked.sort);
  }

  // Checks the answer (null where the question was skipped) against the module's next step, says
  // so beside the code's answer, and shows the step as the code takes it.
  checkAnswer(given) {
    const asked = this.asked;
    this.asked = null;
    this.ticksSinceAsked = 0;
    const panel = this.panels[asked.sort];
    panel.pickBars(null, this.count);
    const view = this.viewOf(asked.sort);
    const theirs = answerText(asked, asked.answer, view);
    const positions = (answer) => answerPositions(asked, answer);
    if (given === null) {
      panel.mark({ right: positions(asked.answer) });
      panel.tell(`Skipped: the code's answer is ${theirs}, as ${asked.why}.`);
    } else {
      const right = isRight(asked, given);
      scoreAnswer(this.score, asked.sort, right);
      panel.mark(
        right
          ? { chosen: positions(given) }
          : { chosen: positions(given), right: positions(asked.answer) },
      );
      panel.grade(right);
      panel.tell(
        right
          ? `Right: ${theirs}, as ${asked.why}.`
          : `You said ${answerText(asked, given, view)}; the code's answer is ${theirs}, as ${asked.why}.`,
        `${this.score.right} of ${this.score.asked} right`,
      );
    }
    panel.setAsk(asked.text);
    this.showAnswer(asked);
  }

  // Plays the race on until the asked sort has taken the step that answers the question.
  showAnswer(asked) {
    const before = this.race.countsOf(asked.sort);
    const taken = kindOf(asked).shownBy;
    this.showing = {
      sort: asked.sort,
      text: asked.text,
      wasPlaying: asked.wasPlaying,
      done: () => this.race.countsOf(asked.sort)[taken] > before[taken] || this.race.allFinished(),
    };
    this.play();
  }

  // Begins the learner's turn at the chosen sort, on the race's input of at most largestTurn
  // values; returns false, saying why, where the input is larger.
  startTurn() {
    for (const panel of this.panels) {
      panel.stopAsking(this.count);
    }
    if (this.count > largestTurn) {
      this.offer(
        `Your turn takes up to ${largestTurn} values: choose a size up to ${largestTurn}, or type your values.`,
        "Take a turn on 10 values",
        () => this.takePartOn("turn", 10),
      );
      return false;
    }
    const sort = this.sortAbout();
    const described = this.catalogue.sorts[sort];
    this.turn = new Turn(this.sorts, described, sort, this.race.steppers[sort], this.count);
    this.turnPicked = null;
    const panel = this.panels[sort];
    const buttons = [
      { label: "Hint", act: () => this.turnHint() },
      { label: "Show me", act: () => this.turnAct(() => this.turn.showMe()) },
      { label: "Undo", act: () => this.turnUndo() },
    ];
    if (!this.turn.takes) {
      buttons.push({ label: "It is sorted", act: () => this.turnAct(() => this.turn.sorted()) });
    }
    panel.setAsk(
      inPointersWords(
        this.turn.takes
          ? `Your turn at ${described.name}: click the value that goes next into the scratch buffer.`
          : `Your turn at ${described.name}: click the two bars the code swaps next (the same bar twice to swap one with itself), or say it is sorted.`,
        touchFirst(),
      ),
      buttons,
    );
    panel.tell(
      this.turn.finished() ? "There is nothing to do: the sort takes no step on these values." : "",
      "",
    );
    panel.pickBars((at) => this.turnPick(at), this.count);
    this.draw();
    panel.showAsked();
    return true;
  }

  turnPick(at) {
    if (this.turn.finished()) {
      return;
    }
    const sort = this.turn.index;
    if (this.turn.takes) {
      this.turnAct(() => this.turn.takeAt(at));
    } else if (this.turnPicked === null) {
      this.turnPicked = at;
      this.panels[sort].mark({ chosen: [at] });
      this.panels[sort].tell("Now the bar to swap it with.");
      this.drawPanel(sort);
    } else {
      const pair = [this.turnPicked, at];
      this.turnPicked = null;
      this.turnAct(() => this.turn.swap(pair));
    }
  }

  turnAct(action) {
    if (this.turn.finished()) {
      return;
    }
    const { right, said, rings } = action();
    const sort = this.turn.index;
    const panel = this.panels[sort];
    panel.mark(rings);
    panel.grade(right);
    this.race.noteFinishes();
    const { actions, right: rightActions } = this.turn;
    if (this.turn.finished()) {
      const { comparisons, swaps, writes } = this.race.countsOf(sort);
      panel.pickBars(null, this.count);
      panel.tell(
        `${said} Done: ${rightActions} of ${actions} actions right; the sort made ${comparisons} comparisons, ${swaps} swaps and ${writes} writes, as the race counts them.`,
        `${rightActions} of ${actions} right`,
      );
    } else {
      panel.tell(said, `${rightActions} of ${actions} right`);
    }
    this.draw();
  }

  // Takes back the turn's last step, which lets a finished sort go on again.
  turnUndo() {
    const { said, rings } = this.turn.undo();
    const sort = this.turn.index;
    const panel = this.panels[sort];
    this.race.noteFinishes();
    panel.pickBars((at) => this.turnPick(at), this.count);
    panel.mark(rings);
    panel.grade(null);
    panel.tell(said);
    this.draw();
  }

  turnHint() {
    const { said, rings } = this.turn.hint();
    const sort = this.turn.index;
    this.panels[sort].mark(rings);
    this.panels[sort].grade(null);
    this.panels[sort].tell(said);
    this.drawPanel(sort);
  }

  // Watching, predicting or taking a turn, as the learner chooses.
  setLearning(learn) {
    this.pause();
    return this.queue.add(async () => {
      await this.endTick();
      this.say("");
      this.learn = learn;
      this.choices.learn = learn;
      this.asked = null;
      this.showing = null;
      this.waiting = null;
      this.turn = null;
      this.score = newScore(this.catalogue.sorts.length);
      this.summarized = false;
      this.ticksSinceAsked = this.choices.ask;
      for (const panel of this.panels) {
        panel.stopAsking(this.count);
      }
      if (learn === "predict" && this.count > largestPredict) {
        this.offer(`Predicting takes up to ${largestPredict} values.`, "Predict on 20 values", () =>
          this.takePartOn("predict", 20),
        );
      } else if (learn === "turn") {
        this.startAgain();
        this.startTurn();
      } else if (learn === "predict") {
        this.say("Play or step: before a step, the race asks what it will do.");
      }
      this.draw();
    });
  }

  kind() {
    return this.catalogue.kinds.find((kind) => kind.name === this.choices.kind);
  }

  // Says text, with a button beside it that acts.
  offer(text, label, act) {
    this.say(text);
    const button = element("button", { type: "button" }, [label]);
    button.addEventListener("click", act);
    $("message").append(" ", button);
  }

  // Takes part as learn says on a race of size values: of the kind chosen where it has a size,
  // else of random values.
  takePartOn(learn, size) {
    if (!this.kind().sized) {
      this.choices.kind = "random";
    }
    this.choices.size = size;
    this.showChoices();
    this.chooseInput();
    this.setLearning(learn);
  }

  // At the end of a race the learner predicted, the score, once, and a new race to predict.
  summarizeScore() {
    if (this.learn !== "predict" || this.summarized || !this.race.allFinished()) {
      return;
    }
    this.summarized = true;
    const names = this.catalogue.sorts.map((sort) => sort.name);
    this.offer(scoreSummary(this.score, names), "Predict on a new input", () => {
      this.choices.seed = (this.choices.seed + 1) % (largestSeed + 1);
      this.takePartOn("predict", this.count);
    });
  }

  rate() {
    return reducedMotion().matches ? Infinity : speeds[this.choices.speed];
  }

  fineAllowed() {
    return this.count <= largestFine;
  }

  takesFineSteps() {
    return (this.choices.fine || this.learn === "turn") && this.fineAllowed();
  }

  strips() {
    return this.count > largestBars;
  }

  viewOf(sort) {
    return this.sorts.view(this.race.steppers[sort], this.count);
  }

  say(text) {
    $("message").textContent = text;
  }

  addRow(sort) {
    this.panels[sort].addRow(this.race.countsOf(sort).steps, this.viewOf(sort), this.range);
  }

  // A new input from the choices, once what is under way has ended.
  chooseInput() {
    this.pause();
    return this.queue.add(async () => this.startChosenInput());
  }

  // A new input from the choices; where it cannot be read, the race stays as it was.
  startChosenInput() {
    const kind = this.kind();
    const bytes = {
      sample: () => new TextEncoder().encode($("sample-numbers").textContent),
      own: () => this.yourNumbers,
      values: () => this.yourValues,
    }[kind.numbersFile]?.();
    const input = makeRaceInput(this.sorts, kind, this.choices, bytes);
    if (!input.made) {
      this.say(input.message);
      this.draw();
      this.writeAddress();
      return;
    }
    this.count = input.count;
    this.range = { least: input.least, greatest: input.greatest };
    if (input.message !== "") {
      this.say(input.message);
    } else if (
      kind.numbersFile !== "" &&
      kind.numbersFile !== "values" &&
      $("message").textContent === ""
    ) {
      this.say(`Read as bubble-sort reads numbers.txt: ${format(this.count)} slots.`);
    }
    this.timing.forget();
    this.chart.stop("a new input was chosen");
    if (this.grid !== undefined) {
      this.grid.reset(this.choices.size, this.choices.seed);
    }
    this.startAgain();
    if (this.learn === "turn") {
      this.startTurn();
    }
    this.countTicks();
    this.writeAddress();
  }

  restart() {
    this.pause();
    return this.queue.add(async () => {
      this.startAgain();
      if (this.learn === "turn") {
        this.startTurn();
      }
      this.writeAddress();
    });
  }

  startAgain() {
    this.sorts.startRace();
    this.orders = this.race.steppers.map((stepper) => this.sorts.order(stepper));
    this.asked = null;
    this.showing = null;
    this.waiting = null;
    this.summarized = false;
    this.ticksSinceAsked = this.choices.ask;
    for (const panel of this.panels) {
      panel.mark({});
      if (this.learn !== "turn") {
        panel.setAsk(null);
        panel.pickBars(null, 0);
      }
    }
    this.race.mode = this.choices.mode;
    this.race.fine = this.takesFineSteps();
    this.race.restart(this.count);
    for (const panel of this.panels) {
      panel.clearRows();
    }
    this.draw();
  }

  play() {
    return this.queue.add(async () => {
      this.stopWaiting();
      if (this.player.playing || (this.race.allFinished() && !this.race.midTick)) {
        return;
      }
      if (this.learn === "turn" || this.asked !== null) {
        return;
      }
      this.race.fine = this.takesFineSteps();
      this.player.play();
      this.draw();
    });
  }

  pause() {
    this.player.pause();
    this.sound.silence();
  }

  // A tick to its end, the one under way or a new one, in parts of a frame each.
  finishTick(untilMoved) {
    return inSlices(this.race.wholeTickWork(untilMoved), () => this.draw());
  }

  // The tick under way, if one is, to its end.
  async endTick() {
    if (this.race.midTick) {
      await this.finishTick(false);
    }
  }

  stepOnce() {
    this.pause();
    return this.queue.add(async () => {
      if (this.learn === "turn") {
        return;
      }
      if (this.asked !== null) {
        this.say("Answer the question first, or skip it.");
        return;
      }
      this.stopWaiting();
      if (!this.race.midTick && this.questionDue() && this.askQuestion()) {
        return;
      }
      this.race.fine = this.takesFineSteps();
      await this.finishTick(true);
      this.afterTick();
      this.draw();
      this.writeAddress();
      this.sound.afterTicks(true, this.range, (sort) => this.viewOf(sort));
    });
  }

  // Counts the ticks of the whole race by a race played ahead, for the timeline, a part a frame;
  // a new input, mode or step size counts them again.
  countTicks() {
    const counting = ++this.counting;
    this.ticksInAll = null;
    ticksInAll(
      this.sorts,
      { mode: this.choices.mode, fine: this.takesFineSteps(), count: this.count },
      () => counting === this.counting,
    ).then((ticks) => {
      if (ticks !== null) {
        this.ticksInAll = ticks;
        this.draw();
      }
    });
  }

  // Takes the race to tick target, from where it stands or from its start, as the timeline and a
  // link to a moment ask; a later target replaces one not reached yet.
  seek(target) {
    this.pause();
    this.seekTarget = target;
    if (this.seeking) {
      return this.seeking;
    }
    this.seeking = this.queue.add(async () => {
      this.dropQuestion();
      this.race.fine = this.takesFineSteps();
      await inSlices(
        seekWork(
          this.race,
          () => this.seekTarget,
          () => this.startAgain(),
        ),
        () => this.draw(),
      );
      this.seeking = null;
      this.draw();
      this.writeAddress();
    });
    return this.seeking;
  }

  back() {
    this.pause();
    return this.queue.add(async () => {
      if (this.learn === "turn") {
        return;
      }
      this.dropQuestion();
      await this.endTick();
      const positions = await inSlices(this.race.backWork());
      if (positions !== null) {
        positions.forEach(({ steps }, sort) => {
          this.panels[sort].dropRowsAfter(steps);
          if (this.panels[sort].rowless && this.strips()) {
            this.addRow(sort);
          }
        });
      }
      this.draw();
      this.writeAddress();
    });
  }

  drawPanel(sort) {
    const race = this.race;
    const stepper = race.steppers[sort];
    const finish = race.finishes[sort];
    const described = this.catalogue.sorts[sort];
    const counts = race.countsOf(sort);
    const state = race.stateOf(sort);
    const view = this.viewOf(sort);
    const order = this.orders[sort];
    // The last whole step's range, where the last step was whole.
    const stepRange = counts.steps > 0 && state.comparedFirst < 0 ? order[counts.steps - 1] : null;
    const told = {
      state,
      counts,
      view,
      range: stepRange,
      lastStep: {
        comparisons: counts.lastComparisons,
        swaps: counts.lastSwaps,
        writes: counts.lastWrites,
      },
      variables: this.sorts.variables(stepper, sort),
    };
    this.panels[sort].draw({
      view,
      state,
      placed: this.sorts.placed(stepper, this.count),
      counts,
      finish,
      place: finish === null ? "" : race.placeOf(sort),
      count: this.count,
      range: this.range,
      fine: this.takesFineSteps(),
      strips: this.strips(),
      playing: this.player.playing,
      sentence: sentenceOf(described, told),
      variables: variablesOf(described, told),
      invariantHolds: this.sorts.invariantHolds(stepper),
      runs: described.marksSortedRuns ? sortedRuns(order, counts.steps) : [],
    });
  }

  draw() {
    for (const panel of this.panels) {
      panel.size(this.count, this.strips());
    }
    if (this.strips()) {
      this.panels.forEach((panel, sort) => {
        if (panel.rowless) {
          this.addRow(sort);
        }
      });
    }
    this.panels.forEach((_, sort) => this.drawPanel(sort));
    const finished = this.race.allFinished();
    const playing = this.player.playing;
    $("play").textContent = playing ? "Pause" : reducedMotion().matches ? "Run to the end" : "Play";
    $("play").setAttribute("aria-pressed", String(playing));
    const turn = this.learn === "turn";
    $("play").disabled = (finished && !playing) || turn;
    $("step").disabled = (finished && !this.race.midTick) || turn;
    $("back").disabled = this.race.ticks === 0 || turn;
    $("timeline").disabled = turn;
    $("ask-every").disabled = this.learn !== "predict";
    $("reveal").disabled = this.learn !== "predict";
    $("turn-sort").disabled = this.learn === "watch";
    $("turn-sort").querySelector(`option[value="${eachInTurn}"]`).disabled = turn;
    $("timeline-step").disabled = $("step").disabled;
    $("timeline-back").disabled = $("back").disabled;
    for (const name of ["play", "step", "back"]) {
      $(`bar-${name}`).disabled = $(name).disabled;
    }
    $("bar-play").textContent = playing ? "Pause" : "Play";
    $("bar-play").setAttribute("aria-pressed", String(playing));
    const ticks = this.race.ticks;
    const known = this.ticksInAll !== null;
    $("timeline").max = String(known ? this.ticksInAll : ticks);
    $("timeline").value = String(ticks);
    $("tick-shown").textContent = known
      ? `tick ${format(ticks)} of ${format(this.ticksInAll)}`
      : `tick ${format(ticks)}, counting the ticks in all…`;
    $("bar-tick").textContent = known
      ? `tick ${format(ticks)} of ${format(this.ticksInAll)}`
      : `tick ${format(ticks)}`;
    $("fine").disabled = !this.fineAllowed();
    const kind = this.kind();
    $("size").disabled = !kind.sized;
    $("seed").disabled = !kind.seeded;
    $("file-box").hidden = kind.numbersFile !== "own";
    $("values-box").hidden = kind.numbersFile !== "values";
    const rate = speeds[this.choices.speed];
    $("speed-shown").textContent =
      rate === Infinity ? "as fast as it goes" : `${rate} tick${rate === 1 ? "" : "s"} a second`;
  }

  readAddress() {
    this.hashRead = window.location.hash;
    this.choices = choicesFromAddress(
      this.hashRead,
      this.catalogue.kinds,
      this.catalogue.capacity,
      this.choices,
      this.catalogue.sorts.map((sort) => sort.key),
    );
    if (this.choices.values !== null) {
      $("values-text").value = this.choices.values.replaceAll(",", ", ");
      this.yourValues = new TextEncoder().encode(this.choices.values);
    }
  }

  // The address of the race as it stands: its choices, the tick it stands at and, for typed
  // values, the values where they are few.
  address() {
    const values =
      this.kind().numbersFile === "values" ? valuesForAddress([...this.sorts.input()]) : null;
    return addressOf({ ...this.choices, tick: this.race.ticks, values });
  }

  // A link to another moment opened in this page, which changes only the address's fragment.
  openAddress() {
    if (window.location.hash === this.address()) {
      return;
    }
    this.readAddress();
    this.showChoices();
    this.chooseInput();
    this.seek(this.choices.tick);
    this.takePartAsChosen();
  }

  writeAddress() {
    this.addressWritten = performance.now();
    $("link").value = `${window.location.href.replace(/#.*$/, "")}${this.address()}`;
    try {
      window.history.replaceState(null, "", this.address());
    } catch {
      // Some browsers keep pages opened from files from changing their address; the race goes on.
    }
  }

  // Copies the link to the race as it stands; where the browser does not let the page write to
  // the clipboard, the link is selected, to be copied by hand.
  async copyLink() {
    this.writeAddress();
    const many =
      this.kind().numbersFile === "values" && valuesForAddress([...this.sorts.input()]) === null;
    const note = many
      ? " Your values are too many for a link: it opens the race on the values typed by default."
      : "";
    // A browser may hold the clipboard's promise until the person allows it, or for ever.
    const refused = new Promise((_, reject) => setTimeout(reject, 1000));
    try {
      await Promise.race([navigator.clipboard.writeText($("link").value), refused]);
      this.say(`Copied the link to tick ${format(this.race.ticks)}.${note}`);
    } catch {
      $("link").select();
      this.say(
        `The link to tick ${format(this.race.ticks)} is selected: copy it with your keys.${note}`,
      );
    }
  }

  async toggleRecording() {
    if (!this.recording.recording) {
      this.recordingName = videoNameOf(this.recording.race());
      this.recording.start();
      $("record").textContent = "Stop recording";
      $("record").setAttribute("aria-pressed", "true");
      $("record-status").textContent =
        "Recording: the race plays; pause, step or go back as you like, and stop when done.";
      // The race plays from the start of the recording, and the key that started it, now on Play,
      // pauses the race instead of stopping the recording.
      $("play").focus();
      this.play();
      return;
    }
    const { video, seconds } = await this.recording.stop();
    $("record").textContent = "Record a video";
    $("record").setAttribute("aria-pressed", "false");
    const name = download(video, this.recordingName);
    $("record-status").textContent = `Saved ${seconds.toFixed(1)} s of the race as ${name}.`;
  }

  showChoices() {
    const { kind, size, seed, mode, fine, speed, learn, ask, about } = this.choices;
    $("kind").value = kind;
    $("size").value = size;
    $("seed").value = seed;
    document.querySelector(`input[name="mode"][value="${mode}"]`).checked = true;
    $("fine").checked = fine;
    $("speed").value = speed;
    document.querySelector(`input[name="learn"][value="${learn}"]`).checked = true;
    $("ask-every").value = String(ask);
    $("turn-sort").value = about;
    $("reveal").checked = this.choices.reveal;
    this.showPresenting();
  }

  // The presentation view, for a projector: the controls but Play's folded away, larger text and
  // bars, the chart the screen's width.
  showPresenting() {
    const { present } = this.choices;
    document.documentElement.toggleAttribute("data-present", present);
    $("present").textContent = present ? "Stop presenting" : "Present";
    $("present").setAttribute("aria-pressed", String(present));
  }

  // Takes part as the address says, where that is not as the page does now; then says which of
  // the address's fields could not be used, if any.
  takePartAsChosen() {
    if (this.choices.learn !== this.learn) {
      this.setLearning(this.choices.learn);
    }
    const problems = addressProblems(this.hashRead, this.choices);
    if (problems !== "") {
      this.queue.add(async () => this.say(problems));
    }
  }

  // A whole number typed into the size or the seed, kept within its bounds.
  numberIn(field, what, least, greatest) {
    const { value, message } = wholeNumberIn(
      field.value,
      what,
      least,
      greatest,
      this.choices[field.id],
    );
    this.say(message);
    field.value = value;
    return value;
  }

  wire() {
    $("kind").addEventListener("change", () => {
      this.say("");
      this.choices.kind = $("kind").value;
      this.chooseInput();
    });
    $("size").addEventListener("change", () => {
      this.choices.size = this.numberIn(
        $("size"),
        "The size",
        smallestSize,
        this.catalogue.capacity,
      );
      this.chooseInput();
    });
    $("seed").addEventListener("change", () => {
      this.choices.seed = this.numberIn($("seed"), "The seed", 0, largestSeed);
      this.chooseInput();
    });
    for (const radio of document.querySelectorAll('input[name="mode"]')) {
      radio.addEventListener("change", () => {
        this.choices.mode = radio.value;
        this.pause();
        this.queue.add(async () => {
          await this.endTick();
          this.race.setMode(radio.value);
          this.countTicks();
          this.writeAddress();
          this.draw();
        });
      });
    }
    $("fine").addEventListener("change", () => {
      this.choices.fine = $("fine").checked;
      this.race.fine = this.takesFineSteps();
      this.countTicks();
      this.writeAddress();
      this.draw();
    });
    $("timeline").addEventListener("input", () => this.seek(Number($("timeline").value)));
    // End takes the race to its end even before the ticks in all are counted, while the slider
    // still ends at the tick shown.
    $("timeline").addEventListener("keydown", (event) => {
      if (event.key === "End" && this.ticksInAll === null) {
        event.preventDefault();
        this.seek(Infinity);
      }
    });
    for (const radio of document.querySelectorAll('input[name="learn"]')) {
      radio.addEventListener("change", () => this.setLearning(radio.value));
    }
    $("present").addEventListener("click", () => {
      this.choices.present = !this.choices.present;
      this.showPresenting();
      this.writeAddress();
      this.draw();
      this.chart.redraw();
    });
    $("reveal").addEventListener("change", () => {
      this.choices.reveal = $("reveal").checked;
      this.writeAddress();
    });
    $("ask-every").addEventListener("change", () => {
      this.choices.ask = Number($("ask-every").value);
      this.writeAddress();
    });
    // A turn starts again at the sort chosen; predicting asks about it from the next question.
    $("turn-sort").addEventListener("change", () => {
      this.choices.about = $("turn-sort").value;
      if (this.learn === "turn") {
        this.setLearning("turn");
      } else {
        this.writeAddress();
      }
    });
    $("timeline-step").addEventListener("click", () => this.stepOnce());
    $("timeline-back").addEventListener("click", () => this.back());
    $("copy-link").addEventListener("click", () => this.copyLink());
    $("record").hidden = !canRecord();
    $("record").addEventListener("click", () => this.toggleRecording());
    $("speed").addEventListener("input", () => {
      this.choices.speed = Number($("speed").value);
      this.writeAddress();
      this.draw();
    });
    $("play").addEventListener("click", () => {
      if (this.player.playing) {
        this.pause();
        this.draw();
        this.writeAddress();
      } else {
        this.play();
      }
    });
    $("step").addEventListener("click", () => this.stepOnce());
    $("back").addEventListener("click", () => this.back());
    $("restart").addEventListener("click", () => this.restart());
    // The bar that sticks beside the panels on a narrow screen does what the controls above do.
    for (const name of ["play", "step", "back"]) {
      $(`bar-${name}`).addEventListener("click", () => $(name).click());
    }
    $("time-them").addEventListener("click", () => this.timing.time(this.count));
    $("make-chart").addEventListener("click", () =>
      this.chart.make(this.catalogue.kinds.indexOf(this.kind()), this.choices.seed),
    );
    $("chart-what").addEventListener("change", () => {
      this.chart.what = $("chart-what").value;
      this.chart.draw();
    });
    $("chart-scale").addEventListener("change", () => {
      this.chart.scale = $("chart-scale").value;
      this.chart.redraw();
    });
    $("save-chart").addEventListener("click", () => this.chart.save());
    $("use-numbers").addEventListener("click", () => {
      this.yourNumbers = new TextEncoder().encode($("numbers-text").value);
      this.say("");
      this.chooseInput();
    });
    $("use-values").addEventListener("click", () => {
      this.yourValues = new TextEncoder().encode($("values-text").value);
      this.say("");
      this.chooseInput();
    });
    $("numbers-file").addEventListener("change", () => {
      const [file] = $("numbers-file").files;
      if (file === undefined) {
        return;
      }
      file.arrayBuffer().then(
        (buffer) => {
          this.yourNumbers = new Uint8Array(buffer);
          this.say("");
          this.chooseInput();
        },
        () => this.say("Can't open file."),
      );
    });
    document.addEventListener("keydown", (event) => this.key(event));
    window.addEventListener("hashchange", () => this.openAddress());
    reducedMotion().addEventListener("change", () => this.draw());
    window.addEventListener("resize", () => {
      this.draw();
      this.chart.redraw();
    });
    this.sound.wire();
  }

  key(event) {
    const action = actionOf(event, this.waiting !== null);
    if (action === undefined) {
      return;
    }
    event.preventDefault();
    if (action === "continue") {
      this.goOn();
    } else if (action === "play") {
      $("play").click();
    } else if (action === "step") {
      this.stepOnce();
    } else if (action === "back") {
      this.back();
    } else {
      this.restart();
    }
  }
}

async function start() {
  const simd = hasSimd();
  $("module-form").textContent = simd
    ? "The module runs with WebAssembly SIMD: the steps take their 128-bit vector forms."
    : "This browser has no WebAssembly SIMD: the module runs the steps' portable forms.";
  document.documentElement.dataset.module = simd ? "simd" : "portable";
  let sorts;
  try {
    sorts = await loadSorts(
      bytesOfBase64($(simd ? "race-module-simd" : "race-module").textContent),
    );
  } catch (error) {
    $("message").textContent =
      `This browser cannot run the sorts' WebAssembly module: ${error.message}`;
    return;
  }
  // A module whose catalogue asks what this page cannot is not the page's own.
  const lacking = kindsThePageLacks(sorts.catalogue);
  if (lacking.length > 0) {
    throw new Error(`The page cannot ask questions of the kinds ${lacking.join(", ")}`);
  }
  const page = new RacePage(sorts, JSON.parse($("sources").textContent));
  page.readAddress();
  page.showChoices();
  page.wire();
  page.chooseInput();
  page.seek(page.choices.tick);
  page.takePartAsChosen();
  page.grid = new Grid(sorts, () => page.rate());
  page.grid.reset(page.choices.size, page.choices.seed);
  document.documentElement.dataset.race = "ready";
}

start();
