// Leaving the page (a reload, the tab closed, another address) while the program holds a term
// that its folder does not hold as it stands (typed in, changed, a catalogue's subjects or
// limits not saved yet) asks first, with the browser's own question: the term would be lost.
import { FOLDER } from "./folder.js";
import { test } from "./probes.js";
import { running } from "./program.js";

function termUnsaved() {
  if (!running()) return false;
  const shared = UTF8ToString(Module._slotsmith_term_to_share());
  if (shared === "") return false;
  const cut = shared.indexOf("\n");
  const name = shared.slice(0, cut);
  const path = name.startsWith("/") ? name : FOLDER + "/" + name;
  try {
    return FS.readFile(path, { encoding: "utf8" }) !== shared.slice(cut + 1);
  } catch (error) {  // not in the folder at all
    return true;
  }
}

// A scripted test run leaves the page without asking.
if (!test) {
  window.addEventListener("beforeunload", event => {
    if (!termUnsaved()) return;
    event.preventDefault();
    event.returnValue = "";  // what older browsers look for
  });
}
