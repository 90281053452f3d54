// The program's folder (its current folder), kept in the browser's storage (IndexedDB) between
// visits; a first visit finds the sample schedule in it. A scripted test run gets a fresh folder
// in memory with the test's files instead.
import { test } from "./probes.js";
import { say } from "./status.js";

export const FOLDER = "/slotsmith";
const DATA = "/usr/share/slotsmith";  // the data the site preloads
const SAMPLE_GIVEN = "slotsmith-sample-given";

let keeping = null;
let keepAgain = false;

// Writes the folder to the browser's storage, one write at a time; resolves once what is there
// now is kept.
export function keepFolder() {
  if (test) return Promise.resolve();
  if (keeping) {
    keepAgain = true;
    return keeping;
  }
  keeping = new Promise(done => FS.syncfs(false, error => {
    if (error) say("Your files could not be kept in this browser: " + error);
    done();
  })).then(() => {
    keeping = null;
    if (keepAgain) {
      keepAgain = false;
      return keepFolder();
    }
  });
  return keeping;
}

// Once per browser, so that a sample the user deleted stays deleted. Storage the browser
// refuses counts as a first visit.
function sampleGiven() {
  try {
    if (localStorage.getItem(SAMPLE_GIVEN)) return true;
    localStorage.setItem(SAMPLE_GIVEN, "1");
  } catch (error) {}
  return false;
}

// Before the program starts (it waits until the folder is read).
export function prepareFolder() {
  FS.mkdir(FOLDER);
  if (test) {
    for (const [name, text] of Object.entries(test.files || {})) FS.writeFile(FOLDER + "/" + name, text);
    FS.chdir(FOLDER);
    return;
  }
  FS.mount(IDBFS, {}, FOLDER);
  addRunDependency("slotsmith-folder");
  FS.syncfs(true, error => {
    if (error) say("Your files from earlier visits could not be read: " + error);
    FS.chdir(FOLDER);
    const own = FS.readdir(FOLDER).filter(name => name !== "." && name !== "..");
    if (own.length === 0 && !sampleGiven()) {
      FS.writeFile(FOLDER + "/sample.json", FS.readFile(DATA + "/sample.json"));
      keepFolder();
    }
    removeRunDependency("slotsmith-folder");
  });
}

// The name a file from outside gets in the folder: no folders in it, nothing hidden; null when
// none can be made.
export function folderName(name) {
  const safe = String(name).replace(/[\/\\]/g, "_");
  return safe === "" || safe.startsWith(".") ? null : safe;
}

// Puts a file from outside the program into its folder, where its load dialog lists it: a file
// of the program's own is never replaced without asking (`what` names the newcomer in the
// question). True when the file is there.
export function putIntoFolder(name, bytes, what) {
  const target = FOLDER + "/" + name;
  if (FS.analyzePath(target).exists &&
      !window.confirm(`The program's folder already has a file ${name}. Replace it with ${what}?`)) {
    say(`The program's ${name} is kept as it was.`);
    return false;
  }
  try {
    FS.writeFile(target, bytes);
  } catch (error) {  // a folder of that name, for instance
    say(`${name} could not be put into the program's folder: ${error.message || error}`);
    return false;
  }
  keepFolder();
  say(name + " is in the program's folder.");
  return true;
}
