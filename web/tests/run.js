// The browser edition's tests: `node web/tests/run.js SITE NATIVE_BUILD [GROUP...]` serves SITE on
// 127.0.0.1, drives headless Chromium and compares with NATIVE_BUILD's slotsmith-replay.
// Groups: server, scenarios, session, page, window, offline, share, compare (all of them by default). Ends with `N passed, N failed`.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness.js");

const GROUPS = {
  server: require("./server.js"),
  scenarios: require("./scenarios.js"),
  session: require("./session.js"),
  page: require("./page.js"),
  window: require("./window.js"),
  offline: require("./offline.js"),
  share: require("./share.js"),
  compare: require("./compare.js"),
};

async function main() {
  const [site, build, ...chosen] = process.argv.slice(2);
  const replay = build && path.resolve(build, "flow", "slotsmith-replay");
  if (!site || !fs.existsSync(path.join(site, "index.html")) || !fs.existsSync(replay)) {
    console.error("usage: node web/tests/run.js SITE NATIVE_BUILD [server|scenarios|session|page|window|offline|share|compare...]\n" +
                  "(make web builds SITE, make build the native slotsmith-replay)");
    process.exit(2);
  }
  const env = await h.start(site);
  try {
    for (const name of chosen.length ? chosen : Object.keys(GROUPS)) {
      if (!GROUPS[name]) throw new Error("no such group of tests: " + name);
      await GROUPS[name].run(env, replay);
    }
  } catch (error) {
    h.check("the tests run to the end", false, error.stack);
  } finally {
    await env.browser.close();
    env.server.close();
    h.removeRunFolder();
  }
  console.log(`${h.results.passed} passed, ${h.results.failed} failed`);
  process.exit(h.results.failed === 0 ? 0 : 1);
}

main();
