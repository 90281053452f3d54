// What the screen says, for screen readers: a live region below the picture holds the texts the
// program's screen shows, in reading order, a paragraph for each row; the program hands them
// over when they change (a new screen, an entry typed, a count that moves on), not when only the
// caret blinks.
const region = document.getElementById("screen-text");

export function showScreenTexts(text) {
  const lines = text.split("\n").filter(line => line !== "");
  region.replaceChildren(...lines.map(line => {
    const paragraph = document.createElement("p");
    paragraph.textContent = line;
    return paragraph;
  }));
}
