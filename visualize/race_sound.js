// Sound, by choice: a short tone for each sort that moved, pitched by the value it compared or
// placed, through Web Audio, which the page opens only once a person turns the sound on.

const sound = {
  context: null,
  master: null,
  voices: new Set(),
  lastComparisons: [],
  lastTone: -Infinity,
  tones: 0,
  // Tones closer together than this run into one another: a faster race sounds once a frame.
  shortestGap: 1 / 30,
  lowest: 220, // Hz, for the smallest value; the largest sounds two octaves higher
  pans: [-0.6, 0, 0.6], // bubbleSort left, mergeSort in the middle, quickSort right
};

function soundVolume() {
  return (Number($("volume").value) / 100) * 0.3;
}

// Opens the audio on the person's own turning on of the sound, which browsers require.
function turnSoundOn() {
  if (sound.context === null) {
    sound.context = new AudioContext();
    sound.master = sound.context.createGain();
    sound.master.connect(sound.context.destination);
  }
  sound.master.gain.value = soundVolume();
  sound.lastComparisons = sorts.map((_, sort) => countsOf(sort).comparisons);
  sound.context.resume();
}

function tone(shade, sort) {
  const { context } = sound;
  const now = context.currentTime;
  const oscillator = context.createOscillator();
  oscillator.type = "triangle";
  oscillator.frequency.value = sound.lowest * 2 ** ((2 * shade) / 255);
  const envelope = context.createGain();
  envelope.gain.setValueAtTime(0, now);
  envelope.gain.linearRampToValueAtTime(1, now + 0.005);
  envelope.gain.exponentialRampToValueAtTime(0.001, now + 0.08);
  const pan = context.createStereoPanner();
  pan.pan.value = sound.pans[sort];
  oscillator.connect(envelope).connect(pan).connect(sound.master);
  oscillator.start(now);
  oscillator.stop(now + 0.09);
  sound.voices.add(oscillator);
  oscillator.addEventListener("ended", () => sound.voices.delete(oscillator));
  ++sound.tones;
  document.documentElement.dataset.tones = String(sound.tones);
}

sound.afterTicks = (moving) => {
  if (!$("sound").checked || sound.context === null || !moving) {
    return;
  }
  if (sound.context.currentTime - sound.lastTone < sound.shortestGap) {
    return;
  }
  sound.lastTone = sound.context.currentTime;
  sorts.forEach((_, sort) => {
    const { comparisons } = countsOf(sort);
    if (comparisons === sound.lastComparisons[sort]) {
      return;
    }
    sound.lastComparisons[sort] = comparisons;
    const state = stateOf(sort);
    const at = state.comparedSecond >= 0 ? state.comparedSecond : state.touchedLow;
    if (at >= 0) {
      tone(shadeOf(viewOf(sort)[at]), sort);
    }
  });
};

sound.silence = () => {
  for (const voice of sound.voices) {
    voice.stop();
  }
  sound.voices.clear();
};

function wireSound() {
  $("sound").addEventListener("change", () => {
    if ($("sound").checked) {
      turnSoundOn();
    } else {
      sound.silence();
    }
    $("volume").disabled = !$("sound").checked;
    document.documentElement.dataset.sound = $("sound").checked ? "on" : "off";
  });
  $("volume").addEventListener("input", () => {
    if (sound.master !== null) {
      sound.master.gain.value = soundVolume();
    }
  });
  document.documentElement.dataset.sound = "off";
}
