// The longest share link: a full term (10 subjects of 40 courses, every slot used, the longest
// names and codes with letters beyond ASCII, random times) loaded in the page and shared.
// Usage: node bench/web_share_link.js SITE   prints the link's length in characters.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require(path.join(__dirname, "..", "web", "tests", "harness.js"));
const { userPage } = require(path.join(__dirname, "..", "web", "tests", "session.js"));

const DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"];
const LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789éèçàöüßñÉÅ";
let seed = 12345;
const random = n => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
const word = length => Array.from({ length }, () => LETTERS[random(LETTERS.length)]).join("");
const time = minutes => `${Math.floor(minutes / 60)}:${String(minutes % 60).padStart(2, "0")}`;
function slot(day) {
  const start = random(23 * 60);
  const slot = { start: time(start), finish: time(start + 1 + random(24 * 60 - start - 1)) };
  return day ? Object.assign({ day }, slot) : slot;
}

function fullTerm() {
  const subjects = [];
  for (let s = 0; s < 10; s++) {
    const courses = [];
    for (let c = 0; c < 40; c++) {
      const slots = {};
      for (const day of DAYS) slots[day] = slot();
      slots["Special 1"] = slot(DAYS[random(7)]);
      slots["Special 2"] = slot(DAYS[random(7)]);
      courses.push({ code: word(12), slots });
    }
    subjects.push({ name: word(30), courses });
  }
  return { format: "slotsmith-schedule", version: 1, term: { start: "2027-09-06", weeks: 15 }, subjects };
}

async function main() {
  const env = await h.start(process.argv[2]);
  const page = await userPage(env, h.freshDir("share-link-downloads"));
  try {
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    await page.evaluate(text => FS.writeFile("/slotsmith/schedule.json", text), JSON.stringify(fullTerm(), null, 2));
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    await page.waitForText("Load the data from the file:");
    await page.step(() => page.keyboard.press("Enter"));
    await page.waitForText("Do you want to change anything");
    await page.click("#share");
    const link = await page.$eval("#share-link", field => field.value);
    const text = await page.evaluate(() => UTF8ToString(Module._slotsmith_term_to_share()));
    console.log(`a full 10 x 40 term: data file ${Buffer.byteLength(text)} bytes, link ${link.length} characters`);
  } finally {
    await page.closeAll();
    await env.browser.close();
    env.server.close();
    h.removeRunFolder && h.removeRunFolder();
  }
}

main().catch(error => { console.error(error.message); process.exit(1); });
