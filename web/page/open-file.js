// "Add a schedule to the program's folder" (#open-file): the chosen file goes into the folder.
import { folderName, putIntoFolder } from "./folder.js";
import { focusKeys } from "./input.js";
import { running } from "./program.js";
import { say } from "./status.js";

const openFile = document.getElementById("open-file");

openFile.addEventListener("change", () => {
  const file = openFile.files[0];
  openFile.value = "";
  if (!file) return;
  const name = folderName(file.name);
  if (!running() || name === null) {
    say(running() ? "That file name cannot be used: " + file.name : "The program is not running.");
    return;
  }
  file.arrayBuffer().then(buffer => {
    if (putIntoFolder(name, new Uint8Array(buffer), "the chosen one")) focusKeys();
  }, error => say("The file could not be read: " + error));
});
