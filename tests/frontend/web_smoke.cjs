// web_smoke.cjs: loads the browser build in headless Chromium on a landscape
// phone with touch, taps the showcase's save button, reloads and checks that
// the save file came back from IndexedDB, then starts it once more offline.
// Fails on any console error.
//   node tests/frontend/web_smoke.cjs BUILD_DIR SCREENSHOT_DIR
// playwright-core comes from npm (NODE_PATH), the browser from Debian.
const http = require('http');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const root = path.resolve(process.argv[2] || 'build/web');
const shots = path.resolve(process.argv[3] || 'build/web-shots');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml' };

// A static server on the loopback address only.
function serve() {
  const server = http.createServer((req, res) => {
    const file = path.join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/index.html?start=Showcase&scenes=/showcase`;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const timeout = setTimeout(() => { console.error('web smoke: timed out'); process.exit(1); }, 60000);

  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.gsFirstFrameMs !== undefined);
  const firstFrame = await page.evaluate(() => window.gsFirstFrameMs);
  console.log(`web smoke: first frame after ${firstFrame.toFixed(0)} ms of page time (${Date.now() - started} ms wall)`);
  await page.touchscreen.tap(422, 195);  // the tap-to-start screen
  await page.waitForTimeout(300);
  const hadSave = await page.evaluate(() => { try { FS.stat('/save/playerInfo.dat'); return true; } catch (e) { return false; } });
  if (hadSave) throw new Error('a fresh profile already has a save file');
  // The save button sits 100 x 40 layout pixels from the bottom-left corner; the layout is 720 high.
  const k = 390 / 720;
  await page.touchscreen.tap(100 * k, 390 - 40 * k);
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(shots, 'showcase-phone.png') });
  await page.reload();
  await page.waitForFunction(() => window.gsFirstFrameMs !== undefined);
  await page.waitForTimeout(300);
  const kept = await page.evaluate(() => { try { FS.stat('/save/playerInfo.dat'); return true; } catch (e) { return false; } });
  // The offline cache starts the game again without a network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.gsFirstFrameMs !== undefined);
  await context.setOffline(false);
  clearTimeout(timeout);
  await browser.close();
  server.close();
  if (!kept) throw new Error('the save file did not survive the reload');
  if (errors.length) throw new Error('console errors:\n' + errors.join('\n'));
  console.log('web smoke: 1 passed, 0 failed');
}

main().catch((e) => { console.error('web smoke: ' + e.message); process.exit(1); });
