// Every scenario script, run in the page and natively by slotsmith-replay: the page's script
// hook hands over each line when the program polls with the previous one taken, so both runs
// must meet the script's own expectations, draw the same texts, end with the same status,
// leave the same files and show the same last picture.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness.js");

const SCRIPTS = path.join(h.SOURCE, "tests", "scenarios", "scripts");
// Scripts whose data files another test chooses: the sample schedule here.
const CHOSEN_ELSEWHERE = {
  load_and_read_results: { "schedule.json": path.join(h.SOURCE, "data", "sample.json") },
};
const RUN_LIMIT_MS = 240000;
const AT_ONCE = 3;

function filesOf(name, script) {
  const files = Object.assign({}, CHOSEN_ELSEWHERE[name] || {});
  for (const line of fs.readFileSync(script, "utf8").split("\n")) {
    const uses = line.match(/^#\s*uses\s+(\S+)\s+as\s+(\S+)/);
    if (uses) files[uses[2]] = path.join(h.SOURCE, uses[1]);
  }
  return files;
}

// A text log line: x, y and the text.
function parseLine(line) {
  const m = line.match(/^(-?\d+) (-?\d+) \d+ \d+ \d+ \d+ "(.*)"$/);
  return m ? { x: Number(m[1]), y: Number(m[2]), text: m[3].replace(/\\(.)/g, "$1") } : { x: 0, y: 0, text: "" };
}

// The script's own comment lines, as the native scenario test reads them: the failed ones.
function unmetExpectations(script, run) {
  const texts = run.texts.map(parseLine);
  const rest = words => {
    const text = words.join(" ");
    return text.length >= 2 && text.startsWith('"') && text.endsWith('"') ? text.slice(1, -1) : text;
  };
  const count = text => texts.filter(t => t.text.includes(text)).length;
  const unmet = [];
  for (const line of fs.readFileSync(script, "utf8").split("\n")) {
    const words = line.trim().split(/\s+/);
    if (words[0] !== "#" || words[1] !== "expect") continue;
    const [what, ...args] = words.slice(2);
    let ok = true;
    if (what === "exit") ok = run.exit === Number(args[0]);
    else if (what === "text") ok = count(rest(args)) >= 1;
    else if (what === "count") ok = count(rest(args.slice(1))) === Number(args[0]);
    else if (what === "at") {
      const text = rest(args.slice(3));
      ok = texts.filter(t => t.x === Number(args[1]) && t.y === Number(args[2]) && t.text.startsWith(text)).length === Number(args[0]);
    } else if (what === "file") ok = args[0] in run.left && run.left[args[0]].includes(rest(args.slice(1)));
    else if (what === "file-lacks") ok = !(run.left[args[0]] || "").includes(rest(args.slice(1)));
    if (!ok) unmet.push(line.trim());
  }
  return unmet;
}

function firstDifference(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); i++)
    if (a[i] !== b[i]) return `text ${i}: native ${JSON.stringify(a[i])}, page ${JSON.stringify(b[i])}`;
  return null;
}

async function runOne(env, replay, name) {
  const script = path.join(SCRIPTS, name + ".txt");
  const files = filesOf(name, script);
  const native = h.replayNatively(replay, name, script, files);

  const page = await h.openPage(env.browser);
  try {
    const texts = {};
    for (const [target, source] of Object.entries(files)) texts[target] = fs.readFileSync(source, "utf8");
    await page.evaluateOnNewDocument(test => { window.slotsmithTest = test; },
                                     { script: fs.readFileSync(script, "utf8"), files: texts });
    await page.goto(env.url);
    await page.waitForFunction("window.slotsmithExit !== null", { timeout: RUN_LIMIT_MS });
    const run = await page.evaluate(() => {
      const left = {};
      for (const name of FS.readdir("/slotsmith"))
        if (FS.isFile(FS.stat("/slotsmith/" + name).mode)) left[name] = FS.readFile("/slotsmith/" + name, { encoding: "utf8" });
      return { exit: window.slotsmithExit, texts: window.slotsmithTexts, left };
    });
    h.check(`${name}: ends with the native status ${native.exit}`, run.exit === native.exit,
            `page ${run.exit}; ${page.log.slice(-3).join(" | ")}`);
    const unmet = unmetExpectations(script, run);
    h.check(`${name}: does what the script expects`, unmet.length === 0, unmet.join("\n"));
    h.check(`${name}: draws the native texts (${native.texts.length})`,
            firstDifference(native.texts, run.texts) === null, firstDifference(native.texts, run.texts));
    const nativeLeft = {};
    for (const entry of fs.readdirSync(native.dir, { withFileTypes: true }))
      if (entry.isFile() && entry.name !== "out") nativeLeft[entry.name] = fs.readFileSync(path.join(native.dir, entry.name), "utf8");
    const sameFiles = JSON.stringify(Object.keys(nativeLeft).sort()) === JSON.stringify(Object.keys(run.left).sort()) &&
                      Object.keys(nativeLeft).every(f => nativeLeft[f] === run.left[f]);
    h.check(`${name}: leaves the native files`, sameFiles,
            `native ${Object.keys(nativeLeft).sort()}, page ${Object.keys(run.left).sort()}`);
    const picture = h.comparePixels(await h.pngPixels(page, path.join(native.dir, "out", "final.png")),
                                    await h.canvasPixels(page));
    h.check(`${name}: shows the native last picture`, picture.differing === 0,
            `${picture.differing} pixels differ, first ${picture.first}`);
  } catch (error) {
    h.check(`${name}: runs in the page`, false, `${error.message}; ${page.log.slice(-5).join(" | ")}`);
  } finally {
    await page.closeAll();
  }
}

async function run(env, replay) {
  const names = fs.readdirSync(SCRIPTS).filter(f => f.endsWith(".txt")).map(f => f.slice(0, -4)).sort();
  const queue = names.slice();
  const workers = Array.from({ length: AT_ONCE }, async () => {
    while (queue.length) await runOne(env, replay, queue.shift());
  });
  await Promise.all(workers);
}

module.exports = { run };
