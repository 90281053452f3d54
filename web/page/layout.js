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
