// What the browser tests share: the site served on 127.0.0.1, headless Chromium, the native
// replay tool, and the count of passed and failed checks.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync, spawnSync } = require("child_process");
const puppeteer = require("puppeteer-core");
const { serve } = require("../serve.js");

const CHROMIUM = "/usr/bin/chromium";
const SOURCE = path.resolve(__dirname, "..", "..");

const results = { passed: 0, failed: 0 };

function check(name, ok, detail) {
  if (ok) {
    results.passed++;
    console.log(`ok      ${name}`);
  } else {
    results.failed++;
    console.log(`FAILED  ${name}${detail ? "\n        " + String(detail).split("\n").join("\n        ") : ""}`);
  }
  return ok;
}

// Chromium turns file names into text by the locale: without a UTF-8 one (a fresh system sets
// none) it hands the page no file whose name has a letter beyond ASCII.
function withUtf8Locale(env) {
  const locale = env.LC_ALL || env.LC_CTYPE || env.LANG || "";
  return /utf-?8/i.test(locale) ? env : Object.assign({}, env, { LC_ALL: "C.UTF-8" });
}

// Headless Chromium with windows of width x height. With `asOnADesktop` the page gets the whole
// window, scroll bars included, as a desktop browser gives it; otherwise a fixed viewport.
function launch(width, height, asOnADesktop = false) {
  // Small /dev/shm folders of containers make Chromium crash; it uses a temporary folder instead.
  const args = ["--disable-gpu", "--disable-dev-shm-usage", `--window-size=${width},${height}`,
                "--autoplay-policy=no-user-gesture-required"];
  // Chromium's sandbox needs user namespaces that root in a container does not get.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args,
    env: withUtf8Locale(process.env),
    ignoreDefaultArgs: asOnADesktop ? ["--hide-scrollbars"] : [],
    defaultViewport: asOnADesktop ? null : { width, height },
  });
}

async function start(site) {
  const server = await serve(site, 0);
  const browser = await launch(1000, 800);
  return { site, server, browser, url: `http://127.0.0.1:${server.address().port}/` };
}

// A page with its messages kept, for the reports of failed checks.
async function openPage(browser) {
  const context = await browser.createBrowserContext();  // its own storage
  const page = await context.newPage();
  page.log = [];
  page.on("console", message => page.log.push(message.text()));
  page.on("pageerror", error => page.log.push("page error: " + error.message));
  page.closeAll = () => context.close();
  return page;
}

// The run's own folder in the temporary folder, so that runs at the same time, or by another
// user, never meet; removeRunFolder() takes it away at the end.
let runFolder = null;

function freshDir(name) {
  if (runFolder === null) runFolder = fs.mkdtempSync(path.join(os.tmpdir(), "slotsmith-web-"));
  const dir = path.join(runFolder, name);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

function removeRunFolder() {
  if (runFolder !== null) fs.rmSync(runFolder, { recursive: true, force: true });
  runFolder = null;
}

// slotsmith-replay on `script` in a fresh folder holding `files` ({name: source path}), with
// `options` (["--no-mouse"]) besides.
function replayNatively(replay, name, script, files, options = []) {
  const dir = freshDir("native-" + name);
  for (const [target, source] of Object.entries(files)) fs.copyFileSync(source, path.join(dir, target));
  const run = spawnSync(replay, [script, "--out", "out", ...options], { cwd: dir, encoding: "utf8", timeout: 300000 });
  const log = path.join(dir, "out", "text.log");
  return {
    dir,
    exit: run.status,
    stderr: run.stderr,
    texts: fs.existsSync(log) ? fs.readFileSync(log, "utf8").split("\n").filter(l => l !== "") : [],
  };
}

// The presented pixels of a PNG file as the page decodes them, to compare with the canvas.
async function pngPixels(page, file) {
  const url = "data:image/png;base64," + fs.readFileSync(file).toString("base64");
  return page.evaluate(async url => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, image.width, image.height).data);
  }, url);
}

async function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("screen");
    return Array.from(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data);
  });
}

// How many pixels differ, and the first that does.
function comparePixels(a, b) {
  if (a.length !== b.length) return { differing: Infinity, first: "sizes differ" };
  let differing = 0;
  let first = null;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
      if (first === null) first = `pixel ${(i / 4) % 640},${Math.floor(i / 4 / 640)}`;
      differing++;
    }
  }
  return { differing, first };
}

module.exports = {
  SOURCE, results, check, launch, start, openPage, freshDir, removeRunFolder, replayNatively, pngPixels,
  canvasPixels, comparePixels, execFileSync,
};
