#!/usr/bin/env node
// Plays the player's part at the development store's checkout: opens the page the game asked for in
// headless Chromium, presses Pay or Cancel, and prints what the store answered.
//   node answer-checkout.js URL pay|cancel
'use strict';
const path = require('path');
const { withChromium } = require('../headless-chromium');
const puppeteer = require(path.join(__dirname, '../../tools/devsocial/node_modules/puppeteer-core'));

const [url, choice] = process.argv.slice(2);
withChromium(puppeteer, async (browser) => {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: 'load', timeout: 30000 });
  const product = await page.$eval('#product', (e) => e.textContent);
  await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 30000 }),
                     page.click(choice === 'cancel' ? '#cancel' : '#pay')]);
  const answer = await page.$eval('#answer', (e) => e.textContent);
  console.log(`checkout of ${product}: ${answer}`);
}).catch((e) => {
  console.error(`answer-checkout: ${e.message}`);
  process.exit(1);
});
