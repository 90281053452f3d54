// The share link: a term loaded in one browser, shared, and opened in a fresh browser profile
// lands in the program's folder, where Load data then Enter loads it; saved there, it is the
// file the first browser saves. The same link where the name is taken asks before replacing;
// pasted where the page is open, it is taken there too; a broken link says so.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness.js");
const { userPage } = require("./session.js");

const STEP_LIMIT_MS = 30000;
const TERM = path.join(h.SOURCE, "tests", "scenarios", "data", "ten_subjects.json");
const NAME = "my-term.json";

// Load data, the file the dialog proposes (Enter), and Save data with its proposal: the text
// saved in the folder.
async function loadAndSave(page) {
  const keys = async (...names) => { for (const name of names) await page.keyboard.press(name); };
  await page.step(() => keys("ArrowUp", "Enter"));
  await page.waitForText("Load the data from the file:");
  await page.step(() => keys("Enter"));
  await page.waitForText("Do you want to change anything");
  await page.step(() => keys("ArrowUp", "ArrowUp", "ArrowUp", "Enter"));  // Save data
  await page.waitForText("Save the data to the file:");
  await page.step(() => keys("Enter"));
  await page.waitForText("The data is saved in");
  return (await page.folder())[NAME];
}

// Which element has the focus: its id, or the tag of one without.
const focused = page => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);

// Clicks `button` and waits until the bar says what became of the link: the clipboard answers
// in its own time.
async function share(page, button) {
  await page.evaluate(() => { document.getElementById("status").textContent = ""; });
  await page.click(button);
  await page.waitForFunction(() => /is copied|ready to copy/.test(document.getElementById("status").textContent),
                             { timeout: STEP_LIMIT_MS });
}

// #share makes the link and copies it, and the keys go on to the program; where the clipboard is
// refused, the link waits marked in its field, whose keys are its own until Escape gives them
// back. `page` shows the notice of a save; returns the link.
async function shareAndUseTheKeys(page, env) {
  const origin = new URL(env.url).origin;
  await page.browserContext().overridePermissions(origin, []);  // no clipboard
  await share(page, "#share");
  const link = await page.$eval("#share-link", field => field.value);
  h.check(`#share puts the term into a link (${link.length} characters, the name and the term in its fragment)`,
          link.startsWith(env.url + "#") && link.includes("name=" + NAME) && link.includes("term="), link.slice(0, 120));
  const marked = await page.$eval("#share-link", field => field.selectionEnd - field.selectionStart);
  await page.keyboard.press("Escape");  // for the field: the notice stays
  const back = await focused(page);
  const stays = await page.evaluate(() => window.slotsmithTexts.some(t => t.includes("Do you want to change")));
  const said = await page.$eval("#status", status => status.textContent);
  await page.step(() => page.keyboard.press("Escape"));  // for the program: the notice goes
  await page.waitForText("Do you want to change anything");
  h.check("without the clipboard the link waits marked in its field, and Escape there gives the keys back",
          marked === link.length && back === "keys" && !stays && said.includes("Escape goes back"),
          `${marked} marked, then ${back}; "${said}"`);

  await page.browserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await page.step(async () => {
    await share(page, "#share-copy");
    await page.keyboard.press("ArrowDown");  // the change menu's next item
  });
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const where = await focused(page);
  const moved = await page.waitForFunction(() => window.slotsmithTexts.length > 0, { timeout: STEP_LIMIT_MS })
    .then(() => true, () => false);
  h.check("copied, the link is on the clipboard and the next key goes to the program",
          copied === link && where === "keys" && moved, `${where}, menu moved: ${moved}; clipboard ${copied.slice(0, 60)}`);
  await page.browserContext().clearPermissionOverrides();
  return link;
}

async function run(env) {
  const first = await userPage(env, h.freshDir("share-first"));
  let fresh = null;
  let freshBrowser = null;
  try {
    await first.goto(env.url);
    await first.waitForText("Choose data input type:");
    const source = path.join(h.freshDir("share-upload"), NAME);
    fs.copyFileSync(TERM, source);
    await (await first.$("#open-file")).uploadFile(source);
    await first.waitForFunction(name => FS.readdir("/slotsmith").includes(name), { timeout: STEP_LIMIT_MS }, NAME);
    const keys = async (...names) => { for (const name of names) await first.keyboard.press(name); };
    await first.step(() => keys("ArrowUp", "Enter"));
    await first.waitForText("Load the data from the file:");
    await first.step(async () => {
      await first.keyboard.type(NAME);
      await keys("Enter");
    });
    await first.waitForText("Do you want to change anything");
    await first.step(() => keys("ArrowUp", "ArrowUp", "ArrowUp", "Enter"));
    await first.waitForText("Save the data to the file:");
    await first.step(() => keys("Enter"));
    await first.waitForText("The data is saved in");
    const original = (await first.folder())[NAME];
    const link = await shareAndUseTheKeys(first, env);


    // Another browser, with a profile of its own that has never seen the page.
    freshBrowser = await h.launch(1000, 800);
    fresh = await userPage(Object.assign({}, env, { browser: freshBrowser }), h.freshDir("share-fresh"));
    await fresh.goto(link);
    await fresh.waitForText("Choose data input type:");
    const landed = await fresh.folder();
    h.check("opened in a fresh profile, the link puts the term into the program's folder, and the address forgets it",
            landed[NAME] === original && !(await fresh.evaluate(() => location.hash)),
            Object.keys(landed).join(", "));
    const saved = await loadAndSave(fresh);
    h.check("Load data then Enter loads the shared term: saved, it is the file the first browser saved",
            saved === original, `${saved && saved.length} against ${original.length} characters`);

    // Where a file of that name is, the user is asked; declined, the folder's own stays.
    await first.evaluate(name => {
      FS.writeFile("/slotsmith/" + name, "mine\n");
      return new Promise(done => FS.syncfs(false, done));  // kept, as the program's saves are
    }, NAME);
    let asked = null;
    // Leaving, the page asks first (the program's term is no longer in the folder): yes.
    const answer = dialog => {
      if (dialog.type() === "beforeunload") return dialog.accept();
      first.off("dialog", answer);
      asked = dialog.message();
      return dialog.dismiss();
    };
    first.on("dialog", answer);
    await first.goto("about:blank");  // a new document: from the same one, only the fragment would change
    await first.goto(link);
    await first.waitForText("Choose data input type:");
    h.check("a link whose file is in the folder asks before replacing it", asked !== null &&
            asked.includes(NAME) && (await first.folder())[NAME] === "mine\n", asked);

    // The link pasted where the page is open: only the fragment changes, and the term is taken.
    await first.evaluate(name => FS.unlink("/slotsmith/" + name), NAME);
    await first.goto(link);
    const took = await first.waitForFunction(
      name => FS.readdir("/slotsmith").includes(name), { timeout: STEP_LIMIT_MS }, NAME).then(() => true, () => false);
    const told = await first.$eval("#status", status => status.textContent);
    h.check("the link opened where the page is open takes the term, and the address forgets it",
            took && (await first.folder())[NAME] === original && told.includes("Load data proposes it") &&
            !(await first.evaluate(() => location.hash)), told);

    await first.goto("about:blank");
    await first.goto(env.url + "#name=x.json&term=not-a-term");
    await first.waitForText("Choose data input type:");
    const said = await first.$eval("#status", status => status.textContent);
    h.check("a broken link says so, and the folder stays as it was", said.includes("could not be read") &&
            !("x.json" in (await first.folder())), said);
  } catch (error) {
    await first.screenshot({ path: path.join("/tmp", "h24-share-failed.png") });
    h.check("the share tests run to their end", false, `${error.message}; ${first.log.slice(-3).join(" | ")}; ` +
            (await first.evaluate(() => window.slotsmithTexts.slice(-5).join(" | "))));
  } finally {
    await first.closeAll();
    if (freshBrowser) await freshBrowser.close();
  }
}

module.exports = { run };
