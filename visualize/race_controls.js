// The controls, the keys and the address, which holds the choices; and the page's start.

function say(text) {
  controls.message.textContent = text;
}

// The choices live in the address, so that a race can be linked and shown again.
function readAddress() {
  const choices = new URLSearchParams(window.location.hash.slice(1));
  const whole = (name, least, greatest, otherwise) => {
    const value = Number(choices.get(name));
    return choices.has(name) && Number.isInteger(value) && value >= least && value <= greatest ? value : otherwise;
  };
  race.kind = kinds.includes(choices.get("input")) ? choices.get("input") : race.kind;
  race.size = whole("size", smallestSize, largestSize, race.size);
  race.seed = whole("seed", 0, 4294967295, race.seed);
  race.mode = ["comparisons", "writes"].includes(choices.get("mode")) ? choices.get("mode") : "steps";
  race.fine = choices.get("fine") === "1";
  race.speed = whole("speed", 0, speeds.length - 1, race.speed);
}

function writeAddress() {
  const choices = new URLSearchParams({ input: race.kind, size: race.size, seed: race.seed, mode: race.mode, fine: race.fine ? 1 : 0, speed: race.speed });
  try {
    window.history.replaceState(null, "", `#${choices}`);
  } catch {
    // Some browsers keep pages opened from files from changing their address; the race goes on.
  }
}

function showChoices() {
  controls.kind.value = race.kind;
  controls.size.value = race.size;
  controls.seed.value = race.seed;
  document.querySelector(`input[name="mode"][value="${race.mode}"]`).checked = true;
  controls.fine.checked = race.fine;
  controls.speed.value = race.speed;
}

// A new input from the choices; where it cannot be read, the race stays as it was.
function startChosenInput() {
  writeAddress();
  if (makeInput()) {
    if ((race.kind === "your-file" || race.kind === "sample-file") && controls.message.textContent === "") {
      say(`Read as bubble-sort reads numbers.txt: ${format(race.count)} slots.`);
    }
    forgetTiming();
    if (grid.cells.length > 0) {
      resetGrid();
    }
    restart();
  } else {
    draw();
  }
}

function wholeNumberIn(field, least, greatest, fallback) {
  const value = Math.round(Number(field.value));
  if (!Number.isFinite(value) || field.value.trim() === "") {
    say(`${field.id === "size" ? "The size" : "The seed"} must be a whole number from ${least} to ${greatest}.`);
    return fallback;
  }
  const clamped = Math.min(greatest, Math.max(least, value));
  if (clamped !== Number(field.value)) {
    say(`${field.id === "size" ? "The size" : "The seed"} must lie from ${least} to ${greatest}: ${clamped} is used.`);
  }
  return clamped;
}

function wireControls() {
  controls.kind.addEventListener("change", () => {
    say("");
    race.kind = controls.kind.value;
    startChosenInput();
  });
  controls.size.addEventListener("change", () => {
    say("");
    race.size = wholeNumberIn(controls.size, smallestSize, largestSize, race.size);
    controls.size.value = race.size;
    startChosenInput();
  });
  controls.seed.addEventListener("change", () => {
    say("");
    race.seed = wholeNumberIn(controls.seed, 0, 4294967295, race.seed);
    controls.seed.value = race.seed;
    startChosenInput();
  });
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.addEventListener("change", () => {
      race.mode = radio.value;
      setClockToSlowest();
      writeAddress();
      draw();
    });
  }
  controls.fine.addEventListener("change", () => {
    race.fine = controls.fine.checked;
    writeAddress();
    draw();
  });
  controls.speed.addEventListener("input", () => {
    race.speed = Number(controls.speed.value);
    writeAddress();
    draw();
  });
  controls.play.addEventListener("click", () => (race.playing ? (pause(), draw()) : play()));
  controls.step.addEventListener("click", stepOnce);
  controls.back.addEventListener("click", back);
  controls.restart.addEventListener("click", restart);
  $("time-them").addEventListener("click", timeThem);
  $("make-chart").addEventListener("click", () => makeChart().then(() => { $("chart-what").disabled = chart.points === null; }));
  $("chart-what").addEventListener("change", () => {
    chart.what = $("chart-what").value;
    drawChart();
  });
  $("save-chart").addEventListener("click", saveChart);
  controls.useNumbers.addEventListener("click", () => {
    race.yourNumbers = new TextEncoder().encode(controls.text.value);
    say("");
    startChosenInput();
  });
  controls.file.addEventListener("change", () => {
    const [file] = controls.file.files;
    if (file === undefined) {
      return;
    }
    file.arrayBuffer().then(
      (buffer) => {
        race.yourNumbers = new Uint8Array(buffer);
        say("");
        startChosenInput();
      },
      () => say("Can't open file."),
    );
  });
  document.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || (event.repeat && event.key === " ")) {
      return;
    }
    const target = event.target;
    const typing = target.matches("input, select, textarea");
    if (event.key === " " && !typing && !target.matches("button, summary")) {
      event.preventDefault();
      controls.play.click();
    } else if (event.key === "ArrowRight" && !typing) {
      event.preventDefault();
      stepOnce();
    } else if (event.key === "ArrowLeft" && !typing) {
      event.preventDefault();
      back();
    } else if ((event.key === "r" || event.key === "R") && !typing) {
      event.preventDefault();
      restart();
    }
  });
  reducedMotion.addEventListener("change", draw);
  window.addEventListener("resize", () => draw());
}

// Splits each code block into lines that can be marked, and adds each panel's listing.
function prepareCode() {
  for (const code of document.querySelectorAll(".code code")) {
    const lines = code.textContent.split("\n");
    code.textContent = "";
    for (const text of lines) {
      const line = document.createElement("span");
      line.className = "line";
      line.textContent = text || " ";
      code.append(line);
    }
  }
  panels.forEach((panel, sort) => {
    const details = document.createElement("details");
    details.innerHTML = "<summary>The array now</summary>";
    const listing = document.createElement("output");
    listing.className = "listing";
    details.append(listing);
    details.addEventListener("toggle", () => drawPanel(sort));
    panel.finish.after(details);
    panel.listing = listing;
  });
}

async function start() {
  prepareCode();
  readAddress();
  showChoices();
  try {
    wasm = await loadModule();
  } catch (error) {
    say(`This browser cannot run the sorts' WebAssembly module: ${error.message}`);
    return;
  }
  wireControls();
  wireSound();
  startChosenInput();
  wireGrid();
  document.documentElement.dataset.race = "ready";
}

start();
