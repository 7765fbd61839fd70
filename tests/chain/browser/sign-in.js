// Opens the wallet page the game opened in Debian's headless Chromium, clicks its button, and writes what
// the page put on its clipboard to OUT_FILE. Headless Chromium keeps a clipboard of its own, so the test hands
// that text on to the game's clipboard.
//
//   node sign-in.js URL_FILE OUT_FILE
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "../../../tools/devwallet/node_modules/puppeteer-core"));

async function main() {
  const [urlFile, outFile] = process.argv.slice(2);
  const url = fs.readFileSync(urlFile, "utf8").trim();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tarvo-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  // The sandbox cannot start as root; everywhere else it stays on.
  if (process.geteuid && process.geteuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args, headless: true });
  try {
    const origin = new URL(url).origin;
    await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-sanitized-write"]);
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: "load" });
    await page.waitForSelector("#act:not([hidden])", { timeout: 10000 });
    const shown = await page.$eval("#request", (e) => e.textContent);
    console.log(`page shows: ${shown}`);
    await page.click("#act");
    await page.waitForFunction(() => document.body.dataset.answer, { timeout: 10000 });
    const answer = await page.evaluate(() => navigator.clipboard.readText());
    fs.writeFileSync(outFile, answer);
    console.log(`clipboard: ${answer.length} characters`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`sign-in: ${e.message}`);
  process.exit(1);
});
