// The page itself: the build it runs (threaded where it is cross-origin isolated), the live
// region and the program's end, leaving it with a term not saved, a character outside Latin-1
// typed, the first screen (its time and its pixels against slotsmith-replay's picture, the
// pointer once the mouse comes), how a waiting menu waits, a click that comes while the
// program sleeps, and keys and a click that come together.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness.js");
const { userPage } = require("./session.js");
const { serve } = require("../serve.js");

// The first screen's time is reported, not judged: a verdict must not depend on the machine's
// speed or load (bench/web_bench.sh measures it against its target).
const FIRST_SCREEN_AIM_MS = 3000;
const IDLE_SPELL_MS = 2000;
const IDLE_SLEEP_MS = 10;  // what the backend sleeps per poll once the program waits

const sleep = ms => new Promise(resume => setTimeout(resume, ms));
// Waits until the program has gone to sleep once more, so that it is waiting again and its
// picture is presented.
async function sleptAgain(page) {
  const before = await page.evaluate(() => window.slotsmithWaits.sleeps);
  await page.waitForFunction(count => window.slotsmithWaits.sleeps > count, {}, before);
}

// Under the project's server the page is cross-origin isolated and runs the threaded build
// with a thread per processor (at most 8); from a plain static host, the one-thread build.
async function threads(env) {
  const plain = await serve(env.site, 0, { isolated: false });
  const page = await userPage(env, h.freshDir("threads-downloads"));
  try {
    for (const [where, url, isolated] of [["the project's server", env.url, true],
                                          ["a plain static host", `http://127.0.0.1:${plain.address().port}/`, false]]) {
      await page.goto(url);
      await page.waitForText("Choose data input type:");
      const seen = await page.evaluate(() => ({
        isolated: window.crossOriginIsolated, threads: Module.slotsmithThreads, cores: navigator.hardwareConcurrency,
        scripts: Array.from(document.scripts).map(s => s.src.split("/").pop()).filter(s => s.startsWith("slotsmith")),
      }));
      const threads = isolated ? Math.min(8, seen.cores) : 1;
      h.check(`${where}: ${isolated ? "cross-origin isolated, " : "not isolated, "}the search on ${threads} thread${threads > 1 ? "s" : ""}`,
              seen.isolated === isolated && seen.threads === threads &&
              seen.scripts.includes(threads > 1 ? "slotsmith-threads.js" : "slotsmith.js"), JSON.stringify(seen));
    }
  } catch (error) {
    h.check("the threads tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
    plain.close();
  }
}

// The texts of every accessibility node below `node`, depth first.
function accessibleTexts(node) {
  if (!node) return [];
  return [node.name || "", ...(node.children || []).flatMap(accessibleTexts)].filter(t => t !== "");
}

// The live region reads the screen: its texts in the accessibility tree, changed with the
// screen and not while only the caret blinks.
async function reader(env) {
  const page = await userPage(env, h.freshDir("reader-downloads"));
  try {
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    await page.waitForFunction(() => document.getElementById("screen-text").textContent.includes("Choose data input type:"));
    const region = await page.$("#screen-text");
    const tree = await page.accessibility.snapshot({ root: region, interestingOnly: false });
    const texts = accessibleTexts(tree);
    h.check("the live region reads the first screen: " + texts.slice(0, 3).join(" | "),
            tree && texts.includes("Choose data input type:") &&
            (await region.evaluate(node => node.getAttribute("aria-live"))) === "polite", JSON.stringify(tree));

    await page.step(async () => {
      await page.keyboard.press("ArrowUp");
      await page.keyboard.press("Enter");
    });
    await page.waitForFunction(() => document.getElementById("screen-text").textContent.includes("Load the data from the file:"));
    await sleptAgain(page);
    const changes = await page.evaluate(async spell => {
      let count = 0;
      const observer = new MutationObserver(records => { count += records.length; });
      observer.observe(document.getElementById("screen-text"), { childList: true, subtree: true, characterData: true });
      const sleepsBefore = window.slotsmithWaits.sleeps;
      await new Promise(resume => setTimeout(resume, spell));
      observer.disconnect();
      return { count, sleeps: window.slotsmithWaits.sleeps - sleepsBefore };
    }, IDLE_SPELL_MS);
    h.check(`the live region follows the next screen and stays as it is while the caret blinks (${changes.sleeps} sleeps)`,
            changes.count === 0, JSON.stringify(changes));
  } catch (error) {
    h.check("the reader tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
  }
}

// Once the program has ended (Quit, Yes), the live region no longer reads its last screen.
async function ending(env) {
  const page = await userPage(env, h.freshDir("ending-downloads"));
  try {
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    await page.step(async () => {
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
    });
    await page.waitForText("Quit?");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.slotsmithExit !== null);
    const region = await page.$eval("#screen-text", node => node.textContent);
    h.check("after Quit the live region says that the program has ended: " + region,
            region.startsWith("The program has ended.") && !region.includes("Quit?"), region);
  } catch (error) {
    h.check("the ending tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
  }
}

// Leaving the page asks first while the program holds a term that its folder does not hold as
// it stands: not after a load, but after the term is changed (the session's last visit shows
// that a saved term leaves without a question).
async function leaving(env) {
  const page = await userPage(env, h.freshDir("leaving-downloads"));
  const asked = [];
  page.on("dialog", dialog => {
    asked.push(dialog.type());
    dialog.accept();
  });
  const keys = async (...names) => { for (const name of names) await page.keyboard.press(name); };
  const changeMenu = "Do you want to change anything";
  const reloadAsks = async () => {
    const before = asked.length;
    await page.reload();
    await page.waitForText("Choose data input type:");
    return asked.slice(before).includes("beforeunload");
  };
  try {
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    await page.step(() => keys("ArrowUp", "Enter"));
    await page.waitForText("Load the data from the file:");
    await page.step(async () => {
      await page.keyboard.type("sample.json");
      await keys("Enter");
    });
    await page.waitForText(changeMenu);
    const afterLoad = await reloadAsks();

    await page.step(() => keys("ArrowUp", "Enter"));
    await page.waitForText("Load the data from the file:");
    await page.step(async () => {
      await page.keyboard.type("sample.json");
      await keys("Enter");
    });
    await page.waitForText(changeMenu);
    await page.step(() => keys("Enter"));  // Subject name
    await page.waitForText("The name of which subject");
    await page.step(() => keys("Enter"));
    await page.waitForText("Enter the subject's name:");
    await page.step(async () => {
      await page.keyboard.type("X");
      await keys("Enter");
    });
    await page.waitForText(changeMenu);
    const afterChange = await reloadAsks();
    h.check("leaving the page asks first when the term is changed and not saved, not after a load",
            !afterLoad && afterChange, JSON.stringify(asked));
  } catch (error) {
    h.check("the leaving tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
  }
}

// A character the program cannot use (outside Latin-1), typed into a name, is left out with a
// message; Escape closes it and the entry goes on.
async function leftOut(env) {
  const page = await userPage(env, h.freshDir("left-out-downloads"));
  try {
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    await page.step(() => page.keyboard.press("Enter"));  // Manual input
    await page.waitForText("How many subjects");
    await page.step(async () => {
      await page.keyboard.type("1");
      await page.keyboard.press("Enter");
    });
    await page.waitForText("Enter the subject's name:");
    await page.step(async () => {
      await page.keyboard.type("Opt");
      await page.keyboard.sendCharacter("\u03a9");  // a Greek capital omega
    });
    await page.waitForText("Left out: only Latin-1 letters");
    await page.step(async () => {
      await page.keyboard.press("Escape");
      await page.keyboard.type("ics");
      await page.keyboard.press("Enter");
    });
    await page.waitForText("How many courses");
    const named = await page.evaluate(() => window.slotsmithTexts.some(t => t.includes("Subject: Optics")));
    h.check("a character outside Latin-1 typed into a name is left out with a message, and the entry goes on",
            named, await page.evaluate(() => window.slotsmithTexts.slice(-5).join(" | ")));
  } catch (error) {
    h.check("the left-out tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
  }
}

async function run(env, replay) {
  await threads(env);
  await reader(env);
  await ending(env);
  await leaving(env);
  await leftOut(env);
  const page = await userPage(env, h.freshDir("page-downloads"));
  try {
    await page.goto(env.url);
    await page.waitForText("Choose data input type:");
    const first = await page.evaluate(() => window.slotsmithFirstPicture);
    h.check(`the first screen shows after loading (${Math.round(first)} ms; the aim is under ` +
            `${FIRST_SCREEN_AIM_MS / 1000} s)`, first !== null);

    // The same screen natively; before the mouse comes over the canvas the page shows no
    // pointer, and then it shows where the mouse is.
    const scripts = h.freshDir("first-script");
    const sameAsNatively = async (name, lines, options) => {
      const script = path.join(scripts, name + ".txt");
      fs.writeFileSync(script, ["wait-text Choose data input type:", ...lines, `snap ${name}`, ""].join("\n"));
      const native = h.replayNatively(replay, name, script, {}, options);
      await sleptAgain(page);  // the picture is presented before the program sleeps
      return h.comparePixels(await h.pngPixels(page, path.join(native.dir, "out", name + ".png")),
                             await h.canvasPixels(page));
    };
    const picture = await sameAsNatively("first", [], ["--no-mouse"]);
    h.check("the canvas shows the native first screen, with no pointer before the mouse comes over it",
            picture.differing === 0, `${picture.differing} pixels differ, first ${picture.first}`);
    const box = await (await page.$("#screen")).boundingBox();
    await page.mouse.move(box.x + 200.5 * box.width / 640, box.y + 150.5 * box.height / 480);
    const moved = await sameAsNatively("moved", ["move 200 150"]);
    h.check("the mouse over the canvas brings the pointer where it is", moved.differing === 0,
            `${moved.differing} pixels differ, first ${moved.first}`);

    // A waiting menu only sleeps: no mere yields, at most one wake-up per sleep.
    await sleptAgain(page);
    const cdp = await page.target().createCDPSession();
    await cdp.send("Performance.enable");
    const metric = async () => (await cdp.send("Performance.getMetrics")).metrics.find(m => m.name === "TaskDuration").value;
    const before = await page.evaluate(() => Object.assign({}, window.slotsmithWaits));
    const busyBefore = await metric();
    await sleep(IDLE_SPELL_MS);
    const after = await page.evaluate(() => Object.assign({}, window.slotsmithWaits));
    const busy = (await metric()) - busyBefore;
    const yields = after.yields - before.yields;
    const sleeps = after.sleeps - before.sleeps;
    h.check(`a waiting menu sleeps between polls (${sleeps} sleeps, ${yields} busy yields in ${IDLE_SPELL_MS} ms; ` +
            `the page was busy ${(100 * busy / (IDLE_SPELL_MS / 1000)).toFixed(1)} % of the time)`,
            yields === 0 && sleeps > 0 && sleeps <= IDLE_SPELL_MS / IDLE_SLEEP_MS + 10);

    // Press and release in one go, while the program sleeps: the click still counts.
    await page.step(() => page.evaluate(() => {
      const canvas = document.getElementById("screen");
      const box = canvas.getBoundingClientRect();
      const at = { clientX: box.left + 100.5 * box.width / 640, clientY: box.top + 210.5 * box.height / 480,
                   pointerId: 1, isPrimary: true, bubbles: true };
      canvas.dispatchEvent(new PointerEvent("pointermove", Object.assign({ buttons: 0 }, at)));
      canvas.dispatchEvent(new PointerEvent("pointerdown", Object.assign({ buttons: 1, button: 0 }, at)));
      canvas.dispatchEvent(new PointerEvent("pointerup", Object.assign({ buttons: 0, button: 0 }, at)));
    }));
    let opened = true;
    await page.waitForText("Load the data from the file:").catch(() => { opened = false; });
    h.check("a click whose press and release come while the program sleeps still counts", opened);

    // A name typed fast and Load clicked at once, all while the program sleeps: it takes the
    // keys first, and then the click.
    const typed = path.join(h.freshDir("typed-fast"), "typed-fast.json");
    fs.copyFileSync(path.join(h.SOURCE, "data", "sample.json"), typed);
    await (await page.$("#open-file")).uploadFile(typed);
    await page.waitForFunction(() => FS.readdir("/slotsmith").includes("typed-fast.json"));
    await sleptAgain(page);
    await page.step(() => page.evaluate(() => {
      const keys = document.getElementById("keys");
      for (const c of "typed-fast.json") {
        keys.value = c;
        keys.dispatchEvent(new InputEvent("input", { data: c, inputType: "insertText", bubbles: true }));
      }
      const canvas = document.getElementById("screen");
      const box = canvas.getBoundingClientRect();
      const at = { clientX: box.left + 470.5 * box.width / 640, clientY: box.top + 408.5 * box.height / 480,
                   pointerId: 1, isPrimary: true, bubbles: true };
      canvas.dispatchEvent(new PointerEvent("pointermove", Object.assign({ buttons: 0 }, at)));
      canvas.dispatchEvent(new PointerEvent("pointerdown", Object.assign({ buttons: 1, button: 0 }, at)));
      canvas.dispatchEvent(new PointerEvent("pointerup", Object.assign({ buttons: 0, button: 0 }, at)));
    }));
    let loaded = true;
    await page.waitForText("Do you want to change anything").catch(() => { loaded = false; });
    const seen = await page.evaluate(() => window.slotsmithTexts.slice(0, 4));
    h.check("a name typed fast and Load clicked at once: the whole name is loaded", loaded, seen.join(" | "));
  } catch (error) {
    h.check("the page tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
  }
}

module.exports = { run };
