// The best combinations side by side (#compare): after a search, every place found as its
// printed page's week, with its figures, the place the program shows marked. A click on one
// shows it in the program, as Continue would. They wrap as the window narrows.
import * as drawing from "./drawing.js";
import { running } from "./program.js";

const compare = document.getElementById("compare");

function card(place, shown) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "place";
  button.dataset.position = place.position;
  if (place.position === shown) button.setAttribute("aria-current", "true");
  const caption = document.createElement("span");
  caption.className = "figures";
  const title = document.createElement("strong");
  title.textContent = place.page.title;
  caption.append(title, ...place.page.figures.map(figure => {
    const line = document.createElement("span");
    line.textContent = figure;
    return line;
  }));
  button.append(drawing.svg(place.page), caption);
  button.addEventListener("click", () => {
    if (running()) Module._slotsmith_choose_place(place.position);
  });
  return button;
}

export function showPlaces(json) {
  if (!json) {
    compare.replaceChildren();
    return;
  }
  const { shown, places } = JSON.parse(json);
  compare.replaceChildren(...places.map(place => card(place, shown)));
}
