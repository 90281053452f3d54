// The page in a laptop's window: the status line as the bar wraps and the window changes size,
// and keys that come while the canvas itself has the focus.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness.js");
const { userPage } = require("./session.js");

// The common laptop screens where the bar above the canvas wraps, and a smaller window.
const SIZES = [[1366, 768], [1440, 900], [1100, 700], [1366, 768]];

// A page that keeps every status it showed and every error of its window.
async function watchedPage(browser, downloads) {
  const page = await userPage({ browser }, downloads);
  await page.evaluateOnNewDocument(() => {
    window.statuses = [];
    window.windowErrors = [];
    window.addEventListener("error", event => window.windowErrors.push(event.message));
    document.addEventListener("DOMContentLoaded", () => {
      const status = document.getElementById("status");
      new MutationObserver(() => window.statuses.push(status.textContent))
        .observe(status, { childList: true, characterData: true, subtree: true });
    });
  });
  return page;
}

// Waits until the window has its new width and the canvas has taken the bar's new height, two
// frames on (the page changes the canvas in the frame after the bar's).
async function settled(page, width) {
  await page.waitForFunction(width => window.innerWidth === width, {}, width);
  const frame = () => page.evaluate(() => new Promise(done => requestAnimationFrame(() => done())));
  await frame();
  await frame();
  await page.waitForFunction(() => {
    const bar = document.getElementById("bar").getBoundingClientRect().height;
    return getComputedStyle(document.documentElement).getPropertyValue("--bar") === Math.ceil(bar) + "px";
  });
}

async function statusLine(browser, url, downloads) {
  const page = await watchedPage(browser, downloads);
  try {
    await page.goto(url);
    await page.waitForText("Choose data input type:");
    // A long status wraps the bar.
    const file = path.join(h.freshDir("window-upload"), "a-schedule-with-a-long-name-for-the-term.json");
    fs.copyFileSync(path.join(h.SOURCE, "data", "sample.json"), file);
    await (await page.$("#open-file")).uploadFile(file);
    await page.waitForFunction(() => document.getElementById("status").textContent.includes("is in the program's folder"));
    const cdp = await page.target().createCDPSession();
    const { windowId } = await cdp.send("Browser.getWindowForTarget");
    const seen = [];
    for (const [width, height] of SIZES) {
      await cdp.send("Browser.setWindowBounds", { windowId, bounds: { width, height } });
      await settled(page, width);
      seen.push(await page.evaluate(() => {
        const canvas = document.getElementById("screen").getBoundingClientRect();
        return { bar: document.getElementById("bar").offsetHeight, bottom: canvas.bottom,
                 right: canvas.right, inner: [document.documentElement.clientWidth, innerHeight] };
      }));
    }
    // The program still runs: a key opens the load dialog.
    await page.step(async () => {
      await page.keyboard.press("ArrowUp");
      await page.keyboard.press("Enter");
    });
    await page.waitForText("Load the data from the file:");
    const { statuses, errors } = await page.evaluate(() => ({ statuses: window.statuses, errors: window.windowErrors }));
    h.check(`at ${SIZES.map(s => s.join(" x ")).join(", ")} the status line never says the program stopped ` +
            "and the window has no error",
            !statuses.some(s => s.includes("stopped")) && statuses.some(s => s.includes("is in the program's folder")) &&
            errors.length === 0, JSON.stringify({ statuses, errors }));
    h.check("the canvas stays inside the window as the bar wraps and the window changes size",
            seen.every(s => s.bottom <= s.inner[1] && s.right <= s.inner[0]), JSON.stringify(seen));
  } catch (error) {
    h.check("the status line tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
  }
}

// Keys while the canvas (a click or Tab can give it the focus) or nothing has the focus.
async function keysWithoutTheField(browser, url, downloads) {
  const focus = {
    canvas: () => document.getElementById("screen").focus(),
    nothing: () => document.activeElement.blur(),
  };
  for (const [what, take] of Object.entries(focus)) {
    const page = await watchedPage(browser, downloads);
    try {
      await page.goto(url);
      await page.waitForText("Choose data input type:");
      await page.step(async () => {
        for (const key of ["ArrowUp", "Enter"]) {
          await page.evaluate(take);
          await page.keyboard.press(key);
        }
      });
      let opened = true;
      await page.waitForText("Load the data from the file:").catch(() => { opened = false; });
      h.check(`keys reach the program while ${what} has the focus`, opened, page.log.slice(-3).join(" | "));
    } finally {
      await page.closeAll();
    }
  }
}

async function run(env) {
  const browser = await h.launch(...SIZES[0], true);
  try {
    const downloads = h.freshDir("window-downloads");
    await statusLine(browser, env.url, downloads);
    await keysWithoutTheField(browser, env.url, downloads);
  } finally {
    await browser.close();
  }
}

module.exports = { run };
