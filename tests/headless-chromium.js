// Debian's Chromium, headless, for the tests that play the player's part in a page: a fresh profile, nothing
// that reaches outside this machine, and everything cleaned up however the page went.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

// Starts Chromium through the given puppeteer-core (which downloads no browser) and runs use(browser).
async function withChromium(puppeteer, use) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvo-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to run as root, and only then is it left off
  if (process.geteuid && process.geteuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                           headless: true, args, timeout: 60000 });
  try {
    return await use(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

module.exports = { withChromium };
