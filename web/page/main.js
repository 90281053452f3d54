// The page around the program: each module has one job; this one hands the program the
// page's calls (platform/web_page.cpp) and starts it.
import { showPlaces } from "./compare.js";
import { offerDownload } from "./downloads.js";
import { keepFolder, prepareFolder } from "./folder.js";
import { focusKeys } from "./input.js";
import "./layout.js";
import "./leaving.js";
import "./offline.js";
import "./open-file.js";
import { print } from "./printing.js";
import { recordText, slept } from "./probes.js";
import { running, startProgram } from "./program.js";
import { showScreenTexts } from "./reader.js";
import { takeSharedTerm } from "./share.js";
import { present } from "./screen.js";
import { sound } from "./speaker.js";
import { showBeside } from "./week.js";

startProgram({ present, sound, keepFolder, offerDownload, print, showBeside, showPlaces, showScreenTexts,
                recordText, slept }, prepareFolder, () => {
  takeSharedTerm();
  focusKeys();
});

// What the program wrote last is kept when the user leaves the page.
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden" && running()) keepFolder();
});
