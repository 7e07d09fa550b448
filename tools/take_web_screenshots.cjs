// take_web_screenshots.cjs: the phone and tablet screens under docs/screens,
// taken in headless Chromium on the browser build by tapping as a player:
// every ship view (exterior, interior, upgrades, system map, galaxy map) and
// a surface on each phone and tablet the game is made for, and the rotate
// card held upright on a phone and a tablet. The desktop windows come from
// tools/take_screenshots.sh under Xvfb.
//   node tools/take_web_screenshots.cjs SITE_DIR OUT_DIR   (the installed test build, build/web-test-site)
// playwright-core comes from npm (NODE_PATH), the browser from Debian.
const fs = require('fs');
const path = require('path');
const { SCREENS, launch, openContext, Game, serveBuild, sleep } = require('../tests/frontend/web_driver.cjs');

const root = path.resolve(process.argv[2] || 'build/web-test-site');
const out = path.resolve(process.argv[3] || 'docs/screens');

// The ship's panels: the buttons that open one (and pick what it shows), and the one that closes it.
const PANELS = [
  { view: 'upgrades', open: ['UpgradesButton'], close: 'CloseUpgradePanelButton' },
  { view: 'system-map', open: ['SystemMapButton', 'RigelBody2Button'], close: 'CloseSystemMapButton' },
  { view: 'galaxy-map', open: ['GalaxyMapButton', 'AlnilamStarButton'], close: 'CloseGalaxyMapButton' },
];

async function views(browser, url, screen) {
  const context = await openContext(browser, screen);
  const game = new Game(await context.newPage());
  const shot = async (view) => {
    await sleep(400);
    await game.shot(path.join(out, `${screen}-${view}.png`));
  };
  await game.start(url, screen);
  await game.tap('GuideExteriorSkip');  // the guide has its own screens (take_screenshots.sh)
  await shot('exterior');
  await game.tap('InteriorViewButton');
  await shot('interior');
  await game.tap('ExteriorViewButton');
  await game.command('set SpaceShipManager.rawResources [10, 15, 20, 12, 18, 15, 6]');
  for (const { view, open, close } of PANELS) {
    for (const button of open) await game.tap(button);
    await shot(view);
    await game.tap(close);
  }
  await game.command('press GoToPlanet');
  await game.run(3);
  await shot('surface');
  if (game.errors.length) throw new Error(`${screen}: console errors:\n` + game.errors.join('\n'));
  await context.close();
}

async function upright(browser, url, screen) {
  const context = await openContext(browser, screen, true);
  const page = await context.newPage();
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.goto(url);
  await new Game(page).firstFrame();
  await sleep(300);
  await page.screenshot({ path: path.join(out, `${screen}-upright.png`), scale: 'css' });
  await context.close();
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const { server, url } = await serveBuild(root);
  const browser = await launch();
  for (const screen of Object.keys(SCREENS)) await views(browser, url, screen);
  for (const screen of ['phone-844x390', 'tablet-1024x768']) await upright(browser, url, screen);
  await browser.close();
  server.close();
  console.log('screens written to ' + path.relative(process.cwd(), out) + '/');
}

main().catch((e) => { console.error('take_web_screenshots: ' + e.message); process.exit(1); });
