// What the page keeps for its tests and benchmarks (web/tests, bench/), on the window. A test
// may ask, before the page loads, for a scripted run (window.slotsmithTest: the script and the
// folder's files) and for the texts drawn (window.slotsmithRecordTexts).
export const test = window.slotsmithTest || null;
export const recordsTexts = Boolean(window.slotsmithRecordTexts);

const KEPT_TEXTS = 1000;  // outside a test, the texts drawn last

Object.assign(window, {
  slotsmithTexts: [],
  slotsmithDownloads: [],
  slotsmithPrints: [],
  slotsmithSounds: [],  // every Sound and NoSound (0) of the program
  slotsmithTones: 0,  // square waves started
  slotsmithWaits: { sleeps: 0, yields: 0 },
  slotsmithExit: null,
  slotsmithFirstPicture: null,  // ms after navigation when the first screen showed
});

export function recordText(line) {
  window.slotsmithTexts.push(line);
  if (!test && window.slotsmithTexts.length > KEPT_TEXTS) window.slotsmithTexts.splice(0, KEPT_TEXTS / 2);
}

// How the program waits: the count of sleeps and of mere yields (ms 0).
export function slept(ms) {
  if (ms > 0) window.slotsmithWaits.sleeps++;
  else window.slotsmithWaits.yields++;
}

export function presented(pixels) {
  if (window.slotsmithFirstPicture !== null) return;
  for (let i = 0; i < pixels.length; i += 4) {
    if (pixels[i] || pixels[i + 1] || pixels[i + 2]) {
      window.slotsmithFirstPicture = performance.now();
      return;
    }
  }
}
