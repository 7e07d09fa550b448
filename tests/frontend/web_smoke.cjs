// web_smoke.cjs: the browser build in headless Chromium on a landscape phone
// with touch, as a player meets it: taps through the ship, keeps every tap
// across a reload, hiding the page or a killed tab, plays a new game in every
// fresh profile, starts from its offline copy at once on a stalled network,
// comes back paused, keeps the sound settings, says why a refused save failed,
// announces and then runs a new version, works from a subfolder, and asks
// before it quits back to its start card. Every case fails on a console error.
//   node tests/frontend/web_smoke.cjs SITE_DIR SCREENSHOT_DIR
// SITE_DIR is the installed build (./dev web-test makes build/web-site).
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('./web_harness.cjs');

const site = path.resolve(process.argv[2] || 'build/web-site');
const shots = path.resolve(process.argv[3] || 'build/web-shots');

// Sends the page to the background or brings it back, as a phone's home button does.
function setHidden(page, hidden) {
  return page.evaluate((hide) => {
    Object.defineProperty(document, 'visibilityState', { value: hide ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hide, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

const energy = (page) => h.inspect(page, 'get SpaceShipManager.resourcesQuant[1]');

// Waits until the offline copy controls the page (the worker has kept every file).
async function offlineCopyReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 30000 });
}

const cases = {
  async 'taps through the ship and finds its save again after a reload and offline'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await page.goto(harness.url);
    console.log(`  first frame ${(await h.firstFrame(page)).toFixed(0)} ms after the page started loading`);
    await h.tapStartCard(page);
    if (await h.saveBytes(page)) throw new Error('a fresh profile already has a save file');
    await h.tap(page, 'InteriorViewButton');
    for (let i = 0; i < 3; ++i) await h.tap(page, 'ObterEnergiaButton');
    await page.screenshot({ path: path.join(shots, 'interior-phone.png') });
    await h.tap(page, 'ExteriorViewButton');
    await h.tap(page, 'InteriorViewButton');
    if (!(await h.saveBytes(page))) throw new Error('tapping the interior view did not save');
    const tapped = await energy(page);
    await page.reload();
    await h.firstFrame(page);
    if ((await energy(page)) !== tapped) throw new Error('the save did not survive the reload');
    await offlineCopyReady(page);
    await context.setOffline(true);
    await page.reload();
    await h.firstFrame(page);
    if ((await energy(page)) !== tapped) throw new Error('the save did not come back offline');
    await context.close();
  },

  async 'a tap and then at once a reload keeps the tap'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await h.openGame(page, harness.url);
    await h.tap(page, 'InteriorViewButton');
    const before = await energy(page);
    await h.tap(page, 'ObterEnergiaButton');
    const tapped = await energy(page);
    if (!(tapped > before)) throw new Error(`the tap made no energy (${before} -> ${tapped})`);
    await page.reload();
    await h.firstFrame(page);
    const back = await energy(page);
    if (back !== tapped) throw new Error(`the reload lost the tap: energy ${tapped} became ${back}`);
    await context.close();
  },

  async 'a tap and then hiding the page keeps the tap, even when the tab is killed there'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await h.openGame(page, harness.url);
    await h.tap(page, 'InteriorViewButton');
    await h.tap(page, 'ObterEnergiaButton');
    const tapped = await energy(page);
    await setHidden(page, true);
    await page.waitForTimeout(500);
    // A phone kills a background tab without an unload: the renderer just goes.
    const cdp = await context.newCDPSession(page);
    cdp.send('Page.crash').catch(() => {});  // answers never: the page is gone
    await page.waitForEvent('crash');
    const again = await context.newPage();
    await again.goto(harness.url);
    await h.firstFrame(again);
    const back = await energy(again);
    if (back !== tapped) throw new Error(`hiding the page lost the tap: energy ${tapped} became ${back}`);
    await context.close();
  },

  async 'a tap and then closing the tab keeps the tap'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await h.openGame(page, harness.url);
    await h.tap(page, 'InteriorViewButton');
    await h.tap(page, 'ObterEnergiaButton');
    const tapped = await energy(page);
    await page.close({ runBeforeUnload: true });
    const again = await context.newPage();
    await again.goto(harness.url);
    await h.firstFrame(again);
    const back = await energy(again);
    if (back !== tapped) throw new Error(`closing the tab lost the tap: energy ${tapped} became ${back}`);
    await context.close();
  },

  async 'a tap and then pagehide alone keeps the tap (a phone swiping the tab away)'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await h.openGame(page, harness.url);
    await h.tap(page, 'InteriorViewButton');
    await h.tap(page, 'ObterEnergiaButton');
    const tapped = await energy(page);
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })));
    const cdp = await context.newCDPSession(page);
    cdp.send('Page.crash').catch(() => {});
    await page.waitForEvent('crash');
    const again = await context.newPage();
    await again.goto(harness.url);
    await h.firstFrame(again);
    const back = await energy(again);
    if (back !== tapped) throw new Error(`pagehide lost the tap: energy ${tapped} became ${back}`);
    await context.close();
  },

  async 'two fresh profiles start different games'(harness, errors) {
    const games = [];
    for (let i = 0; i < 2; ++i) {
      const context = await h.phoneProfile(harness, errors);
      const page = await context.newPage();
      await h.openGame(page, harness.url);
      await h.tap(page, 'InteriorViewButton');
      for (let k = 0; k < 6; ++k) await h.tap(page, 'ObterEnergiaButton');
      games.push(JSON.stringify([await h.inspect(page, 'get SpaceShipManager.valorRandomico'), await energy(page)]));
      await context.close();
    }
    if (games[0] === games[1]) throw new Error(`both profiles played the same game: ${games[0]}`);
  },

  async 'with every request stalled the kept game starts within a second'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await h.openGame(page, harness.url);
    await offlineCopyReady(page);
    harness.server.stallMs = 20000;
    try {
      await page.reload({ waitUntil: 'commit' });
      const ms = await h.firstFrame(page);
      console.log(`  first frame ${ms.toFixed(0)} ms after the page started loading, every request stalled`);
      if (ms > 1000) throw new Error(`the kept game took ${ms.toFixed(0)} ms to start`);
    } finally {
      harness.server.stallMs = 0;
    }
    await context.close();
  },

  async 'coming back to a hidden page finds the game paused'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await h.openGame(page, harness.url);
    await setHidden(page, true);
    await setHidden(page, false);
    await page.waitForTimeout(200);
    if (!(await h.screenPoint(page, 'PauseCard'))) throw new Error('no pause card after the page came back');
    await page.screenshot({ path: path.join(shots, 'pause-phone.png') });
    await h.tap(page, 'ResumeButton');
    if (await h.screenPoint(page, 'PauseCard')) throw new Error('the pause card stayed');
    await context.close();
  },

  async 'the sound switch and the volumes survive a reload'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await h.openGame(page, harness.url);
    await h.tap(page, 'PauseButton');
    await h.tap(page, 'OpenSettingsButton');
    await h.tap(page, 'EffectsQuieterButton');
    await h.tap(page, 'EffectsQuieterButton');
    await h.tap(page, 'MusicQuieterButton');
    await h.tap(page, 'SoundButton');
    await page.screenshot({ path: path.join(shots, 'settings-phone.png') });
    await page.reload();
    await h.firstFrame(page);
    await page.waitForTimeout(200);
    const gain = await page.evaluate(() => AL.currentCtx ? AL.currentCtx.gain.gain.value : null);
    if (gain !== 0) throw new Error(`the sound is on again after the reload (listener gain ${gain})`);
    await h.tapStartCard(page);
    await h.tap(page, 'PauseButton');
    await h.tap(page, 'OpenSettingsButton');
    const shown = [(await h.inspect(page, 'object EffectsValue')).text, (await h.inspect(page, 'object MusicValue')).text,
                   !!(await h.screenPoint(page, 'SoundOffValue'))];
    if (JSON.stringify(shown) !== JSON.stringify(['80%', '90%', true]))
      throw new Error(`the settings came back as ${JSON.stringify(shown)}`);
    await h.tap(page, 'SoundButton');
    const on = await page.evaluate(() => AL.currentCtx.gain.gain.value);
    if (on !== 1) throw new Error(`the sound switch did not turn the sound on (listener gain ${on})`);
    await context.close();
  },

  async 'a save refused by the browser storage shows why'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    // Storage that refuses every write, as a private window or a locked profile does.
    await context.addInitScript(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('the storage is read-only', 'ReadOnlyError'); };
      Storage.prototype.setItem = function () { throw new DOMException('the storage is read-only', 'QuotaExceededError'); };
    });
    const page = await context.newPage();
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    await h.openGame(page, harness.url);
    await h.tap(page, 'InteriorViewButton');
    await page.waitForFunction(() => JSON.parse(Module.ccall('gs_screen_point', 'string', ['string'], ['SaveFailedCard'])));
    if (!(await h.screenPoint(page, 'SaveFailedReadOnly'))) throw new Error('the card does not say the storage is read-only');
    if (await h.screenPoint(page, 'SavedMark')) throw new Error('a refused save was marked as saved');
    await page.screenshot({ path: path.join(shots, 'save-failed-phone.png') });
    await h.tap(page, 'DismissSaveFailedButton');
    if (await h.screenPoint(page, 'SaveFailedCard')) throw new Error('the card did not go');
    if (!warnings.some((w) => /saving to IndexedDB failed/.test(w))) throw new Error('no line about the refused save');
    await context.close();
  },

  async 'the player quitting goes back to the start card and plays again'(harness, errors) {
    const context = await h.phoneProfile(harness, errors);
    const page = await context.newPage();
    await h.openGame(page, harness.url);
    await h.tap(page, 'ExitButton');
    await page.screenshot({ path: path.join(shots, 'exit-phone.png') });
    if (await page.evaluate(() => document.getElementById('start').style.display !== 'none'))
      throw new Error('Exit quit without asking');
    await h.tap(page, 'SaveAndQuitButton');
    await page.waitForFunction(() => document.getElementById('start').style.display !== 'none');
    const status = await page.evaluate(() => document.getElementById('status').textContent);
    if (!/Tap to play/.test(status)) throw new Error(`the start card says '${status}'`);
    await page.screenshot({ path: path.join(shots, 'after-quit-phone.png') });
    await h.tapStartCard(page);
    await h.tap(page, 'InteriorViewButton');
    if (!(await h.inspect(page, 'get SpaceShipManager.objects[1]')).active)
      throw new Error('the game does not play after the start card');
    await context.close();
  },
};

// Cases that need a server of their own.
const ownServerCases = {
  async 'a new version is announced at once and runs at the next start'(errors) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'gs-site-'));
    for (const f of fs.readdirSync(site)) fs.copyFileSync(path.join(site, f), path.join(copy, f));
    const harness = await h.startHarness(copy);
    try {
      const context = await h.phoneProfile(harness, errors);
      const page = await context.newPage();
      await h.openGame(page, harness.url);
      await offlineCopyReady(page);
      // Another build: its page marks itself, and its worker names a new version.
      const index = path.join(copy, 'index.html'), worker = path.join(copy, 'service-worker.js');
      fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</body>', '<script>window.gsBuild = 2;</script></body>'));
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'next'"));
      await page.reload();
      await h.firstFrame(page);
      await h.tapStartCard(page);
      if (await page.evaluate(() => window.gsBuild)) throw new Error('the new version ran before it was kept');
      // The game says so while it plays on.
      await page.waitForFunction(() => JSON.parse(Module.ccall('gs_screen_point', 'string', ['string'], ['UpdateNote'])),
                                 null, { timeout: 30000 });
      await page.screenshot({ path: path.join(shots, 'update-note-phone.png') });
      // The new worker keeps its files in the background, then takes over from the old one.
      const kept = () => page.evaluate(async () => (await caches.keys()).join());
      for (let tries = 0; (await kept()) !== 'generation-ship-next'; ++tries) {
        if (tries > 150) throw new Error('the new version was never kept');
        await page.waitForTimeout(200);
      }
      await page.reload();
      await h.firstFrame(page);
      if ((await page.evaluate(() => window.gsBuild)) !== 2) throw new Error('the next start did not run the new version');
      await context.close();
    } finally {
      await harness.close();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  },

  async 'plays from a subfolder of a static host'(errors) {
    const harness = await h.startHarness(site, { prefix: '/games/generation-ship/' });
    try {
      const context = await h.phoneProfile(harness, errors);
      const page = await context.newPage();
      await h.openGame(page, harness.url);
      await h.tap(page, 'InteriorViewButton');
      if (!(await h.saveBytes(page))) throw new Error('no save from a subfolder');
      await offlineCopyReady(page);
      await context.close();
    } finally {
      await harness.close();
    }
  },

  async 'the installed site holds the game files and nothing else'() {
    // What the offline copy keeps is what the install puts on a host (the server's own checks
    // are static_server_check.cjs): every file the game needs and no build leftovers.
    const worker = fs.readFileSync(path.join(site, 'service-worker.js'), 'utf8');
    const kept = JSON.parse(worker.match(/const FILES = (\[[^\]]*\])/)[1].replace(/'/g, '"'));
    const files = fs.readdirSync(site).sort();
    const expected = kept.concat(['service-worker.js']).sort();
    if (JSON.stringify(files) !== JSON.stringify(expected)) throw new Error(`the site holds ${files}, not ${expected}`);
  },
};

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const timeout = setTimeout(() => { console.error('web smoke: timed out'); process.exit(1); }, 300000);
  const harness = await h.startHarness(site);
  let passed = 0, failed = 0;
  const report = async (name, run) => {
    const errors = [];
    try {
      await run(errors);
      if (errors.length) throw new Error('console errors:\n' + errors.join('\n'));
      ++passed;
      console.log(`web smoke: ok   ${name}`);
    } catch (e) {
      ++failed;
      console.log(`web smoke: FAIL ${name}: ${e.message}`);
    }
  };
  for (const [name, run] of Object.entries(cases)) await report(name, (errors) => run(harness, errors));
  await harness.close();
  for (const [name, run] of Object.entries(ownServerCases)) await report(name, run);
  clearTimeout(timeout);
  console.log(`web smoke: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => { console.error('web smoke: ' + e.stack); process.exit(1); });
