#!/usr/bin/env node
// Plays the player's part in a browser login: opens the page the game asked for in headless Chromium,
// presses Allow or Cancel, and prints the text of the page the game's redirect listener answered with.
//   node answer-login.js URL allow|cancel
'use strict';
const path = require('path');
const { withChromium } = require('../headless-chromium');
const puppeteer = require(path.join(__dirname, '../../tools/devsocial/node_modules/puppeteer-core'));

const [url, choice] = process.argv.slice(2);
withChromium(puppeteer, async (browser) => {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: 'load', timeout: 30000 });
  const who = await page.$eval('#who', (e) => e.textContent);
  await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 30000 }),
                     page.click(choice === 'cancel' ? '#cancel' : '#allow')]);
  const answer = await page.evaluate(() => document.body.innerText);
  console.log(`login page for ${who}; answered at ${new URL(page.url()).origin}: ${answer.replace(/\s+/g, ' ')}`);
}).catch((e) => {
  console.error(`answer-login: ${e.message}`);
  process.exit(1);
});
