// The few helpers every part of the page that touches the document shares.

export const $ = (id) => document.getElementById(id);

// A new element with the attributes given and the children (elements or text) in it.
export function element(name, attributes = {}, children = []) {
  const made = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) {
    made.setAttribute(key, value);
  }
  made.append(...children);
  return made;
}

// The query of whether the person asked for less motion, asked at every use, since the answer may
// change while the page is open; made at the first, so that this module loads where there is no
// window, as under the tests of the modules that import it.
let motionQuery = null;
export const reducedMotion = () =>
  (motionQuery ??= window.matchMedia("(prefers-reduced-motion: reduce)"));

// Whether the person points by touch first, as on a phone or a tablet, asked at every use.
export const touchFirst = () => window.matchMedia("(pointer: coarse)").matches;

// Saves blob as a file of the name given, as the browser saves a download; returns the name.
export function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  return name;
}
