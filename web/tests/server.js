// The page's server (web/serve.js) under requests no browser of the page sends: each gets an
// answer, the server goes on, and nothing outside the site comes out.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const { spawnSync } = require("child_process");
const h = require("./harness.js");
const { serve } = require("../serve.js");

// One request as sent, the address untouched; resolves with the status, headers and body.
function request(port, method, address) {
  return new Promise((resolve, reject) => {
    const sent = http.request({ host: "127.0.0.1", port, method, path: address }, response => {
      const parts = [];
      response.on("data", part => parts.push(part));
      response.on("end", () => resolve({
        status: response.statusCode, headers: response.headers, body: Buffer.concat(parts).toString(),
      }));
    });
    sent.on("error", reject);
    sent.end();
  });
}

// A site with a file beside it that no address may reach, and links into and out of the site.
function makeSite() {
  const top = h.freshDir("server");
  const site = path.join(top, "site");
  fs.mkdirSync(path.join(site, "sub"), { recursive: true });
  fs.writeFileSync(path.join(site, "index.html"), "<p>the page</p>");
  fs.writeFileSync(path.join(site, "sub", "a.js"), "// a script");
  fs.writeFileSync(path.join(top, "secret.txt"), "secret");
  fs.symlinkSync(path.join(top, "secret.txt"), path.join(site, "out.txt"));
  fs.symlinkSync(top, path.join(site, "up"));
  fs.symlinkSync("sub/a.js", path.join(site, "in.js"));
  return site;
}

async function run() {
  const site = makeSite();
  const server = await serve(site, 0);
  const port = server.address().port;
  try {
    const cases = [
      // [what, method, address, status, body or null]
      ["the page", "GET", "/", 200, "<p>the page</p>"],
      ["a file in a folder", "GET", "/sub/a.js", 200, "// a script"],
      ["a link that stays in the site", "GET", "/in.js", 200, "// a script"],
      ["HEAD: the headers alone", "HEAD", "/index.html", 200, ""],
      ["a NUL byte", "GET", "/%00", 400, null],
      ["a NUL byte after a name", "GET", "/index.html%00", 400, null],
      ["a broken escape", "GET", "/%E0%A4%A", 400, null],
      ["a missing file", "GET", "/none.js", 404, null],
      ["a folder", "GET", "/sub", 404, null],
      ["an escaped climb out of the site", "GET", "/%2e%2e/secret.txt", 404, null],
      ["a climb behind an escaped slash", "GET", "/..%2fsecret.txt", 404, null],
      ["a link to a file outside", "GET", "/out.txt", 404, null],
      ["a link to a folder outside", "GET", "/up/secret.txt", 404, null],
      ["POST", "POST", "/index.html", 405, null],
      ["DELETE", "DELETE", "/index.html", 405, null],
    ];
    for (const [what, method, address, status, body] of cases) {
      const got = await request(port, method, address);
      h.check(`the server: ${what} (${method} ${address}) gets ${status}`,
              got.status === status && (body === null || got.body === body) &&
              got.headers["x-content-type-options"] === "nosniff" && !got.body.includes("secret") &&
              (status !== 405 || got.headers.allow === "GET, HEAD"),
              JSON.stringify({ status: got.status, headers: got.headers, body: got.body.slice(0, 200) }));
    }
    const after = await request(port, "GET", "/");
    h.check("the server still serves the page after them all", after.status === 200, after.status);

    // `make web-run` on a port another program holds: it says so and how to choose another.
    const second = spawnSync(process.execPath, [path.join(__dirname, "..", "serve.js"), site, String(port)],
                             { encoding: "utf8", timeout: 30000 });
    h.check("a second server on a port in use says that it is taken and how to choose another",
            second.status === 1 && second.stderr.includes(`another program uses port ${port}`) &&
            second.stderr.includes("WEB_PORT="), second.stderr);
  } finally {
    server.close();
  }
}

module.exports = { run };
