// The site kept in the browser by its service worker (web/service-worker.js), so that the page
// opens offline after a first visit. When a newer build has come, the bar says so and the page
// reloads on the user's word, once the program's folder is kept.
import { keepFolder } from "./folder.js";
import { test } from "./probes.js";

const UPDATE_LOOK_MS = 60 * 60 * 1000;  // a page left open looks for a new build this often
const TAKE_OVER = "take-over";

const notice = document.getElementById("update");
const reload = document.getElementById("update-reload");

function offer(worker) {
  if (!navigator.serviceWorker.controller) return;  // the first visit: nothing is old
  notice.hidden = false;
  reload.onclick = () => {
    reload.disabled = true;
    navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
    keepFolder().then(() => worker.postMessage(TAKE_OVER));
  };
}

// A scripted test run leaves the site's storage alone.
if ("serviceWorker" in navigator && !test) {
  navigator.serviceWorker.register("service-worker.js").then(registration => {
    if (registration.waiting) offer(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") offer(worker);
      });
    });
    setInterval(() => registration.update().catch(() => {}), UPDATE_LOOK_MS);
  }, error => console.warn("The site cannot be kept for offline use: " + error.message));
}
