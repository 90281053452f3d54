// The page around the program: the canvas it draws on, the keys, text and pointer it reads,
// the speaker, and its folder, kept in the browser's storage between visits.
"use strict";

(function () {
  const FOLDER = "/slotsmith";  // the program's current folder
  const DATA = "/usr/share/slotsmith";  // the data the site preloads
  const WIDTH = 640;
  const HEIGHT = 480;
  const MAX_THREADS = 8;  // the search's threads at most, however many processors there are

  const canvas = document.getElementById("screen");
  const keys = document.getElementById("keys");
  const status = document.getElementById("status");
  const openFile = document.getElementById("open-file");
  const context = canvas.getContext("2d", { alpha: false });
  const image = context.createImageData(WIDTH, HEIGHT);

  // A test may ask for a scripted run before the page loads (see web/tests).
  const test = window.slotsmithTest || null;
  let running = false;

  function say(text) {
    status.textContent = text;
  }

  // Strings to the program: the memory is the program's, freed after the call.
  function withString(text, call) {
    const size = lengthBytesUTF8(text) + 1;
    const pointer = Module._malloc(size);
    stringToUTF8(text, pointer, size);
    try {
      return call(pointer);
    } finally {
      Module._free(pointer);
    }
  }

  // --- The speaker -------------------------------------------------------------------------
  let audio = null;
  let tone = null;
  let wantedHz = 0;
  function startAudio() {  // browsers allow sound only after the user did something
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    play(wantedHz);
  }
  function play(hz) {
    if (tone) {
      tone.stop();
      tone = null;
    }
    if (!audio || hz <= 0) return;
    const gain = audio.createGain();
    gain.gain.value = 0.05;
    gain.connect(audio.destination);
    tone = audio.createOscillator();
    tone.type = "square";
    tone.frequency.value = hz;
    tone.connect(gain);
    tone.start();
    window.slotsmithTones++;
  }
  function sound(hz) {  // the program's Sound and NoSound (0)
    window.slotsmithSounds.push(hz);
    wantedHz = hz;
    play(hz);
  }

  // --- The folder ----------------------------------------------------------------------------
  let keeping = null;
  let keepAgain = false;
  function keepFolder() {  // writes the folder to the browser's storage, one write at a time
    if (test) return;
    if (keeping) {
      keepAgain = true;
      return;
    }
    keeping = new Promise(done => FS.syncfs(false, error => {
      if (error) say("Your files could not be kept in this browser: " + error);
      done();
    })).then(() => {
      keeping = null;
      if (keepAgain) {
        keepAgain = false;
        keepFolder();
      }
    });
  }

  function offerDownload(path, name) {
    download(name, new Blob([FS.readFile(path)], { type: "application/octet-stream" }));
  }

  // Once per browser, so that a sample the user deleted stays deleted. Storage the browser
  // refuses counts as a first visit.
  function sampleGiven() {
    try {
      if (localStorage.getItem("slotsmith-sample-given")) return true;
      localStorage.setItem("slotsmith-sample-given", "1");
    } catch (error) {}
    return false;
  }

  function prepareFolder() {
    FS.mkdir(FOLDER);
    if (test) {  // a fresh folder in memory with the test's files
      for (const [name, text] of Object.entries(test.files || {})) FS.writeFile(FOLDER + "/" + name, text);
      FS.chdir(FOLDER);
      return;
    }
    FS.mount(IDBFS, {}, FOLDER);
    addRunDependency("slotsmith-folder");
    FS.syncfs(true, error => {
      if (error) say("Your files from earlier visits could not be read: " + error);
      FS.chdir(FOLDER);
      // A first visit finds the sample schedule in the folder.
      const own = FS.readdir(FOLDER).filter(name => name !== "." && name !== "..");
      if (own.length === 0 && !sampleGiven()) {
        FS.writeFile(FOLDER + "/sample.json", FS.readFile(DATA + "/sample.json"));
        keepFolder();
      }
      removeRunDependency("slotsmith-folder");
    });
  }

  // The chosen file goes into the program's folder, where its load dialog lists it.
  openFile.addEventListener("change", () => {
    const file = openFile.files[0];
    openFile.value = "";
    if (!file) return;
    const name = file.name.replace(/[\/\\]/g, "_");
    if (!running || name === "" || name.startsWith(".")) {
      say(running ? "That file name cannot be used: " + file.name : "The program is not running.");
      return;
    }
    const target = FOLDER + "/" + name;
    // A file of the program's own is never replaced without asking.
    if (FS.analyzePath(target).exists &&
        !window.confirm(`The program's folder already has a file ${name}. Replace it with the chosen one?`)) {
      say(`The program's ${name} is kept as it was.`);
      return;
    }
    file.arrayBuffer().then(buffer => {
      try {
        FS.writeFile(target, new Uint8Array(buffer));
      } catch (error) {  // a folder of that name, for instance
        say(`${name} could not be put into the program's folder: ${error.message || error}`);
        return;
      }
      keepFolder();
      say(name + " is in the program's folder.");
      keys.focus();
    }, error => say("The file could not be read: " + error));
  });

  // --- Printing and the week beside the canvas ---------------------------------------------
  const week = document.getElementById("week");
  const printout = document.getElementById("printout");
  const drawing = window.slotsmithPageDrawing;
  let pdfLibrary = null;
  function loadPdfLibrary() {  // only when the first page is printed
    if (!pdfLibrary) {
      pdfLibrary = new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = "jspdf.umd.min.js";
        script.onload = resolve;
        script.onerror = () => reject(new Error("the PDF library could not be loaded"));
        document.head.appendChild(script);
      });
    }
    return pdfLibrary;
  }

  function download(name, blob) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    window.slotsmithDownloads.push({ name: name, size: blob.size });
  }

  function print(name, json) {
    const page = JSON.parse(json);
    printout.replaceChildren(drawing.svg(page));
    // The print dialog after the program has shown its notice.
    setTimeout(() => {
      window.slotsmithPrints.push(name);
      window.print();
    }, 0);
    loadPdfLibrary().then(() => download(name, drawing.pdf(page)),
                          error => say("The PDF file could not be made: " + error.message));
  }

  function showBeside(json) {
    week.replaceChildren(...(json ? [drawing.svg(JSON.parse(json))] : []));
  }

  // --- Keys, text and the pointer ------------------------------------------------------------
  function keyDown(event) {
    startAudio();
    if (!running || event.altKey || event.metaKey || event.isComposing) return;
    const queued = withString(event.code, code => Module._slotsmith_key_down(
        code, event.shiftKey, event.ctrlKey, event.getModifierState("NumLock")));
    if (queued) event.preventDefault();  // no character, no browser shortcut
  }
  keys.addEventListener("keydown", keyDown);
  // Characters come through the text field: typed, composed, pasted or dictated.
  function takeText() {
    const text = keys.value;
    keys.value = "";
    if (text && running) withString(text, pointer => Module._slotsmith_text(pointer));
  }
  keys.addEventListener("input", event => {
    if (!event.isComposing) takeText();
  });
  keys.addEventListener("compositionend", takeText);
  // Keys while nothing else has the focus, or the canvas (a click or Tab can give it the focus):
  // this key goes to the program, its character and the next keys come through the field.
  document.addEventListener("keydown", event => {
    if (event.target !== document.body && event.target !== canvas) return;
    keys.focus({ preventScroll: true });
    keyDown(event);
  }, true);

  function pointerAt(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * WIDTH / box.width);
    const y = Math.floor((event.clientY - box.top) * HEIGHT / box.height);
    if (running) Module._slotsmith_pointer(x, y, event.buttons & 7);
  }
  canvas.addEventListener("pointerdown", event => {
    startAudio();
    canvas.setPointerCapture(event.pointerId);
    pointerAt(event);
    event.preventDefault();
    keys.focus({ preventScroll: true });
  });
  canvas.addEventListener("pointermove", pointerAt);
  canvas.addEventListener("pointerup", pointerAt);
  canvas.addEventListener("contextmenu", event => event.preventDefault());

  // The canvas takes the height the bar above it leaves, rounded up so that it never overflows
  // the window. The change waits for the next frame: made in the observer's own call, the canvas's
  // new size (and a scroll bar it brings or takes away) would resize the bar again in the same
  // frame, which the browser reports as an error of the page.
  const bar = document.getElementById("bar");
  let barHeight = "";
  new ResizeObserver(() => requestAnimationFrame(() => {
    const height = Math.ceil(bar.getBoundingClientRect().height) + "px";
    if (height === barHeight) return;
    barHeight = height;
    document.documentElement.style.setProperty("--bar", height);
  })).observe(bar);

  // --- The program ---------------------------------------------------------------------------
  window.slotsmithTexts = [];
  window.slotsmithDownloads = [];
  window.slotsmithPrints = [];
  window.slotsmithSounds = [];  // every Sound and NoSound (0) of the program
  window.slotsmithTones = 0;  // square waves started
  window.slotsmithWaits = { sleeps: 0, yields: 0 };
  window.slotsmithExit = null;
  window.slotsmithFirstPicture = null;  // ms after navigation when the first screen showed

  // exit() ends by throwing ExitStatus, also when the program itself calls it; anything else
  // that ends the program's call, or aborts it, stops it.
  let stopped = false;
  function ended(error) {
    if (stopped || (error && error.name === "ExitStatus")) return;
    running = false;
    stopped = true;
    sound(0);
    say("The program stopped: " + error);
  }

  function present(pixels) {
    image.data.set(pixels);
    context.putImageData(image, 0, 0);
    if (window.slotsmithFirstPicture === null) {
      for (let i = 0; i < pixels.length; i += 4) {
        if (pixels[i] || pixels[i + 1] || pixels[i + 2]) {
          window.slotsmithFirstPicture = performance.now();
          break;
        }
      }
    }
  }

  window.Module = {
    canvas: canvas,
    slotsmithScript: test ? test.script : undefined,
    slotsmithScriptMouse: test ? test.mouse !== false : true,
    slotsmithRecordTexts: Boolean(window.slotsmithRecordTexts),
    slotsmithPage: {
      present: present,
      sound: sound,
      keepFolder: keepFolder,
      offerDownload: offerDownload,
      print: print,
      showBeside: showBeside,
      recordText: line => {
        window.slotsmithTexts.push(line);
        if (!test && window.slotsmithTexts.length > 1000) window.slotsmithTexts.splice(0, 500);
      },
      // How the program waits: the count of sleeps and of mere yields (ms 0).
      slept: ms => {
        if (ms > 0) window.slotsmithWaits.sleeps++;
        else window.slotsmithWaits.yields++;
      },
    },
    preRun: [prepareFolder],
    // main waits for the user by handing control back to the page, so its end comes later
    // than its first return: the asynchronous call tells when it really ends.
    onRuntimeInitialized: () => {
      running = true;
      keys.focus();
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
      running = false;
      stopped = true;
      window.slotsmithExit = code;
      sound(0);
      say("The program has ended. Reload the page to start it again.");
    },
    print: text => console.log(text),
    printErr: text => console.warn(text),
  };
  // The threaded build where the page may share memory with workers (a cross-origin isolated
  // page), with a thread for each processor up to MAX_THREADS (fewer if the address asks for
  // them: ?threads=N); otherwise the one-thread build.
  function threadsToUse() {
    if (!window.crossOriginIsolated || typeof SharedArrayBuffer !== "function") return 1;
    const asked = Number(new URLSearchParams(location.search).get("threads")) || MAX_THREADS;
    return Math.max(1, Math.min(MAX_THREADS, navigator.hardwareConcurrency || 1, asked));
  }
  Module.slotsmithThreads = threadsToUse();
  const program = document.createElement("script");
  program.src = Module.slotsmithThreads > 1 ? "slotsmith-threads.js" : "slotsmith.js";
  program.async = true;
  document.body.appendChild(program);

  // What the program wrote last is kept when the user leaves the page.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden" && running) keepFolder();
  });
  // Before the program runs, an error of its own script means that it cannot start (a file of
  // the site that did not come, for instance). Other errors of the window are not the program's
  // (the browser's notes on the page's layout among them): only its real end says it ended.
  window.addEventListener("error", event => {
    if (!running && /\/slotsmith\.js$/.test(event.filename || "")) ended(event.error || event.message);
  });
})();
