#!/usr/bin/env node
// Plays the player's part at the development store's checkout: opens the page the game asked for in
// headless Chromium, presses Pay or Cancel, and prints what the store answered.
//   node answer-checkout.js URL pay|cancel
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require(path.join(__dirname, '../../tools/devsocial/node_modules/puppeteer-core'));

(async () => {
  const [url, choice] = process.argv.slice(2);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvo-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to run as root, and only then is it left off
  if (process.geteuid && process.geteuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                           headless: true, args, timeout: 60000 });
  try {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load', timeout: 30000 });
    const product = await page.$eval('#product', (e) => e.textContent);
    await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 30000 }),
                       page.click(choice === 'cancel' ? '#cancel' : '#pay')]);
    const answer = await page.$eval('#answer', (e) => e.textContent);
    console.log(`checkout of ${product}: ${answer}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})().catch((e) => {
  console.error(`answer-checkout: ${e.message}`);
  process.exit(1);
});
