// web_first_frame.cjs: loads the browser build in headless Chromium, in turns
// with its floor page (bench/floor_page.cpp: the game's link flags, a canvas
// cleared once), and prints beside their targets the game's first drawn frame
// against the floor's, as the median of the pairs' ratios with the medians of
// each; then the game's first paint, its loading state and when its code and
// the assets of its first frame had arrived. "Warm": the browser is already
// running and the page opens in a new context (nothing cached). "Fresh": a new
// browser with a new empty profile each time.
//   node bench/web_first_frame.cjs SITE_DIR FLOOR_DIR [PAIRS]
// playwright-core comes from npm (NODE_PATH), the browser from Debian.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('../web/static_server.cjs');

const site = path.resolve(process.argv[2] || 'build/web-site');
const floorSite = path.resolve(process.argv[3] || 'build/web/floor');
const pairs = Number(process.argv[4] || 7);
const launchOptions = { executablePath: '/usr/bin/chromium',
                        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] };
const contextOptions = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true };
const frameMs = 1000 / 60;
const targets = { warm: 1.5, fresh: 1.3 };

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor((xs.length - 1) / 2)];

// Collects the page's paint entries from its very start (the loading text carries elementtiming="loading").
const observePaints = () => {
  window.gsPaints = {};
  for (const type of ['paint', 'element'])
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.gsPaints[e.identifier || e.name] = e.renderTime || e.startTime;
    }).observe({ type, buffered: true });
};

// One page load; the times in ms from its start.
async function measure(context, url) {
  const page = await context.newPage();
  await page.addInitScript(observePaints);
  await page.goto(url);
  await page.waitForFunction(() => window.gsFirstFrameMs !== undefined, null, { timeout: 30000 });
  await page.waitForTimeout(50);
  const t = await page.evaluate(() => ({
    first: window.gsFirstFrameMs,
    paint: window.gsPaints['first-paint'],
    loading: window.gsPaints.loading,
    // the star systems' package comes after the first frame and does not count
    arrived: Math.max(...performance.getEntriesByType('resource')
      .filter((e) => /generation-ship\.(js|wasm|data)$|\.png$/.test(e.name)).map((e) => e.responseEnd)),
  }));
  await page.close();
  return t;
}

async function main() {
  const server = await serve(site);
  const floorServer = await serve(floorSite);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const floorUrl = `http://127.0.0.1:${floorServer.address().port}/index.html`;
  const results = { warm: { game: [], floor: [] }, fresh: { game: [], floor: [] } };

  const browser = await chromium.launch(launchOptions);
  for (let i = 0; i <= pairs; ++i) {
    for (const [which, where] of [['game', url], ['floor', floorUrl]]) {
      const context = await browser.newContext(contextOptions);
      const t = await measure(context, where);
      if (i > 0) results.warm[which].push(t);  // the first load wakes the browser's GPU process: not warm yet
      await context.close();
    }
  }
  await browser.close();
  for (let i = 0; i < pairs; ++i) {
    for (const [which, where] of [['game', url], ['floor', floorUrl]]) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gs-profile-'));
      const context = await chromium.launchPersistentContext(profile, { ...launchOptions, ...contextOptions });
      results.fresh[which].push(await measure(context, where));
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  server.close();
  floorServer.close();

  const line = (what, ms, target) => {
    const shown = ms === undefined || Number.isNaN(ms) ? '      n/a' : ms.toFixed(0).padStart(6) + ' ms';
    const verdict = target === undefined ? '' : ms <= target ? 'met' : 'MISSED';
    console.log(`  ${what.padEnd(62)} ${shown}  ${target === undefined ? '' : 'target <= ' + target.toFixed(0).padEnd(5) + ' ' + verdict}`);
  };
  console.log(`browser (headless Chromium, SwiftShader, ${pairs} pairs of the game and its floor page in turns):`);
  for (const kind of ['warm', 'fresh']) {
    const r = results[kind].game, f = results[kind].floor;
    const ratio = median(r.map((t, i) => t.first / f[i].first));
    const target = targets[kind];
    console.log(`  ${(kind + ': first drawn frame / floor page').padEnd(62)} ${ratio.toFixed(2).padStart(5)} x  ` +
                `target <= ${String(target).padEnd(4)} ${ratio <= target ? 'met' : 'MISSED'}  ` +
                `(game ${median(r.map((t) => t.first)).toFixed(0)} ms, floor ${median(f.map((t) => t.first)).toFixed(0)} ms)`);
    const m = (key) => median(r.map((t) => (t[key] === undefined ? NaN : t[key])));
    line(`${kind}: code and the first frame's assets arrived`, m('arrived'));
    line(`${kind}: first paint`, m('paint'));
    line(`${kind}: loading state painted, after the first paint`, median(r.map((t) => t.loading - t.paint)), frameMs);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
