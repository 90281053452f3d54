// Sharing the term: #share puts into #share-link a link to this page whose fragment holds the
// term as its data file (the name and the text a save writes, the term dates and the student's
// limits with it), compressed with fflate, and copies it. The fragment never reaches a server.
// Opened in any browser, the link puts the file into the program's folder (asking before
// replacing one of that name) and the load dialog proposes it.
import { deflateSync, inflateSync, strFromU8, strToU8 } from "./fflate.js";
import { folderName, putIntoFolder } from "./folder.js";
import { focusKeys } from "./input.js";
import { running } from "./program.js";
import { say } from "./status.js";

const NAME = "name";
const TERM = "term";
const SHARED_NAME = "shared.json";  // for a link whose name cannot be used
const DATA_FILE = /\.json$/i;

const button = document.getElementById("share");
const field = document.getElementById("share-link");
const copyButton = document.getElementById("share-copy");

// Bytes as base64url, which a fragment carries as it is.
function toBase64Url(bytes) {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64Url(text) {
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
  return Uint8Array.from(binary, c => c.charCodeAt(0));
}

export function linkFor(name, text) {
  const fragment = new URLSearchParams({ [NAME]: name, [TERM]: toBase64Url(deflateSync(strToU8(text), { level: 9 })) });
  return location.origin + location.pathname + "#" + fragment;
}

button.addEventListener("click", () => {
  if (!running()) {
    say("The program is not running.");
    return;
  }
  const shared = UTF8ToString(Module._slotsmith_term_to_share());
  if (shared === "") {
    say("There is no term to share yet: load or enter one first.");
    return;
  }
  const cut = shared.indexOf("\n");
  field.value = linkFor(shared.slice(0, cut), shared.slice(cut + 1));
  field.hidden = false;
  copyButton.hidden = false;
  offerLink();
});

copyButton.addEventListener("click", offerLink);

// The link to the clipboard, and the keys back to the program. Where the browser refuses the
// clipboard, the link waits in its field, marked, for the user to copy; Escape there gives the
// keys back to the program.
async function offerLink() {
  const characters = `The link to the term (${field.value.length} characters)`;
  try {
    await navigator.clipboard.writeText(field.value);
  } catch (error) {  // no clipboard here (a page not served securely), or refused
    field.focus();
    field.select();
    say(`${characters} is ready to copy; Escape goes back to the program.`);
    return;
  }
  focusKeys();
  say(`${characters} is copied.`);
}

field.addEventListener("keydown", event => {
  if (event.key !== "Escape") return;
  event.preventDefault();
  focusKeys();
});

// The term of the address's fragment, if it has one: { name, bytes }, or null. The fragment
// goes at once, so that a reload does not bring the term again.
function termOfAddress() {
  const fragment = new URLSearchParams(location.hash.slice(1));
  if (!fragment.has(TERM)) return null;
  history.replaceState(null, "", location.pathname + location.search);
  try {
    const bytes = inflateSync(fromBase64Url(fragment.get(TERM)));
    strFromU8(bytes);  // the text must be UTF-8, as the program writes it
    const name = folderName(fragment.get(NAME) || "");
    return { name: name && DATA_FILE.test(name) ? name : SHARED_NAME, bytes };
  } catch (error) {
    say("The link's term could not be read: it is not whole. Ask for the link again.");
    return null;
  }
}

let pending = termOfAddress();

// Once the program runs: the shared term into its folder, proposed by the load dialog.
export function takeSharedTerm() {
  const shared = pending;
  pending = null;
  if (!shared || !putIntoFolder(shared.name, shared.bytes, "the shared term")) return;
  Module.ccall("slotsmith_propose_file", null, ["string"], [shared.name]);
  say(`The shared term is in the program's folder as ${shared.name}: Load data proposes it.`);
}

// A link opened where the page is already open changes only the fragment: no new page loads,
// so the term is taken here. Until the program runs the fragment stays, for a reload to take.
window.addEventListener("hashchange", () => {
  if (!new URLSearchParams(location.hash.slice(1)).has(TERM)) return;
  if (!running()) {
    say("The program is not running: reload the page to take the shared term.");
    return;
  }
  pending = termOfAddress();
  takeSharedTerm();
});
