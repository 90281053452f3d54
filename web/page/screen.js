// The program's picture on the canvas.
import { presented } from "./probes.js";

const canvas = document.getElementById("screen");
const context = canvas.getContext("2d", { alpha: false });
const image = context.createImageData(canvas.width, canvas.height);

export { canvas };

// 640 x 480 red, green, blue, alpha quadruples.
export function present(pixels) {
  image.data.set(pixels);
  context.putImageData(image, 0, 0);
  presented(pixels);
}
