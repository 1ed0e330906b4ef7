// A recording of the race to put in slides: each frame, the panels' canvases side by side, with
// each sort's name, counts and last step, drawn into a canvas of the recording's own, which the
// browser records as a WebM video.
import { format } from "./format.js";

const panelWidth = 400;
const panelHeight = 220;
const textHeight = 58;

export const canRecord = () =>
  typeof MediaRecorder !== "undefined" &&
  typeof HTMLCanvasElement.prototype.captureStream === "function";

// The first kind of WebM that the browser records.
const videoType = () =>
  ["video/webm;codecs=vp9", "video/webm;codecs=vp8", "video/webm"].find((type) =>
    MediaRecorder.isTypeSupported(type),
  );

// The longest line of a panel's caption, in characters: what fits a panel's width.
const captionCharacters = 60;

// The lines under a panel in the recording: its counts, what it said of its last step, and its
// finish.
export function captionOf(sort, { steps, comparisons, writes }, said, finish) {
  return [
    `${format(steps)} ${steps === 1 ? sort.step : sort.steps}, ${format(comparisons)} comparisons, ${format(writes)} writes`,
    said.slice(0, captionCharacters),
    finish.slice(0, captionCharacters),
  ];
}

export class Recording {
  // panels: the race's panels, each with its canvas and sort; countsOf(index) the sort's counts.
  constructor(panels, countsOf) {
    this.panels = panels;
    this.countsOf = countsOf;
    this.canvas = document.createElement("canvas");
    this.canvas.width = panelWidth * panels.length;
    this.canvas.height = panelHeight + textHeight;
    this.recorder = null;
  }

  get recording() {
    return this.recorder !== null;
  }

  // Draws the frame the recording takes next.
  drawFrame() {
    const context = this.canvas.getContext("2d");
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, this.canvas.width, this.canvas.height);
    this.panels.forEach((panel, index) => {
      const left = index * panelWidth;
      context.fillStyle = panel.sort.colour;
      context.fillRect(left + 8, 8, 6, 18);
      context.fillStyle = "#1b1b1f";
      context.font = "bold 16px sans-serif";
      context.fillText(panel.sort.name, left + 20, 23);
      context.drawImage(panel.canvas, left + 8, 32, panelWidth - 16, panelHeight - 40);
      context.font = "13px sans-serif";
      const caption = captionOf(
        panel.sort,
        this.countsOf(index),
        panel.said.textContent,
        panel.finish.textContent,
      );
      caption.forEach((line, row) => context.fillText(line, left + 8, panelHeight + 10 + 20 * row));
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
