// The program itself: the build the page loads (threaded where the page may share memory with
// workers), its start and its end, and strings handed to it.
import { test, recordsTexts } from "./probes.js";
import { showScreenTexts } from "./reader.js";
import { canvas } from "./screen.js";
import { sound } from "./speaker.js";
import { say } from "./status.js";

const MAX_THREADS = 8;  // the search's threads at most, however many processors there are

let isRunning = false;
let stopped = false;

export function running() {
  return isRunning;
}

// Strings to the program: the memory is the program's, freed after the call.
export function withString(text, call) {
  const size = lengthBytesUTF8(text) + 1;
  const pointer = Module._malloc(size);
  stringToUTF8(text, pointer, size);
  try {
    return call(pointer);
  } finally {
    Module._free(pointer);
  }
}

// The threaded build where the page is cross-origin isolated, with a thread for each processor
// up to MAX_THREADS (fewer if the address asks for them: ?threads=N); otherwise one thread.
function threadsToUse() {
  if (!window.crossOriginIsolated || typeof SharedArrayBuffer !== "function") return 1;
  const asked = Number(new URLSearchParams(location.search).get("threads")) || MAX_THREADS;
  return Math.max(1, Math.min(MAX_THREADS, navigator.hardwareConcurrency || 1, asked));
}

// The end, said in the bar and, in place of the last screen's texts, in the live region.
function tellEnd(text) {
  say(text);
  showScreenTexts(text);
}

// exit() ends by throwing ExitStatus, also when the program itself calls it; anything else
// that ends the program's call, or aborts it, stops it.
function ended(error) {
  if (stopped || (error && error.name === "ExitStatus")) return;
  isRunning = false;
  stopped = true;
  sound(0);
  tellEnd("The program stopped: " + error);
}

// Loads and starts the program; `page` is what it calls in the page (platform/web_page.cpp),
// `prepare` runs before it starts; `started` once it runs.
export function startProgram(page, prepare, started) {
  const threads = threadsToUse();
  window.Module = {
    canvas: canvas,
    slotsmithThreads: threads,
    slotsmithScript: test ? test.script : undefined,
    slotsmithScriptMouse: test ? test.mouse !== false : true,
    slotsmithRecordTexts: recordsTexts,
    slotsmithPage: page,
    preRun: [prepare],
    // main waits for the user by handing control back to the page, so its end comes later
    // than its first return: the asynchronous call tells when it really ends.
    onRuntimeInitialized: () => {
      isRunning = true;
      started();
      Promise.resolve(Module.ccall("main", "number", [], [], { async: true }))
        .then(code => {
          Module._slotsmith_present();
          try {
            exit(code);
          } catch (error) {
            ended(error);
          }
        }, ended);
    },
    onAbort: what => ended(`Aborted(${what})`),
    onExit: code => {
      isRunning = false;
      stopped = true;
      window.slotsmithExit = code;
      sound(0);
      tellEnd("The program has ended. Reload the page to start it again.");
    },
    print: text => console.log(text),
    printErr: text => console.warn(text),
  };
  const script = document.createElement("script");
  script.src = threads > 1 ? "slotsmith-threads.js" : "slotsmith.js";
  script.async = true;
  document.body.appendChild(script);

  // Before the program runs, an error of its own script means that it cannot start (a file of
  // the site that did not come, for instance). Other errors of the window are not the program's
  // (the browser's notes on the page's layout among them): only its real end says it ended.
  window.addEventListener("error", event => {
    if (!isRunning && /\/slotsmith(-threads)?\.js$/.test(event.filename || "")) ended(event.error || event.message);
  });
}
