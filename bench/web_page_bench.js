// The browser edition's page in headless Chromium: the first screen after navigation and the
// share of a core a waiting menu takes. Usage (from bench/web_bench.sh):
//   node bench/web_page_bench.js SITE [LOADS [IDLE_SECONDS]]
"use strict";
const path = require("path");
const h = require(path.join(__dirname, "..", "web", "tests", "harness.js"));

async function main() {
  const [site, loads = 5, idleSeconds = 10] = process.argv.slice(2);
  const env = await h.start(site);
  try {
    const firsts = [];
    for (let i = 0; i < Number(loads); i++) {
      const page = await h.openPage(env.browser);
      await page.goto(env.url);
      await page.waitForFunction("window.slotsmithFirstPicture !== null", { timeout: 30000 });
      firsts.push(await page.evaluate(() => window.slotsmithFirstPicture));
      if (i + 1 < Number(loads)) await page.closeAll();
      else {
        // The input-type menu waits; the page's main thread is busy for this share of the time.
        await new Promise(resume => setTimeout(resume, 1000));
        const cdp = await page.target().createCDPSession();
        await cdp.send("Performance.enable");
        const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find(m => m.name === "TaskDuration").value;
        const before = await busy();
        await new Promise(resume => setTimeout(resume, Number(idleSeconds) * 1000));
        const share = (await busy() - before) / Number(idleSeconds);
        console.log(`waiting menu: ${(100 * share).toFixed(1)} % of one core over ${idleSeconds} s (target: under 5 %)`);
        await page.closeAll();
      }
    }
    firsts.sort((a, b) => a - b);
    console.log(`first screen after navigation: median ${Math.round(firsts[firsts.length >> 1])} ms, ` +
                `${firsts.map(Math.round).join(", ")} ms over ${loads} loads (target: 1500 ms)`);
  } finally {
    await env.browser.close();
    env.server.close();
  }
}

main();
