// Chromium as the project's scripts start it: headless, from the path given, reaching for none of
// Google's services at start (the page itself must reach for nothing), and, as root only, without
// its sandbox, without which Chromium will not start as root.
import puppeteer from "puppeteer-core";

export function launchChromium(executablePath) {
  return puppeteer.launch({
    executablePath,
    headless: true,
    args: [
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    ],
  });
}
