// A whole session with real key presses, typed text and clicks, as a user works: put a file
// into the program's folder, load it, Continue to the results, save (and get the download),
// print, and find the files again on the next visit.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness.js");

const STEP_LIMIT_MS = 30000;
const FOLDER = "/slotsmith";

// A page whose texts are kept, whose downloads land in `downloads`.
async function userPage(env, downloads) {
  const page = await h.openPage(env.browser);
  const cdp = await env.browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", {
    behavior: "allow", downloadPath: downloads, browserContextId: page.browserContext().id,
  });
  await page.evaluateOnNewDocument(() => {
    window.slotsmithRecordTexts = true;
    // The print dialog, counted instead of opened: a headless browser has none to close.
    window.printDialogs = 0;
    window.print = () => { window.printDialogs++; };
  });
  page.canvasBox = null;
  // Waits for a text drawn after the last step.
  page.waitForText = async text => {
    await page.waitForFunction(text => window.slotsmithTexts.some(t => t.includes(text)),
                               { timeout: STEP_LIMIT_MS }, text);
  };
  page.step = async action => {
    await page.evaluate(() => { window.slotsmithTexts.length = 0; });
    await action();
  };
  // A click on a point of the program's 640 x 480 picture.
  page.clickAt = async (x, y) => {
    if (!page.canvasBox) page.canvasBox = await (await page.$("#screen")).boundingBox();
    const box = page.canvasBox;
    await page.mouse.click(box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480);
  };
  page.folder = () => page.evaluate(folder => {
    const files = {};
    for (const name of FS.readdir(folder))
      if (FS.isFile(FS.stat(folder + "/" + name).mode)) files[name] = FS.readFile(folder + "/" + name, { encoding: "utf8" });
    return files;
  }, FOLDER);
  return page;
}

function waitForFile(file) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const look = () => {
      if (fs.existsSync(file)) return resolve(fs.readFileSync(file, "utf8"));
      if (Date.now() - started > STEP_LIMIT_MS) return reject(new Error("no download " + file));
      setTimeout(look, 100);
    };
    look();
  });
}

// The desktop edition's printed page of the best combination of the sample schedule.
function nativePrintout(replay) {
  const script = path.join(h.freshDir("print-script"), "print.txt");
  fs.writeFileSync(script, [
    "wait-text Choose data input type:", "key Up", "key Enter",
    "wait-text Load the data from the file:", "key Enter",
    "wait-text Do you want to change anything", "key Up x2", "key Enter",
    "wait-text The best combination", "key Down", "key Enter", "wait-text The timetable is in",
  ].join("\n") + "\n");
  process.env.SLOTSMITH_PRINTER = "none";  // never a real print job
  const run = h.replayNatively(replay, "print", script, { "schedule.json": path.join(h.SOURCE, "data", "sample.json") });
  const pdf = path.join(run.dir, "timetable-1.pdf");
  return fs.existsSync(pdf) ? pdf : null;
}

async function run(env, replay) {
  env.replay = replay;
  const downloads = h.freshDir("downloads");
  const source = path.join(h.freshDir("upload"), "my-térm.json");
  fs.copyFileSync(path.join(h.SOURCE, "data", "sample.json"), source);
  const page = await userPage(env, downloads);
  const step = async (name, action, text) => {
    try {
      await page.step(action);
      if (text) await page.waitForText(text);
      return h.check(name, true);
    } catch (error) {
      await page.screenshot({ path: path.join(downloads, "failed.png") });
      return h.check(name, false, `${error.message}; ${page.log.slice(-3).join(" | ")}; picture in ${downloads}/failed.png`);
    }
  };
  try {
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    const upload = await page.$("#open-file");
    await upload.uploadFile(source);
    await page.waitForFunction(() => FS.readdir("/slotsmith").includes("my-térm.json"), { timeout: STEP_LIMIT_MS });
    const given = (await page.folder())["my-térm.json"];
    h.check("#open-file puts the chosen file into the program's folder unchanged",
            given === fs.readFileSync(source, "utf8"));

    // The same name again: replaced only when the user agrees.
    const other = path.join(path.dirname(source), "other", "my-térm.json");
    fs.mkdirSync(path.dirname(other), { recursive: true });
    fs.writeFileSync(other, "{}\n");
    for (const agree of [false, true]) {
      const answer = dialog => (agree ? dialog.accept() : dialog.dismiss());
      page.once("dialog", answer);
      await page.evaluate(() => { document.getElementById("status").textContent = ""; });
      await upload.uploadFile(other);
      await page.waitForFunction(() => document.getElementById("status").textContent.includes("my-térm.json"), { timeout: STEP_LIMIT_MS });
      await page.waitForFunction(agree => !agree || FS.readFile("/slotsmith/my-térm.json", { encoding: "utf8" }) === "{}\n",
                                 { timeout: STEP_LIMIT_MS }, agree).catch(() => {});
      const now = (await page.folder())["my-térm.json"];
      h.check(agree ? "a file of the same name is replaced when the user agrees"
                    : "a file of the same name is kept when the user declines",
              now === (agree ? "{}\n" : given));
    }
    page.once("dialog", dialog => dialog.accept());
    await upload.uploadFile(source);  // the schedule again, for the session
    await page.waitForFunction(text => FS.readFile("/slotsmith/my-térm.json", { encoding: "utf8" }) === text,
                               { timeout: STEP_LIMIT_MS }, given);

    // "Load data" by a click; the load dialog lists the file, Tab and Enter take it.
    (await step("a click on Load data opens the load dialog listing the file",
                () => page.clickAt(100, 210), "my-térm.json")) &&
    (await step("Tab and Enter load the file: the change menu shows", async () => {
      await page.keyboard.press("Tab");
      await page.keyboard.press("Enter");
    }, "Do you want to change anything")) &&
    (await step("Continue searches and shows the best combination", async () => {
      await page.keyboard.press("ArrowUp");
      await page.keyboard.press("ArrowUp");
      await page.keyboard.press("Enter");
    }, "The best combination")) &&
    // Save under a new name, typed with an accented letter that comes without a key event.
    (await step("a click on Save data opens the save dialog", () => page.clickAt(300, 27),
                "Save the data to the file:")) &&
    (await step("the name typed, with an accented letter, saves the data", async () => {
      await page.keyboard.press("End");
      for (let i = 0; i < 16; i++) await page.keyboard.press("Backspace");
      await page.keyboard.type("plan-");
      await page.keyboard.sendCharacter("é");
      await page.keyboard.type(".json");
      await page.keyboard.press("Enter");
    }, "The data is saved in plan-é.json.")) &&
    (await (async () => {
      const sounds = await page.evaluate(() => [window.slotsmithSounds.slice(), window.slotsmithTones]);
      h.check("the notice beeps: a 400 Hz square wave, then silence",
              sounds[0].join(",").includes("400,0") && sounds[1] > 0, JSON.stringify(sounds));
      const downloaded = await waitForFile(path.join(downloads, "plan-é.json")).catch(() => null);
      const saved = (await page.folder())["plan-é.json"];
      return h.check("the saved file is downloaded under its name, unchanged",
                     downloaded !== null && downloaded === saved, `downloaded ${downloaded && downloaded.length} bytes`);
    })());

    // The week beside the canvas and the printed page come from the same laid-out page.
    const week = await page.evaluate(() => Array.from(document.querySelectorAll("#week text")).map(t => t.textContent));
    h.check("the result screen's week is drawn beside the canvas, with the subjects' classes",
            week.length > 0 && week.some(t => t.includes("Math 6")), week.slice(0, 8).join(" | "));
    const heard = await page.accessibility.snapshot({ root: await page.$("#week svg") });
    h.check("the week is read as its title with its classes in words",
            heard && heard.name === "The best combination" && /[A-Z][a-z]+day \d+:\d\d to \d+:\d\d: Math 6, MATH6-\d+/.test(heard.description || ""),
            JSON.stringify(heard));
    (await step("a click on Print schedule prints through the browser", async () => {
      await page.keyboard.press("Escape");  // the notice of the save
      await page.waitForText("The best combination");
      await page.clickAt(300, 52);
    }, "print dialog")) &&
    (await (async () => {
      const pdf = await waitForFile(path.join(downloads, "timetable-1.pdf")).catch(() => null);
      const prints = await page.evaluate(() => window.printDialogs === 1 ? window.slotsmithPrints : []);
      const printed = await page.evaluate(() => Array.from(document.querySelectorAll("#printout text")).map(t => t.textContent));
      h.check("the print dialog opens on the laid-out page", prints.includes("timetable-1.pdf") &&
              printed.join("|") === week.join("|"), `${prints}; ${printed.length} texts`);
      h.check("the printed page is downloaded as timetable-1.pdf", pdf !== null && pdf.startsWith("%PDF"));
      // What the print dialog prints: the timetable alone, on one page.
      await page.emulateMediaType("print");
      const sheet = path.join(downloads, "print-dialog.pdf");
      await page.pdf({ path: sheet, preferCSSPageSize: true });
      await page.emulateMediaType(null);
      const sheetText = h.execFileSync("pdftotext", [sheet, "-"], { encoding: "utf8" });
      const sheetPages = (sheetText.match(/\f/g) || []).length;
      h.check("the print dialog prints the timetable alone, on one page",
              sheetText.includes("The best combination") && !sheetText.includes("Add a schedule") && sheetPages === 1,
              `${sheetPages} pages: ${sheetText.slice(0, 120)}`);
      const calendar = await waitForFile(path.join(downloads, "timetable-1.ics")).catch(() => null);
      h.check("the calendar beside it is downloaded as timetable-1.ics", calendar !== null && calendar.includes("BEGIN:VCALENDAR"));
      if (pdf !== null) {
        const native = nativePrintout(env.replay);
        const words = file => h.execFileSync("pdftotext", [file, "-"], { encoding: "utf8" }).split(/\s+/).filter(w => w).sort();
        const ours = words(path.join(downloads, "timetable-1.pdf"));
        const theirs = native ? words(native) : [];
        h.check("the printed page holds the texts of the desktop edition's page", native !== null &&
                JSON.stringify(ours) === JSON.stringify(theirs),
                `page: ${ours.filter(w => !theirs.includes(w)).slice(0, 10)}; desktop: ${theirs.filter(w => !ours.includes(w)).slice(0, 10)}`);
      }
      return true;
    })());

    // The next visit finds both files in the folder.
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    const kept = Object.keys(await page.folder()).sort();
    h.check("the next visit finds the folder as it was left",
            ["my-térm.json", "plan-é.json", "sample.json"].every(f => kept.includes(f)), kept.join(", "));
  } catch (error) {
    h.check("the session runs to its end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
  }
}

module.exports = { run, userPage };
