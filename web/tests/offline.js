// The installable page that works offline: its manifest and service worker after a first
// visit, a new build that the page announces and takes on request, and a reload with the
// server gone. On a copy of the site with a server of its own, so that a new build can be made
// in it and the server stopped.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness.js");
const { serve } = require("../serve.js");
const { userPage } = require("./session.js");

const STEP_LIMIT_MS = 30000;
const STAMP = path.join(h.SOURCE, "web", "stamp-site.js");
const NEW_BUILD_MARK = '<meta name="build" content="newer">';
const isNewBuild = () => document.querySelector('meta[name="build"]') !== null;

async function run(env) {
  const site = h.freshDir("offline-site");
  fs.cpSync(env.site, site, { recursive: true });
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const page = await userPage(env, h.freshDir("offline-downloads"));
  let serving = true;
  try {
    await page.goto(url);
    await page.waitForText("Choose data input type:");
    // Active once it has taken the whole site, and in charge of the page.
    let active = true;
    await page.waitForFunction(async () => navigator.serviceWorker.controller !== null &&
                                            (await navigator.serviceWorker.ready).active.state === "activated",
                               { timeout: STEP_LIMIT_MS }).catch(() => { active = false; });
    const worker = await page.evaluate(async () => ({ state: (await navigator.serviceWorker.ready).active.state,
                                                      kept: (await caches.keys()).length }));
    h.check("the service worker is active after a first visit", active && worker.kept === 1,
            JSON.stringify(worker));

    const cdp = await page.target().createCDPSession();
    const manifest = await cdp.send("Page.getAppManifest");
    const installable = await cdp.send("Page.getInstallabilityErrors");
    const sizes = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const data = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of data.icons) {
        const image = new Image();
        image.src = new URL(icon.src, link.href).href;
        await image.decode();
        icons.push(`${image.naturalWidth}x${image.naturalHeight}`);
      }
      return { display: data.display, icons };
    });
    h.check("the manifest is linked: standalone, the icon at 192 and 512 pixels, installable",
            manifest.errors.length === 0 &&
            // A test's browser context is off the record, where nothing installs.
            installable.installabilityErrors.every(e => e.errorId === "in-incognito") &&
            sizes.display === "standalone" && sizes.icons.join(" ") === "192x192 512x512",
            JSON.stringify({ errors: manifest.errors, installable: installable.installabilityErrors, sizes }));

    // A new build on the server: the page in use says so, and reloads into it on request.
    const index = path.join(site, "index.html");
    fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace("</head>", NEW_BUILD_MARK + "\n</head>"));
    h.execFileSync("node", [STAMP, site]);
    await page.reload();
    await page.waitForText("Choose data input type:");
    const old = await page.evaluate(isNewBuild);
    let offered = true;
    await page.waitForSelector("#update:not([hidden])", { timeout: STEP_LIMIT_MS }).catch(() => { offered = false; });
    h.check("a new build is announced while the page goes on with the one it has", offered && !old);
    if (offered) {
      await Promise.all([page.waitForNavigation({ timeout: STEP_LIMIT_MS }), page.click("#update-reload")]);
      await page.waitForText("Choose data input type:");
      h.check("Reload now brings the new build", await page.evaluate(isNewBuild));
    }

    // The server gone: the kept site still opens.
    await new Promise(done => server.close(done));
    serving = false;
    await page.reload();
    let shown = true;
    await page.waitForText("Choose data input type:").catch(() => { shown = false; });
    h.check("a reload with the server gone shows the first screen", shown, page.log.slice(-3).join(" | "));
  } catch (error) {
    h.check("the offline tests run to their end", false, `${error.message}; ${page.log.slice(-3).join(" | ")}`);
  } finally {
    await page.closeAll();
    if (serving) server.close();
  }
}

module.exports = { run };
