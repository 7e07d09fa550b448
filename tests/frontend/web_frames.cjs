// web_frames.cjs: how smooth the game is on a phone, and that it falls silent
// in a hidden tab. The browser build in headless Chromium's software renderer
// on an 844 x 390 phone at two pixels a CSS pixel: each view is held for a few
// seconds while a finger keeps tapping, and the page's own frame intervals
// (requestAnimationFrame) are measured; the median must be a 60 Hz frame and
// the 95th percentile at most 20 ms (a view that misses is measured once more). Then the tab goes to the background: the
// game's sound stops (its audio context suspends) and plays on when the tab
// comes back. Prints each view's figures; fails on any console error.
//   node tests/frontend/web_frames.cjs SITE_DIR
// SITE_DIR is the installed build with the test hooks (./dev web-test makes build/web-test-site).
const path = require('path');
const { launch, Game, serveBuild, sleep } = require('./web_driver.cjs');

const root = path.resolve(process.argv[2] || 'build/web-test-site');
const MEDIAN_MS = 16.7 + 0.5;  // a 60 Hz frame, and the clock's own wobble
const P95_MS = 20;
const SECONDS = 3;

function check(ok, what) {
  if (!ok) throw new Error(what);
}

// The page's frame intervals over `seconds` while `finger` keeps tapping.
async function intervals(game, seconds, finger) {
  await game.page.evaluate(() => {
    // One loop at a time: a new measurement ends the one before.
    const run = (window.gsFrameRun || 0) + 1;
    window.gsFrameRun = run;
    window.gsFrames = [];
    const tick = (t) => {
      if (window.gsFrameRun !== run) return;
      window.gsFrames.push(t);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) await finger();
  const times = await game.page.evaluate(() => {
    window.gsFrameRun += 1;
    return window.gsFrames;
  });
  const gaps = [];
  for (let i = 1; i < times.length; ++i) gaps.push(times[i] - times[i - 1]);
  gaps.sort((a, b) => a - b);
  const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))];
  return { median: at(0.5), p95: at(0.95), longest: gaps[gaps.length - 1], frames: gaps.length };
}

async function main() {
  const { server, url } = await serveBuild(root);
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                                             hasTouch: true, isMobile: true });
  const game = new Game(await context.newPage());
  await game.start(url, 'phone-844x390');
  await game.setInsets({ left: 47, right: 47, bottom: 21 });
  await game.tap('GuideExteriorSkip');
  // The sounds are made a little each frame in the first seconds: the game settles first.
  await sleep(5000);
  // Each view: how to reach it and what the finger taps there, none of which leaves it.
  const views = [
    { name: 'exterior', open: [], taps: ['SoundButton'] },
    { name: 'interior', open: ['InteriorViewButton'], taps: ['ObterEnergiaButton', 'ObterCarbonoButton'] },
    { name: 'upgrades', open: ['ExteriorViewButton', 'UpgradesButton'], taps: ['UpgradeNextPage', 'UpgradePreviousPage'] },
    { name: 'system map', open: ['CloseUpgradePanelButton', 'SystemMapButton'], taps: ['RigelBody1Button', 'RigelBody2Button'] },
    { name: 'galaxy map', open: ['CloseSystemMapButton', 'GalaxyMapButton'], taps: ['MintakaStarButton', 'AlnilamStarButton'] },
  ];
  const figures = [];
  // Each of the finger's points is found once: after that only real touches reach the page.
  // A view that misses the aim is measured once more (the machine may be busy with something else
  // for a moment); both figures are printed.
  const measure = async (name, taps) => {
    const points = {};
    let f;
    for (let round = 0; round < 2; ++round) {
      let i = 0;
      f = await intervals(game, SECONDS, async () => {
        const t = taps[i++ % taps.length];
        if (!points[t]) points[t] = await game.point(t);
        await game.page.touchscreen.tap(points[t].x, points[t].y);
        await sleep(150);
      });
      console.log(`web frames: ${name}: median ${f.median.toFixed(1)} ms, 95th percentile ${f.p95.toFixed(1)} ms, ` +
                  `longest ${f.longest.toFixed(1)} ms over ${f.frames} frames`);
      if (f.median <= MEDIAN_MS && f.p95 <= P95_MS) break;
    }
    figures.push({ view: name, ...f });
  };
  for (const v of views) {
    for (const button of v.open) await game.tap(button);
    await sleep(500);
    await measure(v.name, v.taps);
  }
  // A landing on Rigel II in a riot: walking, firing at what comes.
  await game.tap('CloseGalaxyMapButton');
  await game.command('set SpaceShipManager.populationIsInConflict true');
  await game.command('set SpaceShipManager.bodySelection 2');
  await game.tap('SystemMapButton');
  await game.tap('LandButton');
  await game.run(3);
  check(await game.scene() === 'Rigel', 'the landing did not reach Rigel');
  await game.tap('DeathCardButton').catch(() => {});
  await measure('surface, a fight', ['FireButton', 'ButtonRight', 'FireButton', 'ButtonLeft']);

  // The tab goes to the background: the sound stops; back in front, it plays on.
  const audioState = () => game.page.evaluate(() => (typeof AL !== 'undefined' && AL.currentCtx &&
                                                    AL.currentCtx.audioCtx ? AL.currentCtx.audioCtx.state : 'none'));
  const setHidden = (hidden) => game.page.evaluate((hide) => {
    Object.defineProperty(document, 'visibilityState', { value: hide ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hide, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const before = await audioState();
  await setHidden(true);
  await sleep(500);
  const hiddenState = await audioState();
  await setHidden(false);
  await sleep(500);
  await game.tap('ResumeButton');
  await sleep(300);
  const back = await audioState();
  console.log(`web frames: sound ${before}, hidden ${hiddenState}, back ${back}`);
  check(before === 'running', `the sound was not playing before the tab was hidden (${before})`);
  check(hiddenState === 'suspended', `the sound went on in a hidden tab (${hiddenState})`);
  check(back === 'running', `the sound did not come back with the tab (${back})`);

  check(game.errors.length === 0, 'console errors:\n' + game.errors.join('\n'));
  for (const f of figures)
    check(f.median <= MEDIAN_MS && f.p95 <= P95_MS,
          `${f.view}: frames every ${f.median.toFixed(1)} ms (median), ${f.p95.toFixed(1)} ms (95th percentile); ` +
          `the aim is ${MEDIAN_MS} and ${P95_MS}`);
  await browser.close();
  server.close();
  console.log('web frames: every view is smooth, and a hidden tab is silent');
}

main().catch((e) => {
  console.error('web frames: ' + e.message);
  process.exit(1);
});
