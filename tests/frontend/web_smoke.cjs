// web_smoke.cjs: loads the browser build in headless Chromium on a landscape
// phone with touch and plays through taps: the interior view (which saves),
// energy generated, the exterior and interior views again (saved once more).
// Then it reloads and checks that the save file came back from IndexedDB as
// it was, starts the game once more offline and leaves by the exit button.
// Fails on any console error.
//   node tests/frontend/web_smoke.cjs BUILD_DIR SCREENSHOT_DIR
// playwright-core comes from npm (NODE_PATH), the browser from Debian.
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('../../web/static_server.cjs');

const root = path.resolve(process.argv[2] || 'build/web');
const shots = path.resolve(process.argv[3] || 'build/web-shots');
const scene = JSON.parse(fs.readFileSync(path.join(__dirname, '../../assets/scenes/GenerationShip.json'), 'utf8'));
const viewport = { width: 844, height: 390 };

// The page point of a screen button: positions add up from the root, the first anchor off centre
// applies, and the 1280 x 720 layout widens to the viewport's shape.
function buttonPoint(name) {
  const find = (objects, trail) => {
    for (const o of objects) {
      const here = trail.concat([o]);
      if (o.name === name) return here;
      const inside = find(o.children || [], here);
      if (inside) return inside;
    }
    return null;
  };
  const trail = find(scene.objects, []);
  if (!trail) throw new Error('no object ' + name);
  let x = 0, y = 0, anchor = 'center';
  for (const o of trail) { x += (o.position || [0, 0])[0]; y += (o.position || [0, 0])[1]; }
  for (const o of trail.slice().reverse()) if (o.look && o.look.anchor && o.look.anchor !== 'center') { anchor = o.look.anchor; break; }
  const k = Math.min(viewport.width / 1280, viewport.height / 720);
  const w = viewport.width / k, h = viewport.height / k;
  const ax = anchor.includes('Left') || anchor === 'left' ? 0 : anchor.includes('Right') || anchor === 'right' ? w : w / 2;
  const ay = anchor.startsWith('top') ? h : anchor.startsWith('bottom') ? 0 : h / 2;
  return { x: (ax + x) * k, y: viewport.height - (ay + y) * k };
}

async function tap(page, name) {
  const p = buttonPoint(name);
  await page.touchscreen.tap(p.x, p.y);
  await page.waitForTimeout(150);
}

const saveBytes = (page) => page.evaluate(() => {
  try { return Array.from(FS.readFile('/save/playerInfo.dat')).join(','); } catch (e) { return null; }
});
const firstFrame = (page) => page.waitForFunction(() => window.gsFirstFrameMs !== undefined).then(
  () => page.evaluate(() => window.gsFirstFrameMs));

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const timeout = setTimeout(() => { console.error('web smoke: timed out'); process.exit(1); }, 90000);

  await page.goto(url);
  console.log(`web smoke: first frame ${(await firstFrame(page)).toFixed(0)} ms after the page started loading`);
  await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);  // the tap-to-start screen
  await page.waitForTimeout(300);
  if (await saveBytes(page)) throw new Error('a fresh profile already has a save file');
  await tap(page, 'InteriorViewButton');
  for (let i = 0; i < 3; ++i) await tap(page, 'ObterEnergiaButton');
  await page.screenshot({ path: path.join(shots, 'interior-phone.png') });
  await tap(page, 'ExteriorViewButton');
  await tap(page, 'InteriorViewButton');
  await page.waitForTimeout(500);
  const saved = await saveBytes(page);
  if (!saved) throw new Error('tapping the interior view did not save');

  await page.reload();
  await firstFrame(page);
  await page.waitForTimeout(300);
  const back = await saveBytes(page);
  if (back !== saved) throw new Error('the save file did not survive the reload: ' + (back ? back.length : 'none') + ' vs ' + saved.length);

  // The offline cache starts the game again without a network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await firstFrame(page);
  await context.setOffline(false);

  // The exit button saves, stops the game and says so on the page.
  await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
  await page.waitForTimeout(300);
  await tap(page, 'ExitButton');
  await page.waitForFunction(() => document.getElementById('status').textContent.indexOf('reload') >= 0);
  clearTimeout(timeout);
  await browser.close();
  server.close();
  if (errors.length) throw new Error('console errors:\n' + errors.join('\n'));
  console.log('web smoke: 1 passed, 0 failed');
}

main().catch((e) => { console.error('web smoke: ' + e.message); process.exit(1); });
