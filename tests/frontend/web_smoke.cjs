// web_smoke.cjs: the browser build in headless Chromium on touch screens.
// On the 640 x 360 and 844 x 390 phones and the 1024 x 768 tablet it taps
// through the ship's views, buys an upgrade, turns the upgrade pages where
// there are several, travels through the galaxy map, lands, walks the
// astronaut with a held arrow and returns, checking each step in the game;
// the drawing buffer keeps at most 2 pixels per CSS pixel and the controls
// stay clear of the notch. Held upright, a phone and a tablet show the rotate
// card alone and the game waits, then plays on in landscape with nothing lost.
// ?maxPixelRatio=3 lifts the cap. Then, on a phone, the game keeps every tap
// across a reload, a closed tab, a hidden page or a tab killed in the
// background, plays a new game in every fresh profile, starts from its kept
// copy at once on a stalled network, comes back paused, keeps the sound
// settings and the logbook, says why a refused save failed, announces and then runs a new
// version, works from a subfolder, and asks before it quits back to its start
// card. The save file moves: the page asks to keep its storage only after the
// first save and shows the answer; a colony exported after a few taps comes
// back whole in a fresh profile, which refuses a damaged, empty or oversized
// file in words; the same file loads in the desktop game, and a desktop save
// loads in the page. Fails on any console error.
//   node tests/frontend/web_smoke.cjs SITE_DIR SCREENSHOT_DIR
// SITE_DIR is the installed build (./dev web-test makes build/web-test-site).
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve } = require('../../web/static_server.cjs');
const { SCREENS, launch, openContext, Game, serveBuild, sleep } = require('./web_driver.cjs');

const root = path.resolve(process.argv[2] || 'build/web-test-site');
const shots = path.resolve(process.argv[3] || 'build/web-shots');
// The desktop game the moved saves are checked in (./dev web-test makes sure there is one).
const desktop = path.resolve(process.env.GS_DESKTOP_PROGRAM || 'build/dev/generation-ship');
let passed = 0;

function check(ok, what) {
  if (!ok) throw new Error(what);
}

const astronautX = async (game) => (await game.get('Astronaut')).position[0];

async function playThrough(browser, url, screen) {
  const context = await openContext(browser, screen);
  const game = new Game(await context.newPage());
  const shot = (name) => game.shot(path.join(shots, `${screen}-${name}.png`));
  await game.start(url, screen);
  const s = SCREENS[screen];

  // The drawing buffer: CSS pixels times the device's ratio, at most 2.
  const [bufferW, cssW] = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.clientWidth]);
  check(bufferW === Math.round(cssW * Math.min(s.ratio, 2)), `${screen}: a buffer ${bufferW} wide for ${cssW} CSS px`);

  await game.tap('InteriorViewButton');
  await game.expect('SpaceShipManager.objects[1]', { active: true });
  await shot('interior');
  await game.tap('ExteriorViewButton');
  await game.expect('SpaceShipManager.objects[0]', { active: true });
  await shot('exterior');

  // Materials from the surface buy the energy capacity upgrade.
  await game.command('set SpaceShipManager.rawResources [0, 0, 60, 60, 60, 60, 0]');
  await game.tap('UpgradesButton');
  await shot('upgrades');
  await game.tap('BuyAumentarCapacidadeEnergiaButton');
  await game.expect('SpaceShipManager.maxResourcesQuant', [100, 115, 100, 100]);
  if (screen.startsWith('phone')) {
    await game.tap('UpgradeNextPage');
    await game.expect('Pager.page', 1);
    await shot('upgrades-page-2');
    await game.tap('UpgradePreviousPage');
    await game.expect('Pager.page', 0);
  }
  await game.tap('CloseUpgradePanelButton');
  await game.expect('SpaceShipManager.objects[0]', { active: true });

  // A paid journey to Rigel through the galaxy map.
  await game.tap('GalaxyMapButton');
  await game.expect('SpaceShipManager.objects[18]', { active: true });
  await game.tap('RigelStarButton');
  await shot('galaxy-map');
  // A bigger ship's stocks (frames pass between a line and a tap, and a full store spills).
  await game.command('set SpaceShipManager.maxResourcesQuant [300, 200, 200, 200]');
  await game.command('set SpaceShipManager.rawResources [40, 40, 40, 40, 40, 40, 0]');
  await game.command('set SpaceShipManager.resourcesQuant [240, 160, 150, 125]');
  await game.tap('TravelButton');
  await game.expect('SpaceShipManager.objects[20]', { active: true });
  await game.run(6.5);
  await game.expect('SpaceShipManager.nomeDoSistema', 'Rigel');

  // A body on the system map and the landing.
  await game.tap('SystemMapButton');
  await game.tap('RigelBody2Button');
  await game.expect('SpaceShipManager.bodySelection', 2);
  await shot('system-map');
  await game.tap('LandButton');
  await game.run(2.5);
  check(await game.scene() === 'Rigel', `${screen}: the landing did not reach Rigel`);
  await shot('surface');

  // The walk arrows stay clear of the notch, and a held arrow walks the astronaut.
  if (s.insets && s.insets.left) {
    const left = await game.point('ButtonLeft');
    check(left.x - 22 >= s.insets.left, `${screen}: the left arrow lies under the notch (${left.x})`);
  }
  const before = await astronautX(game);
  await game.hold('ButtonRight', 1000);
  const after = await astronautX(game);
  check(after > before + 1, `${screen}: holding the right arrow walked from ${before} to ${after}`);

  await game.tap('ReturnButton');
  await game.run(2.5);
  check(await game.scene() === 'GenerationShip', `${screen}: the return did not reach the ship`);
  check(game.errors.length === 0, `${screen}: console errors:\n` + game.errors.join('\n'));
  // A fault line here means the player saw less than the game: no glyphs, a missing picture.
  check(game.faults.length === 0, `${screen}: the game's faults:\n` + game.faults.join('\n'));
  await context.close();
}

// Held upright: the rotate card alone, the game waiting; turned sideways: play on, nothing lost.
async function upright(browser, url, screen) {
  const context = await openContext(browser, screen, true);
  const game = new Game(await context.newPage());
  await game.page.emulateMedia({ reducedMotion: 'reduce' });  // the picture holds still for the screenshot
  await game.page.goto(url);
  await game.firstFrame();
  await sleep(300);
  const card = await game.page.evaluate(() => {
    const turn = document.getElementById('turn'), start = document.getElementById('start');
    const box = turn.getBoundingClientRect();
    return { shown: getComputedStyle(turn).display, start: getComputedStyle(start).display,
             background: getComputedStyle(turn).backgroundColor, text: turn.textContent,
             picture: !!turn.querySelector('svg'), covers: box.width >= innerWidth && box.height >= innerHeight };
  });
  check(card.shown === 'flex' && card.covers, `${screen} upright: no rotate card over the screen`);
  check(card.start === 'none', `${screen} upright: the start card shows under the rotate card`);
  check(card.background === 'rgb(5, 5, 15)', `${screen} upright: the rotate card is see-through (${card.background})`);
  check(card.picture && /device/.test(card.text), `${screen} upright: the card lacks its picture or says "${card.text}"`);
  await game.shot(path.join(shots, `${screen}-upright.png`));

  // The colony does not use up its energy while the game waits.
  await game.command('set SpaceShipManager.rawResources [7, 0, 0, 0, 0, 0, 0]');
  const waiting = await game.command('get SpaceShipManager.resourcesQuant');
  await sleep(1200);
  check(await game.command('get SpaceShipManager.resourcesQuant') === waiting, `${screen} upright: the game went on`);

  const s = SCREENS[screen];
  await game.page.setViewportSize({ width: s.width, height: s.height });
  await sleep(800);
  check(await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display) === 'none',
        `${screen}: the rotate card stays in landscape`);
  await game.expect('SpaceShipManager.rawResources[0]', 7);
  await sleep(1200);
  check(await game.command('get SpaceShipManager.resourcesQuant') !== waiting, `${screen}: the game did not go on`);
  check(game.errors.length === 0, `${screen}: console errors:\n` + game.errors.join('\n'));
  await context.close();
}

// The cap on the drawing buffer's pixels is the page's to change: ?maxPixelRatio=3 gives a 3x phone all of them.
async function pixelRatioCap(browser, url) {
  const context = await openContext(browser, 'phone-844x390');
  const game = new Game(await context.newPage());
  await game.page.goto(url + '?maxPixelRatio=3');
  await game.firstFrame();
  await sleep(300);
  const [bufferW, cssW] = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.clientWidth]);
  check(bufferW === cssW * 3, `?maxPixelRatio=3 gave a buffer ${bufferW} wide for ${cssW} CSS px`);
  check(game.errors.length === 0, 'console errors:\n' + game.errors.join('\n'));
  await context.close();
}

// ---- Never losing a tap, and the page as an app ----

const PHONE = 'phone-844x390';
const energy = (game) => game.get('SpaceShipManager.resourcesQuant[1]');
const shown = async (game, name) => (await game.get(name)).activeInHierarchy;

// A phone with the game started on it; `url` as served.
async function phoneGame(browser, url) {
  const context = await openContext(browser, PHONE);
  const game = new Game(await context.newPage());
  await game.start(url, PHONE);
  return { context, game };
}

// The game again in another page of the same profile (the browser reopened, the tab brought back).
async function reopened(context, url) {
  const game = new Game(await context.newPage());
  await game.page.goto(url);
  await game.firstFrame();
  return game;
}

// Sends the page to the background or brings it back, as a phone's home button does.
function setHidden(page, hidden) {
  return page.evaluate((hide) => {
    Object.defineProperty(document, 'visibilityState', { value: hide ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hide, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// A phone kills a background tab without any unload: the renderer just goes.
async function killTab(context, page) {
  const cdp = await context.newCDPSession(page);
  cdp.send('Page.crash').catch(() => {});  // answers never: the page is gone
  await page.waitForEvent('crash');
}

// Waits until the offline copy controls the page (the worker has kept every file).
async function offlineCopyReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 30000 });
}

function noErrors(...games) {
  for (const g of games) check(g.errors.length === 0, 'console errors:\n' + g.errors.join('\n'));
}

// The interior view saves; one energy tap after it is kept only by the leaving save.
async function tapAfterASave(game) {
  await game.tap('InteriorViewButton');
  await game.tap('ObterEnergiaButton');
  return energy(game);
}

const cases = {
  async 'taps through the ship and finds its save again after a reload and offline'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    check(!(await game.page.evaluate(() => { try { return FS.readFile('/save/playerInfo.dat').length; } catch (e) { return 0; } })),
          'a fresh profile already has a save file');
    await game.tap('InteriorViewButton');
    for (let i = 0; i < 3; ++i) await game.tap('ObterEnergiaButton');
    await game.tap('ExteriorViewButton');
    await game.tap('InteriorViewButton');
    const tapped = await energy(game);
    await game.page.reload();
    await game.firstFrame();
    check(await energy(game) === tapped, 'the save did not survive the reload');
    await offlineCopyReady(game.page);
    await context.setOffline(true);
    await game.page.reload();
    await game.firstFrame();
    check(await energy(game) === tapped, 'the save did not come back offline');
    noErrors(game);
    await context.close();
  },

  async 'a tap and then at once a reload keeps the tap'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    const before = await energy(game);
    const tapped = await tapAfterASave(game);
    check(tapped > 70 && tapped !== before, `the tap made no energy (${before} -> ${tapped})`);
    await game.page.reload();
    await game.firstFrame();
    const back = await energy(game);
    check(back === tapped, `the reload lost the tap: energy ${tapped} became ${back}`);
    noErrors(game);
    await context.close();
  },

  async 'a tap and then closing the tab keeps the tap'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    const tapped = await tapAfterASave(game);
    await game.page.close({ runBeforeUnload: true });
    const again = await reopened(context, url);
    const back = await energy(again);
    check(back === tapped, `closing the tab lost the tap: energy ${tapped} became ${back}`);
    noErrors(game, again);
    await context.close();
  },

  async 'a tap and then hiding the page keeps the tap, even when the tab is killed there'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    const tapped = await tapAfterASave(game);
    await setHidden(game.page, true);
    await sleep(500);
    await killTab(context, game.page);
    const again = await reopened(context, url);
    const back = await energy(again);
    check(back === tapped, `hiding the page lost the tap: energy ${tapped} became ${back}`);
    noErrors(again);
    await context.close();
  },

  async 'a tap and then pagehide alone keeps the tap (a phone swiping the tab away)'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    const tapped = await tapAfterASave(game);
    await game.page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })));
    await killTab(context, game.page);
    const again = await reopened(context, url);
    const back = await energy(again);
    check(back === tapped, `pagehide lost the tap: energy ${tapped} became ${back}`);
    noErrors(again);
    await context.close();
  },

  async 'two fresh profiles start different games'(browser, url) {
    const games = [];
    for (let i = 0; i < 2; ++i) {
      const { context, game } = await phoneGame(browser, url);
      await game.tap('InteriorViewButton');
      for (let k = 0; k < 6; ++k) await game.tap('ObterEnergiaButton');
      games.push(JSON.stringify([await game.get('SpaceShipManager.valorRandomico'), await energy(game)]));
      noErrors(game);
      await context.close();
    }
    check(games[0] !== games[1], `both profiles played the same game: ${games[0]}`);
  },

  async 'with every request stalled the kept game starts within a second'(browser, url, server) {
    const { context, game } = await phoneGame(browser, url);
    await offlineCopyReady(game.page);
    server.stallMs = 20000;
    try {
      // The best of three starts: other work on a shared machine only ever adds to the time.
      const starts = [];
      for (let i = 0; i < 3; ++i) {
        await game.page.reload({ waitUntil: 'commit' });
        starts.push(await game.firstFrame());
      }
      const ms = Math.min(...starts);
      console.log(`web smoke: first frame ${starts.map((t) => t.toFixed(0)).join(', ')} ms after the page started ` +
                  'loading, every request stalled');
      check(ms <= 1000, `the kept game took ${ms.toFixed(0)} ms to start at best`);
    } finally {
      server.stallMs = 0;
    }
    noErrors(game);
    await context.close();
  },

  async 'coming back to a hidden page finds the game paused'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    await setHidden(game.page, true);
    await setHidden(game.page, false);
    await sleep(200);
    check(await shown(game, 'PauseCard'), 'no pause card after the page came back');
    await game.shot(path.join(shots, `${PHONE}-pause.png`));
    const waiting = await game.command('get SpaceShipManager.resourcesQuant');
    await sleep(1000);
    check(await game.command('get SpaceShipManager.resourcesQuant') === waiting, 'the game went on behind the pause card');
    await game.tap('ResumeButton');
    check(!(await shown(game, 'PauseCard')), 'the pause card stayed');
    noErrors(game);
    await context.close();
  },

  async 'the sound switch and the volumes survive a reload'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    await game.tap('PauseButton');
    await game.tap('OpenSettingsButton');
    await game.tap('EffectsQuieterButton');
    await game.tap('EffectsQuieterButton');
    await game.tap('MusicQuieterButton');
    await game.tap('SoundToggle');
    await game.shot(path.join(shots, `${PHONE}-settings.png`));
    await game.page.reload();
    await game.firstFrame();
    await sleep(200);
    const gain = await game.page.evaluate(() => AL.currentCtx ? AL.currentCtx.gain.gain.value : null);
    check(gain === 0, `the sound is on again after the reload (listener gain ${gain})`);
    await game.page.touchscreen.tap(10, 10);
    await sleep(300);
    check((await game.get('SoundButton')).activeInHierarchy, 'no sound switch');
    await game.tap('PauseButton');
    await game.tap('OpenSettingsButton');
    const values = [(await game.get('EffectsValue')).text, (await game.get('MusicValue')).text,
                    await shown(game, 'SoundOffValue')];
    check(JSON.stringify(values) === JSON.stringify(['80%', '90%', true]), `the settings came back as ${JSON.stringify(values)}`);
    await game.tap('SoundToggle');
    const on = await game.page.evaluate(() => AL.currentCtx.gain.gain.value);
    check(on === 1, `the sound row did not turn the sound on (listener gain ${on})`);
    noErrors(game);
    await context.close();
  },

  async 'the first-minute guide greets a new player once, and not after a reload'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    check(await shown(game, 'DecorGuideExterior'), 'a new player sees no guide');
    await game.tap('GuideExteriorSkip');
    check(!(await shown(game, 'DecorGuideExterior')), 'Skip left the guide up');
    await game.page.reload();
    await game.firstFrame();
    await sleep(200);
    check(!(await shown(game, 'DecorGuideExterior')), 'the guide came back after the reload');
    noErrors(game);
    await context.close();
  },

  async 'the logbook survives a reload in the local storage'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    await game.tap('GuideExteriorSkip');
    await sleep(500);
    await game.tap('InteriorViewButton');  // a save, which stores the logbook with it
    const kept = async () => JSON.parse(await game.page.evaluate(() => localStorage.getItem('generation-ship/logbook')));
    const before = await kept();
    check(before && JSON.stringify(before.voyage.stars) === '["Rigel"]', `the logbook kept ${JSON.stringify(before)}`);
    check(before.voyage.seconds > 0, 'the logbook counted no time');
    await game.page.reload();
    await game.firstFrame();
    await sleep(200);
    await game.page.touchscreen.tap(10, 10);  // the start card
    await sleep(300);
    await game.tap('PauseButton');
    await game.tap('OpenLogbookButton');
    const stars = (await game.get('LogbookRecordStars')).text;
    check(stars === 'Stars reached 1/4: Rigel', `the logbook card after the reload says "${stars}"`);
    check((await kept()).voyage.seconds >= before.voyage.seconds, 'the reload lost the logbook\'s time');
    noErrors(game);
    await context.close();
  },

  async 'a save refused by the browser storage shows why'(browser, url) {
    const context = await openContext(browser, PHONE);
    // Storage that refuses every write, as a private window or a locked profile does.
    await context.addInitScript(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('the storage is read-only', 'ReadOnlyError'); };
      Storage.prototype.setItem = function () { throw new DOMException('the storage is read-only', 'QuotaExceededError'); };
    });
    const game = new Game(await context.newPage());
    const warnings = [];
    game.page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    await game.start(url, PHONE);
    await game.tap('InteriorViewButton');
    for (let tries = 0; !(await shown(game, 'SaveFailedCard')); ++tries) {
      check(tries < 50, 'no card says the save failed');
      await sleep(100);
    }
    check(await shown(game, 'SaveFailedReadOnly'), 'the card does not say the storage is read-only');
    check(!(await shown(game, 'SavedMark')), 'a refused save was marked as saved');
    await game.shot(path.join(shots, `${PHONE}-save-failed.png`));
    await game.tap('DismissSaveFailedButton');
    check(!(await shown(game, 'SaveFailedCard')), 'the card did not go');
    check(warnings.some((w) => /saving to IndexedDB failed/.test(w)), 'no line about the refused save');
    noErrors(game);
    await context.close();
  },

  async 'Exit asks first, then goes back to the start card and plays again'(browser, url) {
    const { context, game } = await phoneGame(browser, url);
    await game.tap('ExitButton');
    await game.shot(path.join(shots, `${PHONE}-exit.png`));
    check(await game.page.evaluate(() => document.getElementById('start').style.display === 'none'),
          'Exit quit without asking');
    await game.tap('SaveAndQuitButton');
    await game.page.waitForFunction(() => document.getElementById('start').style.display !== 'none');
    const status = await game.page.evaluate(() => document.getElementById('status').textContent);
    check(/Tap to play again/.test(status), `the start card says '${status}'`);
    await game.shot(path.join(shots, `${PHONE}-after-quit.png`));
    await game.page.touchscreen.tap(10, 10);
    await sleep(300);
    await game.tap('InteriorViewButton');
    await game.expect('SpaceShipManager.objects[1]', { active: true });
    noErrors(game);
    await context.close();
  },
};

// ---- The save file moving in and out ----

const SAVE = '/save/playerInfo.dat';
const saveBytes = (game) => game.page.evaluate((f) => { try { return Array.from(FS.readFile(f)); } catch (e) { return null; } }, SAVE);
const colonyOf = async (game) => JSON.stringify(await Promise.all(
  ['rawResources', 'maxResourcesQuant', 'nomeDoSistema', 'HowMuchResourcesEnergia'].map((f) => game.get('SpaceShipManager.' + f))));

// The save file card, through the pause and settings cards.
async function openSaveFileCard(game) {
  await game.tap('PauseButton');
  await game.tap('OpenSettingsButton');
  await game.tap('SaveFileButton');
  check(await shown(game, 'SaveFileCard'), 'no save file card');
}

// Waits until the card tells `news` (TransferNews's name) and returns its detail line.
async function told(game, news) {
  for (let tries = 0; !(await shown(game, 'Transfer' + news)); ++tries) {
    check(tries < 50, `the card does not tell ${news}`);
    await sleep(100);
  }
  return (await game.get('TransferDetail')).text;
}

// Picks `file` (a path, or {name, mimeType, buffer}) in the browser's chooser through the card's Import.
async function importFile(game, file) {
  const [chooser] = await Promise.all([game.page.waitForEvent('filechooser'), game.tap('ImportButton')]);
  await chooser.setFiles(file);
}

// Runs the desktop game headless on `script` in a data directory of its own.
function desktopRun(dataDir, script) {
  return execFileSync(desktop, ['--headless', '--data-dir', dataDir], { input: script }).toString();
}

const moveCases = {
  async 'asks to keep its storage after the first save, not before, and shows the answer'(browser, url) {
    const context = await openContext(browser, PHONE);
    await context.addInitScript(() => {
      window.gsPersistAsked = 0;
      const persist = navigator.storage.persist.bind(navigator.storage);
      navigator.storage.persist = () => { ++window.gsPersistAsked; return persist(); };
    });
    const game = new Game(await context.newPage());
    await game.start(url, PHONE);
    await openSaveFileCard(game);
    check(await shown(game, 'KeepingNotAskedYet'), 'before any save the card does not say the browser is yet to be asked');
    check(await game.page.evaluate(() => window.gsPersistAsked) === 0, 'the page asked to keep its storage on load');
    await game.tap('CloseSaveFileButton');
    await game.tap('CloseSettingsButton');
    await game.tap('ResumeButton');
    await game.tap('InteriorViewButton');  // the first save
    await game.page.waitForFunction(() => window.gsPersistAsked === 1);
    const kept = await game.page.evaluate(() => navigator.storage.persisted());
    console.log(`web smoke: the browser ${kept ? 'promised to keep' : 'may clear'} the page's storage`);
    await openSaveFileCard(game);
    const answer = kept ? 'KeepingKept' : 'KeepingMayBeCleared';
    for (let tries = 0; !(await shown(game, answer)); ++tries) {
      check(tries < 30, `the card does not show the browser's answer (${answer})`);
      await sleep(100);
    }
    check(!(await shown(game, 'KeepingNotAskedYet')), 'the card still says the browser is yet to be asked');
    await game.shot(path.join(shots, `${PHONE}-save-file.png`));
    await game.tap('CloseSaveFileButton');
    await game.tap('CloseSettingsButton');
    await game.tap('ResumeButton');
    await game.tap('ExteriorViewButton');
    check(await game.page.evaluate(() => window.gsPersistAsked) === 1, 'the page asked again at the next save');
    noErrors(game);
    await context.close();
  },

  async 'a colony exported after a few taps comes back whole in a fresh profile, which refuses a damaged file'(browser, url) {
    // Export: a few taps, then the card saves and downloads the file under the day's name.
    const { context, game } = await phoneGame(browser, url);
    await game.tap('InteriorViewButton');
    for (let i = 0; i < 3; ++i) await game.tap('ObterEnergiaButton');
    await game.command('set SpaceShipManager.rawResources [4, 3, 2, 1, 0, 0, 33]');
    await openSaveFileCard(game);
    const [download] = await Promise.all([game.page.waitForEvent('download'), game.tap('ExportButton')]);
    const name = download.suggestedFilename();
    check(/^generation-ship-\d{4}-\d{2}-\d{2}\.dat$/.test(name), `the export is called ${name}`);
    const file = path.join(shots, name);
    await download.saveAs(file);
    check(await told(game, 'Downloaded') === name, 'the card does not name the downloaded file');
    await game.shot(path.join(shots, `${PHONE}-exported.png`));
    const exported = Array.from(fs.readFileSync(file));
    check(JSON.stringify(exported) === JSON.stringify(await saveBytes(game)), 'the download is not the save file');
    const colony = await colonyOf(game);
    check(JSON.parse(colony)[0][6] === 33, `the export was not saved first (${colony})`);
    noErrors(game);
    await context.close();

    // Import in a fresh profile: the same file, byte for byte, and the same colony.
    const fresh = await phoneGame(browser, url);
    const other = fresh.game;
    check(await saveBytes(other) === null, 'a fresh profile already has a save file');
    await openSaveFileCard(other);
    await importFile(other, file);
    // The new colony it was playing is saved first, and kept as the backup.
    await told(other, 'ImportedWithBackup');
    check(JSON.stringify(await saveBytes(other)) === JSON.stringify(exported), 'the imported save is not the file');
    check(await colonyOf(other) === colony, `the fresh profile plays ${await colonyOf(other)}, not ${colony}`);
    check(!(await shown(other, 'PauseCard')), 'the import left the game paused');
    await other.shot(path.join(shots, `${PHONE}-imported.png`));

    // Refused files, each told in words: the save and the colony stay as they are.
    const kept = await saveBytes(other);
    const refused = [
      ['ImportDamaged', { name: 'broken.dat', mimeType: 'application/octet-stream', buffer: Buffer.from(exported.slice(0, 300)) }],
      ['ImportEmpty', { name: 'empty.dat', mimeType: 'application/octet-stream', buffer: Buffer.alloc(0) }],
      ['ImportTooLarge', { name: 'huge.dat', mimeType: 'application/octet-stream', buffer: Buffer.alloc(3 << 20, 7) }],
    ];
    for (const [news, picked] of refused) {
      await importFile(other, picked);
      await told(other, news);
      if (news === 'ImportDamaged') await other.shot(path.join(shots, `${PHONE}-import-refused.png`));
      check(JSON.stringify(await saveBytes(other)) === JSON.stringify(kept), `a file refused as ${news} changed the save`);
      check(await colonyOf(other) === colony, `a file refused as ${news} changed the colony`);
    }
    check(other.faults.some((f) => /cannot import/.test(f)), 'no line about the refused import');
    other.faults = other.faults.filter((f) => !/cannot import/.test(f));

    // Kept in the browser's storage: a reload plays the imported colony.
    await other.page.reload();
    await other.firstFrame();
    check(await colonyOf(other) === colony, 'the imported colony did not survive a reload');
    await other.page.touchscreen.tap(10, 10);  // the start card
    await sleep(300);

    // The same file in the desktop game, and a desktop save in the page.
    const desktopDir = fs.mkdtempSync(path.join(os.tmpdir(), 'gs-desktop-'));
    try {
      check(fs.existsSync(desktop), `no desktop game at ${desktop} to load the moved saves in`);
      const said = desktopRun(desktopDir, `import ${file}\nexpect SpaceShipManager.rawResources[6] 33\n`);
      check(/^import=imported/.test(said), `the desktop game said ${said}`);
      check(fs.readFileSync(path.join(desktopDir, 'playerInfo.dat')).equals(fs.readFileSync(file)),
            'the desktop game does not hold the browser\'s save byte for byte');
      desktopRun(desktopDir, 'scene GenerationShip\nset SpaceShipManager.rawResources[6] 12\n' +
                             'set SpaceShipManager.nomeDoSistema "Alnilam"\nsave\n');
      const desktopSave = path.join(desktopDir, 'playerInfo.dat');
      await openSaveFileCard(other);
      await importFile(other, desktopSave);
      await told(other, 'ImportedWithBackup');
      check(Buffer.from(await saveBytes(other)).equals(fs.readFileSync(desktopSave)),
            'the page does not hold the desktop\'s save byte for byte');
      await other.expect('SpaceShipManager.nomeDoSistema', 'Alnilam');
      await other.expect('SpaceShipManager.rawResources[6]', 12);
    } finally {
      fs.rmSync(desktopDir, { recursive: true, force: true });
    }
    noErrors(other);
    check(other.faults.length === 0, 'the game\'s faults:\n' + other.faults.join('\n'));
    await fresh.context.close();
  },
};

// Cases that need a server of their own.
const ownServerCases = {
  async 'a new version is announced at once and runs at the next start'(browser) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'gs-site-'));
    for (const f of fs.readdirSync(root)) fs.copyFileSync(path.join(root, f), path.join(copy, f));
    const { server, url } = await serveBuild(copy);
    try {
      const { context, game } = await phoneGame(browser, url);
      await offlineCopyReady(game.page);
      // Another build: its page marks itself, and its worker names a new version.
      const index = path.join(copy, 'index.html'), worker = path.join(copy, 'service-worker.js');
      fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</body>', '<script>window.gsBuild = 2;</script></body>'));
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'next'"));
      await game.page.reload();
      await game.firstFrame();
      await game.page.touchscreen.tap(10, 10);
      check(!(await game.page.evaluate(() => window.gsBuild)), 'the new version ran before it was kept');
      // The new worker keeps its files in the background, then takes over; the game says so as it plays on.
      for (let tries = 0; !(await shown(game, 'UpdateNote')); ++tries) {
        check(tries < 150, 'no note of the new version');
        await sleep(200);
      }
      await game.shot(path.join(shots, `${PHONE}-update-note.png`));
      for (let tries = 0; (await game.page.evaluate(async () => (await caches.keys()).join())) !== 'generation-ship-next'; ++tries) {
        check(tries < 50, 'the old version is still kept');
        await sleep(200);
      }
      await game.page.reload();
      await game.firstFrame();
      check(await game.page.evaluate(() => window.gsBuild) === 2, 'the next start did not run the new version');
      noErrors(game);
      await context.close();
    } finally {
      server.close();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  },

  async 'plays from a subfolder of a static host'(browser) {
    const server = await serve(root, { prefix: '/games/generation-ship/' });
    try {
      const { context, game } = await phoneGame(browser, `http://127.0.0.1:${server.address().port}/games/generation-ship/`);
      await game.tap('InteriorViewButton');
      check(await game.page.evaluate(() => FS.readFile('/save/playerInfo.dat').length > 0), 'no save from a subfolder');
      await offlineCopyReady(game.page);
      noErrors(game);
      await context.close();
    } finally {
      server.close();
    }
  },

  async 'the installed site holds the game files and nothing else'() {
    // What the offline copy keeps is what the install puts on a host (the server's own checks
    // are static_server_check.cjs): every file the game needs and no build leftovers.
    const worker = fs.readFileSync(path.join(root, 'service-worker.js'), 'utf8');
    const kept = JSON.parse(worker.match(/const FILES = (\[[^\]]*\])/)[1].replace(/'/g, '"'));
    const files = fs.readdirSync(root).sort();
    const expected = kept.concat(['service-worker.js']).sort();
    check(JSON.stringify(files) === JSON.stringify(expected), `the site holds ${files}, not ${expected}`);
  },
};

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await serveBuild(root);
  const browser = await launch();
  const timeout = setTimeout(() => { console.error('web smoke: timed out'); process.exit(1); }, 600000);
  let failed = 0;
  const report = async (name, run) => {
    try {
      await run();
      ++passed;
      console.log(`web smoke: ok   ${name}`);
    } catch (e) {
      ++failed;
      console.log(`web smoke: FAIL ${name}: ${e.message}`);
    }
  };
  for (const screen of ['phone-640x360', 'phone-844x390', 'tablet-1024x768'])
    await report(`${screen} plays through`, () => playThrough(browser, url, screen));
  for (const screen of ['phone-844x390', 'tablet-1024x768'])
    await report(`${screen} held upright and turned`, () => upright(browser, url, screen));
  await report('?maxPixelRatio=3 lifts the cap', () => pixelRatioCap(browser, url));
  for (const [name, run] of Object.entries(cases)) await report(name, () => run(browser, url, server));
  for (const [name, run] of Object.entries(moveCases)) await report(name, () => run(browser, url));
  server.stallMs = 0;
  server.closeAllConnections();
  server.close();
  for (const [name, run] of Object.entries(ownServerCases)) await report(name, () => run(browser));
  clearTimeout(timeout);
  await browser.close();
  console.log(`web smoke: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => { console.error('web smoke: ' + e.stack); process.exit(1); });
