// web_harness.cjs: what the browser tests share: the installed build served on
// loopback, headless Chromium with a landscape phone's touch screen, and ways
// to tap a button where the game's own layout put it and to read the game's
// fields (the page's gs_inspect, as the runner's `get`).
// playwright-core comes from npm (NODE_PATH), the browser from Debian.
const { chromium } = require('playwright-core');
const { serve } = require('../../web/static_server.cjs');

const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// Serves `site` (at `prefix`) and starts the browser; close() ends both.
async function startHarness(site, { prefix = '/' } = {}) {
  const server = await serve(site, { prefix });
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
  const url = `http://127.0.0.1:${server.address().port}${prefix}index.html`;
  return {
    server, browser, url,
    async close() {
      server.stallMs = 0;
      server.closeAllConnections();
      await browser.close();
      server.close();
    },
  };
}

// A fresh profile on the phone; every console error of its pages lands in `errors`.
async function phoneProfile(harness, errors) {
  const context = await harness.browser.newContext(phone);
  context.on('page', (page) => watch(page, errors));
  return context;
}

function watch(page, errors) {
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
}

// Waits for the first drawn frame; resolves to its time in ms from the start of the page load.
async function firstFrame(page) {
  await page.waitForFunction(() => window.gsFirstFrameMs !== undefined, null, { timeout: 30000 });
  return page.evaluate(() => window.gsFirstFrameMs);
}

// Opens the game and taps its start card away.
async function openGame(page, url) {
  await page.goto(url);
  await firstFrame(page);
  await tapStartCard(page);
}

async function tapStartCard(page) {
  await page.touchscreen.tap(phone.viewport.width / 2, phone.viewport.height / 2);
  await page.waitForFunction(() => document.getElementById('start').style.display === 'none');
}

// The answer of one of the runner's reading commands, as JSON: inspect(page, 'get SpaceShipManager.counter'),
// inspect(page, 'object SavedMark'); 'scene?' gives the scene's name.
async function inspect(page, line) {
  const answer = await page.evaluate((l) => Module.ccall('gs_inspect', 'string', ['string'], [l]), line);
  const at = answer.indexOf('=');
  if (answer.startsWith('error: ') || at < 0) throw new Error(`${line}: ${answer}`);
  const value = answer.slice(at + 1).trim();
  return line === 'scene?' ? value : JSON.parse(value);
}

// Where a shown object is on the page (CSS pixels), or null.
function screenPoint(page, name) {
  return page.evaluate((n) => JSON.parse(Module.ccall('gs_screen_point', 'string', ['string'], [n])), name);
}

// Taps a shown button where the game draws it, then lets a few frames pass.
async function tap(page, name) {
  const p = await screenPoint(page, name);
  if (!p) throw new Error(`${name} is not on the screen`);
  await page.touchscreen.tap(p.x, p.y);
  await page.waitForTimeout(120);
}

// The save file in the page's memory, as a string of byte values, or null.
function saveBytes(page) {
  return page.evaluate(() => {
    try { return Array.from(FS.readFile('/save/playerInfo.dat')).join(','); } catch (e) { return null; }
  });
}

module.exports = { phone, startHarness, phoneProfile, watch, firstFrame, openGame, tapStartCard, inspect,
                   screenPoint, tap, saveBytes };
