// The search in the page as a user runs it, on N threads (the address's ?threads=N): the term
// goes into the program's folder as schedule.json, the options are typed in, and the time from
// Enter on Continue to the best combination's screen is taken. One run for each count given,
// in that order, each in a fresh page.
// Usage (from bench/web_bench.sh): node bench/web_search_bench.js SITE TERM MAX_BREAK THREADS...
// prints one line per run: "threads N: S seconds".
"use strict";
const path = require("path");
const h = require(path.join(__dirname, "..", "web", "tests", "harness.js"));

const LIMIT_MS = 600000;

async function searchOnce(env, term, maxBreak, threads) {
  const page = await h.openPage(env.browser);
  try {
    await page.evaluateOnNewDocument(() => { window.slotsmithRecordTexts = true; });
    await page.goto(`${env.url}?threads=${threads}`);
    const waitForText = text => page.waitForFunction(
        text => window.slotsmithTexts.some(t => t.includes(text)), { timeout: LIMIT_MS, polling: 10 }, text);
    await waitForText("Choose data input type:");
    const given = await page.evaluate(() => Module.slotsmithThreads);
    if (given !== threads) throw new Error(`the page runs ${given} threads, not ${threads}`);
    const upload = await page.$("#open-file");
    await upload.uploadFile(term);
    await page.waitForFunction(name => FS.readdir("/slotsmith").includes(name), { timeout: LIMIT_MS },
                               path.basename(term));
    // The proposal schedule.json is what the load dialog opens with Enter.
    await page.evaluate(name => FS.rename("/slotsmith/" + name, "/slotsmith/schedule.json"), path.basename(term));
    const keys = async (...names) => { for (const name of names) await page.keyboard.press(name); };
    await keys("ArrowUp", "Enter");
    await waitForText("Load the data from the file:");
    await keys("Enter");
    await waitForText("Do you want to change anything");
    await keys("ArrowUp", "ArrowUp", "ArrowUp", "ArrowUp", "Enter");
    await waitForText("Options of the search");
    // Min. breaks, the longest break, five days.
    await keys("Tab", "Tab", "Space", "Tab");
    await page.keyboard.type(maxBreak);
    await keys("Tab");
    await page.keyboard.type("5");
    await keys("F10");
    await waitForText("Do you want to change anything");
    await keys("ArrowDown", "ArrowDown");
    await page.evaluate(() => { window.slotsmithTexts.length = 0; });
    const started = await page.evaluate(() => performance.now());
    await keys("Enter");
    await waitForText("The best combination is:");
    const ended = await page.evaluate(() => performance.now());
    return (ended - started) / 1000;
  } finally {
    await page.closeAll();
  }
}

async function main() {
  const [site, term, maxBreak, ...counts] = process.argv.slice(2);
  const env = await h.start(site);
  try {
    for (const threads of counts.map(Number)) {
      console.log(`threads ${threads}: ${(await searchOnce(env, term, maxBreak, threads)).toFixed(2)} seconds`);
    }
  } finally {
    await env.browser.close();
    env.server.close();
  }
}

main().catch(error => {
  console.error(error.message);
  process.exit(1);
});
