// The week of the combination on a result screen, drawn below the picture as the printed page
// shows it.
import * as drawing from "./drawing.js";

const week = document.getElementById("week");

export function showBeside(json) {
  week.replaceChildren(...(json ? [drawing.svg(JSON.parse(json))] : []));
}
