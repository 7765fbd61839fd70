// Command-line options of the form --name value, and the port file the test fixture waits for.
"use strict";
const fs = require("fs");

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

// Written whole or not at all, so a reader never sees half a number.
function writePortFile(file, port) {
  if (!file) return;
  fs.writeFileSync(`${file}.tmp`, `${port}\n`);
  fs.renameSync(`${file}.tmp`, file);
}

module.exports = { option, writePortFile };
