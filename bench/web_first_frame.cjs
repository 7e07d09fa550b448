// web_first_frame.cjs: loads the browser build in headless Chromium a few
// times (a fresh profile each time, so nothing is cached) and prints the
// median time from the start of the page load to the first drawn frame, with
// the time by which the code and the assets had arrived.
//   node bench/web_first_frame.cjs BUILD_DIR [RUNS]
// playwright-core comes from npm (NODE_PATH), the browser from Debian.
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('../web/static_server.cjs');

const root = path.resolve(process.argv[2] || 'build/web');
const runs = Number(process.argv[3] || 5);

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor((xs.length - 1) / 2)];

async function main() {
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
  const first = [], arrived = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.gsFirstFrameMs !== undefined, null, { timeout: 30000 });
    const t = await page.evaluate(() => ({
      first: window.gsFirstFrameMs,
      arrived: Math.max(...performance.getEntriesByType('resource')
        .filter((e) => /generation-ship\.(js|wasm|data)$/.test(e.name)).map((e) => e.responseEnd)),
    }));
    first.push(t.first);
    arrived.push(t.arrived);
    await context.close();
  }
  console.log(`  browser, page load to first drawn frame (median of ${runs}, headless Chromium, SwiftShader): ` +
              `${median(first).toFixed(0)} ms; code and assets arrived by ${median(arrived).toFixed(0)} ms`);
  await browser.close();
  server.close();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
