// Keys, text and the pointer to the program. Keys and characters come through a hidden text
// field that keeps the focus (typed, composed, pasted or dictated text arrives there too); the
// pointer's position is taken in the program's 640 x 480 picture.
import { running, withString } from "./program.js";
import { startAudio } from "./speaker.js";

const WIDTH = 640;
const HEIGHT = 480;

const canvas = document.getElementById("screen");
const keys = document.getElementById("keys");

export function focusKeys() {
  keys.focus({ preventScroll: true });
}

function keyDown(event) {
  startAudio();
  if (!running() || event.altKey || event.metaKey || event.isComposing) return;
  const queued = withString(event.code, code => Module._slotsmith_key_down(
      code, event.shiftKey, event.ctrlKey, event.getModifierState("NumLock")));
  if (queued) event.preventDefault();  // no character, no browser shortcut
}
keys.addEventListener("keydown", keyDown);

function takeText() {
  const text = keys.value;
  keys.value = "";
  if (text && running()) withString(text, pointer => Module._slotsmith_text(pointer));
}
keys.addEventListener("input", event => {
  if (!event.isComposing) takeText();
});
keys.addEventListener("compositionend", takeText);

// Keys while nothing else has the focus, or the canvas (a click or Tab can give it the focus):
// this key goes to the program, its character and the next keys come through the field.
document.addEventListener("keydown", event => {
  if (event.target !== document.body && event.target !== canvas) return;
  focusKeys();
  keyDown(event);
}, true);

function pointerAt(event) {
  const box = canvas.getBoundingClientRect();
  const x = Math.floor((event.clientX - box.left) * WIDTH / box.width);
  const y = Math.floor((event.clientY - box.top) * HEIGHT / box.height);
  if (running()) Module._slotsmith_pointer(x, y, event.buttons & 7);
}
canvas.addEventListener("pointerdown", event => {
  startAudio();
  canvas.setPointerCapture(event.pointerId);
  pointerAt(event);
  event.preventDefault();
  focusKeys();
});
canvas.addEventListener("pointermove", pointerAt);
canvas.addEventListener("pointerup", pointerAt);
canvas.addEventListener("contextmenu", event => event.preventDefault());
