// web_driver.cjs: plays the browser build in headless Chromium as a finger
// would: real touches at the points where the game lays its buttons out on the
// screen in use (the page's gsButtonPoint hook), and the headless runner's lines
// (gsCommand: set, get, expect, object ...) to read the game and to give it
// what a longer game would have gathered. Used by the browser test and by the
// screenshot tool.
// playwright-core comes from npm (NODE_PATH), the browser from Debian.
const { chromium } = require('playwright-core');
const { serve } = require('../../web/static_server.cjs');

// The screens the game is made for: CSS size, device pixel ratio and the insets of notch and home bar.
const SCREENS = {
  'phone-640x360': { width: 640, height: 360, ratio: 2, insets: null },
  'phone-740x360': { width: 740, height: 360, ratio: 3, insets: null },
  'phone-844x390': { width: 844, height: 390, ratio: 3, insets: { left: 47, right: 47, bottom: 21 } },
  'phone-932x430': { width: 932, height: 430, ratio: 3, insets: { left: 59, right: 59, bottom: 21 } },
  'tablet-1024x768': { width: 1024, height: 768, ratio: 2, insets: { bottom: 20 } },
  'tablet-1180x820': { width: 1180, height: 820, ratio: 2, insets: { bottom: 20 } },
};

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The runner's expect: numbers to within 1e-4, objects by the keys expected only.
function matches(actual, expected) {
  if (typeof expected === 'number') return typeof actual === 'number' && Math.abs(actual - expected) <= 1e-4;
  if (Array.isArray(expected))
    return Array.isArray(actual) && actual.length === expected.length && expected.every((e, i) => matches(actual[i], e));
  if (expected && typeof expected === 'object')
    return actual && typeof actual === 'object' && Object.keys(expected).every((k) => matches(actual[k], expected[k]));
  return actual === expected;
}

async function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
  return chromium.launch({ executablePath: '/usr/bin/chromium', args });
}

// A touch device of that screen, landscape unless `upright`.
async function openContext(browser, screen, upright = false) {
  const s = SCREENS[screen];
  const viewport = upright ? { width: s.height, height: s.width } : { width: s.width, height: s.height };
  return browser.newContext({ viewport, deviceScaleFactor: s.ratio, hasTouch: true, isMobile: true });
}

class Game {
  constructor(page) {
    this.page = page;
    this.errors = [];
    this.faults = [];  // the game's own fault lines (logFault), which the page prints as warnings
    page.on('console', (m) => {
      if (m.type() === 'error') this.errors.push(m.text());
      if (m.type() === 'warning' && m.text().startsWith('generation-ship: ')) this.faults.push(m.text());
    });
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }

  // Loads the page, waits for the first frame and taps the start card away.
  async start(url, screen) {
    await this.page.goto(url);
    const ms = await this.firstFrame();
    const s = SCREENS[screen];
    if (s && s.insets) await this.setInsets(s.insets);
    await this.page.touchscreen.tap(10, 10);
    await sleep(300);
    return ms;
  }

  firstFrame() {
    return this.page.waitForFunction(() => window.gsFirstFrameMs !== undefined, null, { timeout: 60000 })
      .then(() => this.page.evaluate(() => window.gsFirstFrameMs));
  }

  // The notch and home bar a real phone reports through env(safe-area-inset-*).
  async setInsets(insets) {
    await this.page.evaluate((i) => {
      for (const side of ['left', 'top', 'right', 'bottom'])
        document.documentElement.style.setProperty('--safe-' + side, (i[side] || 0) + 'px');
      readInsets();
    }, insets);
    await sleep(100);
  }

  // One runner line (set, get, object, scene?); a fault throws. The browser build catches no C++
  // exceptions, so the page is asked only what it can answer; expect is checked here.
  async command(line) {
    let out;
    try {
      out = await this.page.evaluate((l) => Module.gsCommand(l), line);
    } catch (e) {
      throw new Error(line + ': the game failed (' + e.message + ')');
    }
    if (out.startsWith('error: ')) throw new Error(line + ': ' + out.slice(7));
    return out;
  }

  // A field or object as JSON: "get PATH" and "object NAME" print PATH=JSON.
  async get(path) {
    const out = await this.command((/^[A-Za-z]+\./.test(path) ? 'get ' : 'object ') + path);
    return JSON.parse(out.slice(out.indexOf('=') + 1));
  }

  // The scene in play ("scene?" prints scene=NAME).
  async scene() { return (await this.command('scene?')).trim().replace(/^scene=/, ''); }

  async expect(path, value) {
    const actual = await this.get(path);
    if (!matches(actual, value))
      throw new Error(`expected ${path} ${JSON.stringify(value)}, found ${JSON.stringify(actual)}`);
  }

  // The page point of a button as the game lays it out now; throws when no touch reaches it.
  async point(name) {
    const xy = await this.page.evaluate((n) => Module.gsButtonPoint(n), name);
    if (!xy) throw new Error('no touch reaches the button ' + name);
    const [x, y] = xy.split(' ').map(Number);
    return { x, y };
  }

  async tap(name) {
    const p = await this.point(name);
    await this.page.touchscreen.tap(p.x, p.y);
    await sleep(150);
  }

  // A finger held on a button for `ms`, as the walk arrows want.
  async hold(name, ms) {
    const p = await this.point(name);
    const cdp = await this.page.context().newCDPSession(this.page);
    const touch = [{ x: p.x, y: p.y, id: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: touch });
    await sleep(ms);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
    await sleep(100);
  }

  // Game time passes in frames: a wait long enough for `seconds` of it.
  async run(seconds) { await sleep(seconds * 1000 + 500); }

  async shot(file) { await this.page.screenshot({ path: file, scale: 'css' }); }
}

// The server and the page URL of a build directory.
async function serveBuild(root) {
  const server = await serve(root);
  return { server, url: `http://127.0.0.1:${server.address().port}/index.html` };
}

module.exports = { SCREENS, launch, openContext, Game, serveBuild, sleep };
