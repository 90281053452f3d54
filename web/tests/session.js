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

// Keys pressed one after the other.
async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// Puts `file` into the folder through #open-file; `answer` takes the question a file of the same
// name brings. Resolves once the bar has said what became of it.
async function addFile(s, file, answer) {
  if (answer) s.page.once("dialog", dialog => (answer === "accept" ? dialog.accept() : dialog.dismiss()));
  await s.page.evaluate(() => { document.getElementById("status").textContent = ""; });
  await (await s.page.$("#open-file")).uploadFile(file);
  await s.page.waitForFunction(() => document.getElementById("status").textContent.includes("my-térm.json"),
                               { timeout: STEP_LIMIT_MS });
}

const NAME = "my-térm.json";
const textOf = (s, name) => s.page.folder().then(files => files[name]);
const checkThat = (ok, detail) => ok || detail || false;

// The session, a step to a row: each acts as the user does and says whether what followed is
// right (true, or false or a detail of what went wrong); a step that fails ends the session, for
// the later ones build on it. `s` is the session's state: the page, its downloads, the files.
const STEPS = [
  ["#open-file puts the chosen file into the program's folder unchanged", async s => {
    await s.page.goto(s.env.url);
    await s.page.waitForText("Choose data input type:");
    await (await s.page.$("#open-file")).uploadFile(s.source);
    await s.page.waitForFunction(name => FS.readdir("/slotsmith").includes(name), { timeout: STEP_LIMIT_MS }, NAME);
    s.given = await textOf(s, NAME);
    return s.given === fs.readFileSync(s.source, "utf8");
  }],
  ["a file the program cannot load is refused with a message, the folder left as it was", async s => {
    await (await s.page.$("#open-file")).uploadFile(s.picture);
    await s.page.waitForFunction(() => document.getElementById("status").textContent.includes("picture.png"),
                                 { timeout: STEP_LIMIT_MS });
    const said = await s.page.$eval("#status", node => node.textContent);
    const files = Object.keys(await s.page.folder());
    return checkThat(!files.includes("picture.png") && said.includes("(.json)") && said.includes("(.csv)"),
                     `${said}; ${files.join(", ")}`);
  }],
  ["a file of the same name is kept when the user declines", async s => {
    await addFile(s, s.other, "dismiss");
    return (await textOf(s, NAME)) === s.given;
  }],
  ["a file of the same name is replaced when the user agrees", async s => {
    await addFile(s, s.other, "accept");
    await s.page.waitForFunction(name => FS.readFile("/slotsmith/" + name, { encoding: "utf8" }) === "{}\n",
                                 { timeout: STEP_LIMIT_MS }, NAME).catch(() => {});
    const now = await textOf(s, NAME);
    await addFile(s, s.source, "accept");  // the schedule again, for the session
    return checkThat(now === "{}\n", JSON.stringify(now));
  }],
  // "Load data" by a click; the load dialog lists the file, Tab and Enter take it.
  ["a click on Load data opens the load dialog listing the file",
   s => s.act(() => s.page.clickAt(100, 210), NAME)],
  ["Tab and Enter load the file: the change menu shows",
   s => s.act(() => press(s.page, "Tab", "Enter"), "Do you want to change anything")],
  ["Continue searches and shows the best combination",
   s => s.act(() => press(s.page, "ArrowUp", "ArrowUp", "Enter"), "The best combination")],
  // Save under a new name, typed with an accented letter that comes without a key event.
  ["a click on Save data opens the save dialog",
   s => s.act(() => s.page.clickAt(300, 27), "Save the data to the file:")],
  ["the name typed, with an accented letter, saves the data", s => s.act(async () => {
    await s.page.keyboard.press("End");
    for (let i = 0; i < 16; i++) await s.page.keyboard.press("Backspace");
    await s.page.keyboard.type("plan-");
    await s.page.keyboard.sendCharacter("é");
    await s.page.keyboard.type(".json");
    await s.page.keyboard.press("Enter");
  }, "The data is saved in plan-é.json.")],
  ["the notice beeps: a 400 Hz square wave, then silence", async s => {
    const sounds = await s.page.evaluate(() => [window.slotsmithSounds.slice(), window.slotsmithTones]);
    return checkThat(sounds[0].join(",").includes("400,0") && sounds[1] > 0, JSON.stringify(sounds));
  }],
  ["the saved file is downloaded under its name, unchanged", async s => {
    const downloaded = await waitForFile(path.join(s.downloads, "plan-é.json")).catch(() => null);
    return checkThat(downloaded !== null && downloaded === await textOf(s, "plan-é.json"),
                     `downloaded ${downloaded && downloaded.length} bytes`);
  }],
  // The week beside the canvas and the printed page come from the same laid-out page.
  ["the result screen's week is drawn beside the canvas, with the subjects' classes", async s => {
    s.week = await s.page.evaluate(() => Array.from(document.querySelectorAll("#week text")).map(t => t.textContent));
    return checkThat(s.week.some(t => t.includes("Math 6")), s.week.slice(0, 8).join(" | "));
  }],
  ["the week is read as its title with its classes in words", async s => {
    const heard = await s.page.accessibility.snapshot({ root: await s.page.$("#week svg") });
    return checkThat(heard && heard.name === "The best combination" &&
                     /[A-Z][a-z]+day \d+:\d\d to \d+:\d\d: Math 6, MATH6-\d+/.test(heard.description || ""),
                     JSON.stringify(heard));
  }],
  ["a click on Print schedule prints through the browser", s => s.act(async () => {
    await s.page.keyboard.press("Escape");  // the notice of the save
    await s.page.waitForText("The best combination");
    await s.page.clickAt(300, 52);
  }, "print dialog")],
  ["the print dialog opens on the laid-out page", async s => {
    s.pdf = await waitForFile(path.join(s.downloads, "timetable-1.pdf")).catch(() => null);
    const prints = await s.page.evaluate(() => window.printDialogs === 1 ? window.slotsmithPrints : []);
    const printed = await s.page.evaluate(() => Array.from(document.querySelectorAll("#printout text")).map(t => t.textContent));
    return checkThat(prints.includes("timetable-1.pdf") && printed.join("|") === s.week.join("|"),
                     `${prints}; ${printed.length} texts`);
  }],
  ["the printed page is downloaded as timetable-1.pdf", s => s.pdf !== null && s.pdf.startsWith("%PDF")],
  // What the print dialog prints: the timetable alone, on one page.
  ["the print dialog prints the timetable alone, on one page", async s => {
    await s.page.emulateMediaType("print");
    const sheet = path.join(s.downloads, "print-dialog.pdf");
    await s.page.pdf({ path: sheet, preferCSSPageSize: true });
    await s.page.emulateMediaType(null);
    const text = h.execFileSync("pdftotext", [sheet, "-"], { encoding: "utf8" });
    const pages = (text.match(/\f/g) || []).length;
    return checkThat(text.includes("The best combination") && !text.includes("Add a schedule") && pages === 1,
                     `${pages} pages: ${text.slice(0, 120)}`);
  }],
  ["the calendar beside it is downloaded as timetable-1.ics", async s => {
    const calendar = await waitForFile(path.join(s.downloads, "timetable-1.ics")).catch(() => null);
    return calendar !== null && calendar.includes("BEGIN:VCALENDAR");
  }],
  ["the printed page holds the texts of the desktop edition's page", async s => {
    const native = nativePrintout(s.env.replay);
    const words = file => h.execFileSync("pdftotext", [file, "-"], { encoding: "utf8" }).split(/\s+/).filter(w => w).sort();
    const ours = words(path.join(s.downloads, "timetable-1.pdf"));
    const theirs = native ? words(native) : [];
    return checkThat(native !== null && JSON.stringify(ours) === JSON.stringify(theirs),
                     `page: ${ours.filter(w => !theirs.includes(w)).slice(0, 10)}; desktop: ${theirs.filter(w => !ours.includes(w)).slice(0, 10)}`);
  }],
  // The next visit finds both files in the folder.
  ["the next visit finds the folder as it was left", async s => {
    await s.page.goto(s.env.url);
    await s.page.waitForText("Choose data input type:");
    const kept = Object.keys(await s.page.folder()).sort();
    return checkThat([NAME, "plan-é.json", "sample.json"].every(f => kept.includes(f)), kept.join(", "));
  }],
];

async function run(env, replay) {
  env.replay = replay;
  const uploads = h.freshDir("upload");
  const s = {
    env, downloads: h.freshDir("downloads"),
    source: path.join(uploads, NAME), other: path.join(uploads, "other", NAME),
    picture: path.join(uploads, "picture.png"),
  };
  fs.copyFileSync(path.join(h.SOURCE, "docs", "frame.png"), s.picture);
  fs.copyFileSync(path.join(h.SOURCE, "data", "sample.json"), s.source);
  fs.mkdirSync(path.dirname(s.other), { recursive: true });
  fs.writeFileSync(s.other, "{}\n");
  s.page = await userPage(env, s.downloads);
  // An action, then the text it must bring.
  s.act = async (action, text) => {
    await s.page.step(action);
    await s.page.waitForText(text);
    return true;
  };
  try {
    for (const [name, step] of STEPS) {
      let verdict;
      try {
        verdict = await step(s);
      } catch (error) {
        verdict = `${error.message}; ${s.page.log.slice(-3).join(" | ")}`;
      }
      if (verdict === true) {
        h.check(name, true);
        continue;
      }
      await s.page.screenshot({ path: path.join(s.downloads, "failed.png") }).catch(() => {});
      h.check(name, false, `${verdict || ""}; picture in ${s.downloads}/failed.png`);
      break;
    }
  } finally {
    await s.page.closeAll();
  }
}

module.exports = { run, userPage };
