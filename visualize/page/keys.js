// The page's keys, and which keys a focused control keeps for itself: a key works wherever the
// focus is, except where the control in focus takes that key (a text box or a list every key, a
// slider its arrows, Home, End and the page keys, a radio button its arrows and Space, a checkbox,
// a button or a summary Space and Enter, and the bars, where they take answers, their arrows and
// Enter).

const arrows = ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"];
const sliderKeys = [...arrows, "Home", "End", "PageUp", "PageDown"];
const pressKeys = [" ", "Enter"];

// Whether the element in focus takes key itself.
export function controlTakes(element, key) {
  if (
    element.matches("textarea, select, input:not([type]), input[type=text], input[type=number]")
  ) {
    return true;
  }
  if (element.matches("input[type=range]")) {
    return sliderKeys.includes(key);
  }
  if (element.matches("input[type=radio]")) {
    return key === " " || arrows.includes(key);
  }
  if (element.matches("input[type=checkbox], input[type=file], button, summary, a")) {
    return pressKeys.includes(key);
  }
  if (element.matches("[data-takes-arrows]")) {
    return [...arrows, ...pressKeys].includes(key);
  }
  return false;
}

// The action of a key of the help line, or undefined: the actions are play, step, back and
// restart; and, while the race waits after an answer, continue for Enter and Space.
export function actionOf(event, waiting = false) {
  if (event.ctrlKey || event.metaKey || event.altKey) {
    return undefined;
  }
  if (event.repeat && event.key === " ") {
    return undefined;
  }
  if (controlTakes(event.target, event.key)) {
    return undefined;
  }
  if (waiting && pressKeys.includes(event.key)) {
    return "continue";
  }
  return { " ": "play", ArrowRight: "step", ArrowLeft: "back", r: "restart", R: "restart" }[
    event.key
  ];
}
