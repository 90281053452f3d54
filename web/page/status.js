// The bar's status line, where the page tells the user what happened.
const status = document.getElementById("status");

export function say(text) {
  status.textContent = text;
}
