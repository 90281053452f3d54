// The best combinations side by side: after Continue on the sample, #compare holds every
// place found (its week drawn, its figures), the one on the screen marked; a click on another
// shows it in the program; on a narrow window they wrap.
"use strict";
const h = require("./harness.js");
const { userPage } = require("./session.js");

const STEP_LIMIT_MS = 30000;

const cards = page => page.$$eval("#compare .place", places => places.map(place => ({
  position: Number(place.dataset.position),
  marked: place.getAttribute("aria-current") === "true",
  drawn: place.querySelectorAll("svg text").length,
  figures: place.querySelector(".figures").textContent,
  top: place.getBoundingClientRect().top,
})));

async function run(env) {
  const page = await userPage(env, h.freshDir("compare-downloads"));
  try {
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    const keys = async (...names) => { for (const name of names) await page.keyboard.press(name); };
    await page.step(() => keys("ArrowUp", "Enter"));
    await page.waitForText("Load the data from the file:");
    await page.step(async () => {
      await page.keyboard.type("sample.json");
      await keys("Enter");
    });
    await page.waitForText("Do you want to change anything");
    await page.step(() => keys("ArrowUp", "ArrowUp", "Enter"));
    await page.waitForText("The best combination is:");
    await page.waitForFunction(() => document.querySelectorAll("#compare .place").length > 0, { timeout: STEP_LIMIT_MS });
    const found = await cards(page);
    h.check(`after Continue on the sample #compare shows the places found (${found.length}), the first marked`,
            found.length === 3 && found.map(c => c.position).join() === "1,2,3" && found[0].marked &&
            !found[1].marked && found.every(c => c.drawn > 0 && /Total time of breaks: .*Total days: \d/.test(c.figures)),
            JSON.stringify(found));

    await page.step(() => page.click('#compare .place[data-position="3"]'));
    await page.waitForText("Third best combination is:");
    await page.waitForFunction(() => document.querySelector('#compare .place[aria-current="true"]').dataset.position === "3",
                               { timeout: STEP_LIMIT_MS });
    h.check("a click on the third shows it in the program, and it is marked", true);
    // Continue goes on from there: the last place's Re-start?, which No declines.
    await page.step(() => keys("ArrowUp", "ArrowUp", "Enter"));
    await page.waitForText("Re-start?");
    await page.step(() => keys("Enter"));
    await page.waitForText("Third best combination is:");

    await page.setViewport({ width: 480, height: 800 });
    const narrow = await cards(page);
    h.check("on a narrow window the places wrap", new Set(narrow.map(c => Math.round(c.top))).size === narrow.length,
            JSON.stringify(narrow.map(c => c.top)));
  } catch (error) {
    h.check("the compare tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}; ` +
            (await page.evaluate(() => window.slotsmithTexts.slice(-5).join(" | "))));
  } finally {
    await page.closeAll();
  }
}

module.exports = { run };
