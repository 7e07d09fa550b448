// web_first_frame.cjs: loads the browser build in headless Chromium and prints,
// beside their targets, the median time from the start of the page load to
// the first paint, to the loading state being painted and to the game's first
// drawn frame, with the time by which the code and the assets had arrived.
// "Warm": the browser is already running and the page opens in a new context
// (nothing cached). "Fresh": a new browser with a new empty profile each time.
//   node bench/web_first_frame.cjs SITE_DIR [RUNS]
// playwright-core comes from npm (NODE_PATH), the browser from Debian.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('../web/static_server.cjs');

const root = path.resolve(process.argv[2] || 'build/web-site');
const runs = Number(process.argv[3] || 5);
const launchOptions = { executablePath: '/usr/bin/chromium',
                        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] };
const contextOptions = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true };
const frameMs = 1000 / 60;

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
    arrived: Math.max(...performance.getEntriesByType('resource')
      .filter((e) => /generation-ship\.(js|wasm|data)$|\.png$/.test(e.name)).map((e) => e.responseEnd)),
  }));
  await page.close();
  return t;
}

async function main() {
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const results = { warm: [], fresh: [] };
  const browser = await chromium.launch(launchOptions);
  for (let i = 0; i <= runs; ++i) {
    const context = await browser.newContext(contextOptions);
    const t = await measure(context, url);
    if (i > 0) results.warm.push(t);  // the first load wakes the browser's GPU process: not warm yet
    await context.close();
  }
  await browser.close();
  for (let i = 0; i < runs; ++i) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gs-profile-'));
    const context = await chromium.launchPersistentContext(profile, { ...launchOptions, ...contextOptions });
    results.fresh.push(await measure(context, url));
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  server.close();

  const line = (what, ms, target) => {
    const shown = ms === undefined || Number.isNaN(ms) ? '      n/a' : ms.toFixed(0).padStart(6) + ' ms';
    const verdict = target === undefined ? '' : ms <= target ? 'met' : 'MISSED';
    console.log(`  ${what.padEnd(62)} ${shown}  ${target === undefined ? '' : 'target <= ' + target.toFixed(0).padEnd(5) + ' ' + verdict}`);
  };
  console.log(`browser (headless Chromium, SwiftShader, median of ${runs}):`);
  for (const [kind, target] of [['warm', 400], ['fresh', 800]]) {
    const r = results[kind];
    const m = (key) => median(r.map((t) => (t[key] === undefined ? NaN : t[key])));
    line(`${kind}: page load to first drawn frame`, m('first'), target);
    line(`${kind}: code and assets arrived`, m('arrived'));
    line(`${kind}: first paint`, m('paint'));
    line(`${kind}: loading state painted, after the first paint`, median(r.map((t) => t.loading - t.paint)), frameMs);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
