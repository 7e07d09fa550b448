// web_smoke.cjs: the browser build in headless Chromium on touch screens.
// On the 640 x 360 and 844 x 390 phones and the 1024 x 768 tablet it taps
// through the ship's views, buys an upgrade, turns the upgrade pages where
// there are several, travels through the galaxy map, lands, walks the
// astronaut with a held arrow and returns, checking each step in the game;
// the drawing buffer keeps at most 2 pixels per CSS pixel and the controls
// stay clear of the notch. Held upright, a phone and a tablet show the rotate
// card alone and the game waits, then plays on in landscape with nothing lost.
// Then it reloads and finds the save file kept as it was, starts offline and
// leaves by the exit button; ?maxPixelRatio=3 lifts the cap. Fails on any
// console error.
//   node tests/frontend/web_smoke.cjs BUILD_DIR SCREENSHOT_DIR
const fs = require('fs');
const path = require('path');
const { SCREENS, launch, openContext, Game, serveBuild, sleep } = require('./web_driver.cjs');

const root = path.resolve(process.argv[2] || 'build/web');
const shots = path.resolve(process.argv[3] || 'build/web-shots');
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
  await context.close();
  console.log(`web smoke: ${screen} played through`);
  ++passed;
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
  console.log(`web smoke: ${screen} held upright and turned`);
  ++passed;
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
  ++passed;
}

const saveBytes = (page) => page.evaluate(() => {
  try { return Array.from(FS.readFile('/save/playerInfo.dat')).join(','); } catch (e) { return null; }
});

// The save survives a reload, the offline cache starts the game, the exit button ends it.
async function keepsTheSave(browser, url) {
  const context = await openContext(browser, 'phone-844x390');
  const game = new Game(await context.newPage());
  console.log(`web smoke: first frame ${(await game.start(url, 'phone-844x390')).toFixed(0)} ms after the page started loading`);
  check(!(await saveBytes(game.page)), 'a fresh profile already has a save file');
  await game.tap('InteriorViewButton');
  for (let i = 0; i < 3; ++i) await game.tap('ObterEnergiaButton');
  await game.tap('ExteriorViewButton');
  await game.tap('InteriorViewButton');
  await sleep(500);
  const saved = await saveBytes(game.page);
  check(saved, 'tapping the interior view did not save');

  await game.page.reload();
  await game.firstFrame();
  await sleep(300);
  const back = await saveBytes(game.page);
  check(back === saved, 'the save file did not survive the reload: ' + (back ? back.length : 'none') + ' vs ' + saved.length);

  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await game.page.reload();
  await game.firstFrame();
  await context.setOffline(false);

  await game.page.touchscreen.tap(10, 10);
  await sleep(300);
  await game.tap('ExitButton');
  await game.page.waitForFunction(() => document.getElementById('status').textContent.indexOf('reload') >= 0);
  check(game.errors.length === 0, 'console errors:\n' + game.errors.join('\n'));
  await context.close();
  ++passed;
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await serveBuild(root);
  const browser = await launch();
  const timeout = setTimeout(() => { console.error('web smoke: timed out'); process.exit(1); }, 240000);
  for (const screen of ['phone-640x360', 'phone-844x390', 'tablet-1024x768']) await playThrough(browser, url, screen);
  for (const screen of ['phone-844x390', 'tablet-1024x768']) await upright(browser, url, screen);
  await pixelRatioCap(browser, url);
  await keepsTheSave(browser, url);
  clearTimeout(timeout);
  await browser.close();
  server.close();
  console.log(`web smoke: ${passed} passed, 0 failed`);
}

main().catch((e) => { console.error('web smoke: ' + e.message); process.exit(1); });
