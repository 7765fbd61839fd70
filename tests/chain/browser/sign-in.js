// Opens the wallet page the game opened in Debian's headless Chromium, clicks its button, and writes what
// the page put on its clipboard to OUT_FILE. Headless Chromium keeps a clipboard of its own, so the test hands
// that text on to the game's clipboard.
//
//   node sign-in.js URL_FILE OUT_FILE
"use strict";
const fs = require("fs");
const path = require("path");
const { withChromium } = require("../../headless-chromium");
const puppeteer = require(path.join(__dirname, "../../../tools/devwallet/node_modules/puppeteer-core"));

async function main() {
  const [urlFile, outFile] = process.argv.slice(2);
  const url = fs.readFileSync(urlFile, "utf8").trim();
  await withChromium(puppeteer, async (browser) => {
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
  });
}

main().catch((e) => {
  console.error(`sign-in: ${e.message}`);
  process.exit(1);
});
