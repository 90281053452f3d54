// "Add a schedule to the program's folder" (#open-file): the chosen file goes into the folder.
import { folderName, putIntoFolder } from "./folder.js";
import { focusKeys } from "./input.js";
import { running } from "./program.js";
import { say } from "./status.js";

const openFile = document.getElementById("open-file");

// What the program's load dialog lists: its data files (.json) and catalogues (.csv, or .tsv
// when separated by tabs, in any case). The picker only proposes them; a file chosen from all
// files is checked here.
const loadable = name => name.endsWith(".json") || /\.[ct]sv$/i.test(name);

openFile.addEventListener("change", () => {
  const file = openFile.files[0];
  openFile.value = "";
  if (!file) return;
  if (!loadable(file.name)) {
    say(`${file.name} is not added: the program loads only schedules (.json) and catalogues (.csv), also tab-separated (.tsv).`);
    return;
  }
  const name = folderName(file.name);
  if (!running() || name === null) {
    say(running() ? "That file name cannot be used: " + file.name : "The program is not running.");
    return;
  }
  file.arrayBuffer().then(buffer => {
    if (putIntoFolder(name, new Uint8Array(buffer), "the chosen one")) focusKeys();
  }, error => say("The file could not be read: " + error));
});
