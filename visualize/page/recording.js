// A recording of the race to put in slides: 16:9 frames of 1280 by 720, each with a line that
// says which race it is (the input, the mode and the tick) over the panels' canvases side by side,
// each with its sort's name, counts, last step and finish, the words wrapped, never cut; drawn
// into a canvas of the recording's own, which the browser records as a WebM video.
import { format } from "./format.js";

const frameWidth = 1280;
const frameHeight = 720;
const margin = 16;
const titleHeight = 44;
const barsHeight = 400;
const lineHeight = 20;

export const canRecord = () =>
  typeof MediaRecorder !== "undefined" &&
  typeof HTMLCanvasElement.prototype.captureStream === "function";

// The first kind of WebM that the browser records.
const videoType = () =>
  ["video/webm;codecs=vp9", "video/webm;codecs=vp8", "video/webm"].find((type) =>
    MediaRecorder.isTypeSupported(type),
  );

// The lines under a panel in the recording: its counts, what it said of its last step, and its
// finish.
export function captionOf(sort, { steps, comparisons, writes }, said, finish) {
  return [
    `${format(steps)} ${steps === 1 ? sort.step : sort.steps}, ${format(comparisons)} comparisons, ${format(writes)} writes`,
    said,
    finish,
  ];
}

// The line over the panels: the race's input, its mode and its tick.
export const titleOf = ({ input, size, seed, mode, tick }) =>
  `${input}, ${format(size)} values, seed ${seed}; race by ${mode}; tick ${format(tick)}`;

// The video's file name, after the race it begins at.
export const videoNameOf = ({ kind, seed, mode, tick }) =>
  `race-${kind}-seed-${seed}-by-${mode}-tick-${tick}.webm`;

// The words of text in lines no wider than width, as measure gives a line's width; a word wider
// than width stands on a line of its own.
export function wrapLines(text, width, measure) {
  const lines = [];
  let line = "";
  for (const word of text.split(/\s+/).filter((each) => each !== "")) {
    const longer = line === "" ? word : `${line} ${word}`;
    if (line !== "" && measure(longer) > width) {
      lines.push(line);
      line = word;
    } else {
      line = longer;
    }
  }
  return line === "" ? lines : [...lines, line];
}

export class Recording {
  // panels: the race's panels, each with its canvas and sort; countsOf(index) the sort's counts;
  // race() what titleOf and videoNameOf say of the race as it stands.
  constructor(panels, countsOf, race) {
    this.panels = panels;
    this.countsOf = countsOf;
    this.race = race;
    this.canvas = document.createElement("canvas");
    this.canvas.width = frameWidth;
    this.canvas.height = frameHeight;
    this.recorder = null;
  }

  get recording() {
    return this.recorder !== null;
  }

  // Draws the frame the recording takes next.
  drawFrame() {
    const context = this.canvas.getContext("2d");
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, frameWidth, frameHeight);
    context.fillStyle = "#1b1b1f";
    context.font = "bold 20px sans-serif";
    context.fillText(titleOf(this.race()), margin, 30);
    const panelWidth = frameWidth / this.panels.length;
    this.panels.forEach((panel, index) => {
      const left = index * panelWidth + margin / 2;
      const width = panelWidth - margin;
      context.fillStyle = panel.sort.colour;
      context.fillRect(left, titleHeight, 6, 20);
      context.fillStyle = "#1b1b1f";
      context.font = "bold 18px sans-serif";
      context.fillText(panel.sort.name, left + 12, titleHeight + 17);
      // The panel's picture keeps its own shape, so that its values' digits are not stretched.
      const shown = Math.min(barsHeight, (width * panel.canvas.height) / panel.canvas.width);
      context.drawImage(panel.canvas, left, titleHeight + 28, width, shown);
      context.font = "15px sans-serif";
      const caption = captionOf(
        panel.sort,
        this.countsOf(index),
        panel.said.textContent,
        panel.finish.textContent,
      ).flatMap((line) => wrapLines(line, width, (text) => context.measureText(text).width));
      caption.forEach((line, row) =>
        context.fillText(line, left, titleHeight + 48 + shown + lineHeight * row),
      );
    });
  }

  start() {
    this.drawFrame();
    this.chunks = [];
    this.started = performance.now();
    this.type = videoType();
    this.recorder = new MediaRecorder(this.canvas.captureStream(30), { mimeType: this.type });
    this.recorder.ondataavailable = (event) => this.chunks.push(event.data);
    this.recorder.start();
    const frame = () => {
      if (this.recording) {
        this.drawFrame();
        window.requestAnimationFrame(frame);
      }
    };
    window.requestAnimationFrame(frame);
  }

  // Ends the recording: resolves to the video and how many seconds it lasts.
  stop() {
    const recorder = this.recorder;
    this.recorder = null;
    return new Promise((resolve) => {
      recorder.onstop = () =>
        resolve({
          video: new Blob(this.chunks, { type: this.type }),
          seconds: (performance.now() - this.started) / 1000,
        });
      recorder.stop();
    });
  }
}
