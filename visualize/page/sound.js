// Sound, by choice: a short tone for each sort that moved, pitched by the value it compared or
// placed, each sort's voice from its own place between left and right, through Web Audio, which the
// page opens only once a person turns the sound on.
import { $ } from "./dom.js";
import { shadeOf } from "./palette.js";

export const lowestPitch = 220; // Hz, for the smallest value; the largest sounds two octaves higher
// Tones closer together than this run into one another: a faster race sounds once a frame.
const shortestGap = 1 / 30;

// The pitch of a shade of 0 to 255.
export const pitchOf = (shade) => lowestPitch * 2 ** ((2 * shade) / 255);

// Where each of count voices sounds, from -0.6 (left) to 0.6 (right), the first on the left.
export const pansOf = (count) =>
  Array.from({ length: count }, (_, voice) =>
    count === 1 ? 0 : -0.6 + (1.2 * voice) / (count - 1),
  );

export class Sound {
  constructor(race) {
    this.race = race;
    this.context = null;
    this.master = null;
    this.voices = new Set();
    this.lastComparisons = [];
    this.lastTone = -Infinity;
    this.tones = 0;
    this.pans = pansOf(race.steppers.length);
  }

  volume() {
    return (Number($("volume").value) / 100) * 0.3;
  }

  // Opens the audio on the person's own turning on of the sound, which browsers require.
  turnOn() {
    if (this.context === null) {
      this.context = new AudioContext();
      this.master = this.context.createGain();
      this.master.connect(this.context.destination);
    }
    this.master.gain.value = this.volume();
    this.lastComparisons = this.race.indices.map((sort) => this.race.countsOf(sort).comparisons);
    this.context.resume();
  }

  tone(shade, sort) {
    const { context } = this;
    const now = context.currentTime;
    const oscillator = context.createOscillator();
    oscillator.type = "triangle";
    oscillator.frequency.value = pitchOf(shade);
    const envelope = context.createGain();
    envelope.gain.setValueAtTime(0, now);
    envelope.gain.linearRampToValueAtTime(1, now + 0.005);
    envelope.gain.exponentialRampToValueAtTime(0.001, now + 0.08);
    const pan = context.createStereoPanner();
    pan.pan.value = this.pans[sort];
    oscillator.connect(envelope).connect(pan).connect(this.master);
    oscillator.start(now);
    oscillator.stop(now + 0.09);
    this.voices.add(oscillator);
    oscillator.addEventListener("ended", () => this.voices.delete(oscillator));
    ++this.tones;
    document.documentElement.dataset.tones = String(this.tones);
  }

  // After the ticks of a frame: a tone for each sort that compared since the last, where the race
  // moves, the sound is on and the last tone has had its time.
  afterTicks(moving, range, viewOf) {
    if (!$("sound").checked || this.context === null || !moving) {
      return;
    }
    if (this.context.currentTime - this.lastTone < shortestGap) {
      return;
    }
    this.lastTone = this.context.currentTime;
    for (const sort of this.race.indices) {
      const { comparisons } = this.race.countsOf(sort);
      if (comparisons === this.lastComparisons[sort]) {
        continue;
      }
      this.lastComparisons[sort] = comparisons;
      const state = this.race.stateOf(sort);
      const at = state.comparedSecond >= 0 ? state.comparedSecond : state.touchedLow;
      if (at >= 0) {
        this.tone(shadeOf(viewOf(sort)[at], range.least, range.greatest), sort);
      }
    }
  }

  silence() {
    for (const voice of this.voices) {
      voice.stop();
    }
    this.voices.clear();
  }

  wire() {
    $("sound").addEventListener("change", () => {
      if ($("sound").checked) {
        this.turnOn();
      } else {
        this.silence();
      }
      $("volume").disabled = !$("sound").checked;
      document.documentElement.dataset.sound = $("sound").checked ? "on" : "off";
    });
    $("volume").addEventListener("input", () => {
      if (this.master !== null) {
        this.master.gain.value = this.volume();
      }
    });
    document.documentElement.dataset.sound = "off";
  }
}
