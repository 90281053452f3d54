// Writes the site's service worker: `node web/stamp-site.js SITE` lists the site's files and
// names its cache by a digest of them, so that every build that changes a file is a new version
// for the browsers that keep the site (see web/service-worker.js). Run by the build.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const WORKER = "service-worker.js";
const TEMPLATE = path.join(__dirname, WORKER);
const PLACE = /^const SITE = .*;$/m;

function filesIn(folder, prefix = "") {
  const files = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) files.push(...filesIn(path.join(folder, entry.name), name + "/"));
    else if (entry.isFile() && name !== WORKER) files.push(name);
  }
  return files;
}

const site = process.argv[2];
if (!site || !fs.existsSync(path.join(site, "index.html"))) {
  console.error("usage: node web/stamp-site.js SITE_FOLDER");
  process.exit(2);
}
const files = filesIn(site);
const digest = crypto.createHash("sha256");
const template = fs.readFileSync(TEMPLATE, "utf8");
digest.update(template);
for (const file of files) digest.update(file + "\0").update(fs.readFileSync(path.join(site, file)));
// The page's own address stands for index.html.
const stamp = { version: digest.digest("hex").slice(0, 16), files: ["./", ...files] };
const worker = template.replace(PLACE, `const SITE = ${JSON.stringify(stamp)};`);
const target = path.join(site, WORKER);
if (!fs.existsSync(target) || fs.readFileSync(target, "utf8") !== worker) fs.writeFileSync(target, worker);
