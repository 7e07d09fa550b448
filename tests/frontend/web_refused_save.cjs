// web_refused_save.cjs: the browser build in headless Chromium, given a save
// it cannot read at its start (cut short, written by a newer version, too
// large, one byte changed). The game keeps the refused bytes in the browser's
// storage under a name of their own, byte for byte, its card says so, and the
// card's Export downloads them; the next start still has them and shows no card.
// Fails on any console error.
//   node tests/frontend/web_refused_save.cjs SITE_DIR SCREENSHOT_DIR
// SITE_DIR is the installed build with the test hooks (./dev web-test makes build/web-test-site).
const fs = require('fs');
const path = require('path');
const { launch, openContext, Game, serveBuild } = require('./web_driver.cjs');

const root = path.resolve(process.argv[2] || 'build/web-test-site');
const shots = path.resolve(process.argv[3] || 'build/web-shots');
const PHONE = 'phone-844x390';
const SAVE = '/save/playerInfo.dat';
const MAX_SAVE_BYTES = 1 << 20;  // kMaxSaveFileBytes

function check(ok, what) {
  if (!ok) throw new Error(what);
}

const shown = async (game, name) => (await game.get(name)).activeInHierarchy;

// The names in the page's save directory that hold a refused save.
const keptAside = (game) => game.page.evaluate(() => FS.readdir('/save').filter((n) => n.startsWith('playerInfo.dat.unreadable-')));
const bytesOf = (game, file) => game.page.evaluate((f) => Array.from(FS.readFile(f)), file);

// A good save, made by the page itself: a new game's interior view saves.
async function goodSave(browser, url) {
  const context = await openContext(browser, PHONE);
  const game = new Game(await context.newPage());
  await game.start(url, PHONE);
  await game.tap('InteriorViewButton');
  const bytes = await bytesOf(game, SAVE);
  await context.close();
  return bytes;
}

// A fresh profile whose storage holds `bytes` as its save, then the game in it. The bytes go in
// as the save a last visit left in local storage (web/page_storage.js), which the start puts back
// into the save directory and IndexedDB before the game reads it; only at the first load.
async function startWith(browser, url, bytes) {
  const context = await openContext(browser, PHONE);
  let text = '';
  for (const b of bytes) text += String.fromCharCode(b);
  await context.addInitScript((kept) => {
    if (sessionStorage.getItem('gs-test-seeded')) return;
    sessionStorage.setItem('gs-test-seeded', '1');
    localStorage.setItem('generation-ship/save-journal', kept);
  }, Buffer.from(text, 'latin1').toString('base64'));
  const game = new Game(await context.newPage());
  await game.start(url, PHONE);
  return { context, game };
}

const cases = {
  'cut short': (good) => good.slice(0, 1000),
  'a newer version': (good) => good.map((b, i) => (i === 13 ? 1 : b)),  // the header's minor version
  'too large': (good) => good.concat(new Array(MAX_SAVE_BYTES + 1 - good.length).fill(0)),
  'one byte changed': (good) => good.map((b, i) => (i === 0 ? 7 : b)),  // not the header record
};

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await serveBuild(root);
  const browser = await launch();
  const timeout = setTimeout(() => { console.error('web refused save: timed out'); process.exit(1); }, 300000);
  const good = await goodSave(browser, url);
  let failed = 0;
  for (const [name, make] of Object.entries(cases)) {
    try {
      const refused = make(good);
      const { context, game } = await startWith(browser, url, refused);
      check(await shown(game, 'SaveSetAsideCard'), 'no card says the save could not be read');
      const kept = await keptAside(game);
      check(kept.length === 1, `kept aside: ${kept}`);
      check(JSON.stringify(await bytesOf(game, '/save/' + kept[0])) === JSON.stringify(refused), 'the kept bytes differ');
      check((await game.get('SetAsideName')).text === kept[0], 'the card does not name the kept file');
      check((await game.get('SetAsideReason')).text !== '', 'the card gives no reason');
      if (name === 'cut short') await game.shot(path.join(shots, `${PHONE}-refused-save.png`));
      // Export: a download of the kept bytes under their name, told on the save file card.
      const [download] = await Promise.all([game.page.waitForEvent('download'), game.tap('ExportSetAsideButton')]);
      check(download.suggestedFilename() === kept[0], `the download is called ${download.suggestedFilename()}`);
      const file = path.join(shots, 'refused-' + kept[0]);
      await download.saveAs(file);
      check(fs.readFileSync(file).equals(Buffer.from(refused)), 'the downloaded bytes differ');
      check(await shown(game, 'TransferDownloaded'), 'the save file card does not tell the download');
      // The next start: the bytes are still kept (IndexedDB holds them), and nothing more is set aside.
      await game.page.reload();
      await game.firstFrame();
      const again = await keptAside(game);
      check(JSON.stringify(again) === JSON.stringify(kept), `after a reload kept aside: ${again}`);
      check(JSON.stringify(await bytesOf(game, '/save/' + kept[0])) === JSON.stringify(refused), 'the kept bytes changed');
      check(!(await shown(game, 'SaveSetAsideCard')), 'the card came back');
      check(game.errors.length === 0, 'console errors:\n' + game.errors.join('\n'));
      await context.close();
      console.log(`web refused save: ok   ${name}`);
    } catch (e) {
      ++failed;
      console.log(`web refused save: FAIL ${name}: ${e.message}`);
    }
  }
  clearTimeout(timeout);
  await browser.close();
  server.close();
  process.exit(failed ? 1 : 0);
}

main().catch((e) => { console.error('web refused save: ' + e.stack); process.exit(1); });
