// The program's speaker: a quiet square wave through WebAudio, which browsers allow only after
// the user did something on the page (startAudio, called on a key or a click).
const VOLUME = 0.05;

let audio = null;
let tone = null;
let wantedHz = 0;

function play(hz) {
  if (tone) {
    tone.stop();
    tone = null;
  }
  if (!audio || hz <= 0) return;
  const gain = audio.createGain();
  gain.gain.value = VOLUME;
  gain.connect(audio.destination);
  tone = audio.createOscillator();
  tone.type = "square";
  tone.frequency.value = hz;
  tone.connect(gain);
  tone.start();
  window.slotsmithTones++;
}

export function startAudio() {
  if (audio) return;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  audio = new Context();
  play(wantedHz);
}

// The program's Sound and NoSound (0).
export function sound(hz) {
  window.slotsmithSounds.push(hz);
  wantedHz = hz;
  play(hz);
}
