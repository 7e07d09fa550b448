// web_landing.cjs: the browser build in headless Chromium on a network too slow
// for the star systems' package, which the page fetches after its first frame.
// The ship plays at once; a first landing before the package has come shows its
// card and waits there; once the package comes the landing goes on into the
// system's scene, its pictures drawn. Fails on any console error or fault line.
//   node tests/frontend/web_landing.cjs SITE_DIR SCREENSHOT_DIR
// SITE_DIR is the installed build with the test hooks (./dev web-test makes build/web-test-site).
const path = require('path');
const { launch, openContext, Game, serveBuild, sleep } = require('./web_driver.cjs');

const root = path.resolve(process.argv[2] || 'build/web-test-site');
const shots = path.resolve(process.argv[3] || 'build/web-shots');
const PHONE = 'phone-844x390';

function check(ok, what) {
  if (!ok) throw new Error(what);
}

async function main() {
  const { server, url } = await serveBuild(root);
  const browser = await launch();
  try {
    const context = await openContext(browser, PHONE);
    // The package's data waits until the test lets it through.
    let letThrough;
    const held = new Promise((resolve) => { letThrough = resolve; });
    let asked = false;
    await context.route('**/generation-ship-systems.data', async (route) => {
      asked = true;
      await held;
      await route.continue();
    });
    const game = new Game(await context.newPage());
    await game.start(url, PHONE);
    check(asked, 'the page did not ask for the star systems after its first frame');

    await game.tap('SystemMapButton');
    await game.tap('RigelBody2Button');
    await game.expect('SpaceShipManager.bodySelection', 2);
    await game.tap('LandButton');
    await game.run(3);
    check(await game.scene() === 'GenerationShip', 'the landing left the ship before its scene had come');
    await game.shot(path.join(shots, `${PHONE}-landing-waits.png`));

    letThrough();
    for (let i = 0; i < 50 && (await game.scene()) !== 'Rigel'; ++i) await sleep(200);
    check(await game.scene() === 'Rigel', 'the landing did not reach Rigel once its scene came');
    await game.run(1);
    await game.shot(path.join(shots, `${PHONE}-landing-arrived.png`));
    check(game.errors.length === 0, 'console errors:\n' + game.errors.join('\n'));
    check(game.faults.length === 0, "the game's faults:\n" + game.faults.join('\n'));
    await context.close();
    console.log('web_landing: a landing on a slow network waits on its card, then plays its scene');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error('web_landing: ' + e.message);
  process.exit(1);
});
