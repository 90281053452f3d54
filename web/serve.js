// Serves a folder of static files on 127.0.0.1: `node web/serve.js FOLDER [PORT]` prints the
// address; the browser tests start it from their own code (serve(folder, port)). Its headers
// make the page cross-origin isolated, so that the program runs its search on threads.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

// Cross-origin isolation: the page shares no window with other sites and loads nothing from
// them, which lets it have shared memory.
const ISOLATION = {
  "Cross-Origin-Opener-Policy": "same-origin",
  "Cross-Origin-Embedder-Policy": "require-corp",
};

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

// Every answer says what it is; a browser never guesses another type from the content.
function answer(response, status, headers = {}, body = "") {
  response.writeHead(status, Object.assign({ "X-Content-Type-Options": "nosniff" }, headers));
  response.end(body);
}

function refuse(response, status, text, headers = {}) {
  answer(response, status, Object.assign({ "Content-Type": "text/plain; charset=utf-8" }, headers),
         text + "\n");
}

// The real file a request names, or null when there is none to serve: nothing outside the
// folder, also through a symbolic link, and only regular files.
async function fileFor(root, wanted) {
  const file = path.join(root, wanted.endsWith("/") ? wanted + "index.html" : wanted);
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  let real;
  try {
    real = await fs.promises.realpath(file);
    if (!real.startsWith(root + path.sep) || !(await fs.promises.stat(real)).isFile()) return null;
  } catch (error) {  // no such file, or one that cannot be read
    return null;
  }
  return real;
}

async function handle(root, isolated, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    refuse(response, 405, "only GET and HEAD", { Allow: "GET, HEAD" });
    return;
  }
  let wanted;
  try {
    wanted = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  } catch (error) {  // a malformed address
    refuse(response, 400, "bad address");
    return;
  }
  if (wanted.includes("\0")) {  // no file name holds one
    refuse(response, 400, "bad address");
    return;
  }
  const file = await fileFor(root, wanted);
  if (file === null) {
    refuse(response, 404, "not found");
    return;
  }
  const data = await fs.promises.readFile(file);
  answer(response, 200, Object.assign({
    "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
    "Cache-Control": "no-cache",
  }, isolated ? ISOLATION : {}), data);
}

// Resolves with the listening server; port 0 picks a free one. Whatever a request holds, it
// gets an answer and the server goes on. `isolated: false` leaves the isolation headers out,
// as a plain static host does.
function serve(folder, port, { isolated = true } = {}) {
  const root = fs.realpathSync(path.resolve(folder));
  const server = http.createServer((request, response) => {
    handle(root, isolated, request, response).catch(error => {
      console.error(`serve.js: ${request.method} ${JSON.stringify(request.url)}: ${error.message}`);
      if (!response.headersSent) refuse(response, 500, "the file could not be read");
      else response.destroy();
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!folder || !fs.existsSync(path.join(folder, "index.html"))) {
    console.error("usage: node web/serve.js SITE_FOLDER [PORT] (build the site with make web)");
    process.exit(2);
  }
  serve(folder, port).then(server => {
    console.log(`Slotsmith is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
  }, error => {
    const busy = error.code === "EADDRINUSE"
      ? `: another program uses port ${port}; choose another one (make web-run WEB_PORT=8081, or ` +
        "WEB_PORT=0 for any free one)"
      : `: ${error.message}`;
    console.error(`cannot serve on 127.0.0.1:${port}${busy}`);
    process.exit(1);
  });
}
