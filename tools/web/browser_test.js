// Plays the browser build in headless Chromium with touch: a new career, the first touch going
// fullscreen, the telegraph and the compass ring tapped, the boat under way on the ordered course,
// the career kept over a reload and a browser restart, and a full browser storage that only brings
// a notice.
//   node browser_test.js URL [--shots DIR] [--measure]
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const url = process.argv[2];
const shotsDir = process.argv.includes('--shots') ? process.argv[process.argv.indexOf('--shots') + 1] : null;
const measure = process.argv.includes('--measure');
const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
// WebGL2 on the CPU: Chromium's ANGLE over SwiftShader.
const kArgs = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
const kLoadMs = 120000;

let passed = 0, failed = 0;
function check(what, ok, detail) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}${ok || detail === undefined ? '' : ' (' + detail + ')'}`);
  return ok;
}

async function open(userDir, viewport, init) {
  const context = await chromium.launchPersistentContext(userDir, {
    executablePath: kChromium, headless: true, args: kArgs, viewport, hasTouch: true });
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', e => console.log('page error: ' + e.message));
  page.on('console', m => { if (m.type() === 'error') console.log('page console: ' + m.text()); });
  if (init) await page.addInitScript(init);
  return { context, page };
}

async function load(page) {
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.ballastFirstFrameMs, null, { timeout: kLoadMs });
  return { wallMs: Date.now() - start, firstFrameMs: await page.evaluate(() => window.ballastFirstFrameMs) };
}

const game = (page, line) => page.evaluate(l => window.ballastCommand(l), line);
// What a get or pref line reads: the text after "NAME = ".
const value = async (page, line) => (await game(page, line)).replace(/^.* = /, '');
const number = async (page, line) => parseFloat(await value(page, line));

// A real touch on a shown widget, at a point given as fractions of its size from its centre.
async function tapWidget(page, widget, dx = 0, dy = 0) {
  const where = await game(page, 'where ' + widget);
  const [cx, cy, w, h] = where.split(' ').map(Number);
  if (!check(`${widget} is on the page`, !where.startsWith('ERROR'), where)) return;
  const vp = page.viewportSize();
  await page.touchscreen.tap((cx + dx * w) * vp.width, (cy + dy * h) * vp.height);
}

async function poll(page, condition, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    if (await condition()) return true;
    if (Date.now() > until) return false;
    await page.waitForTimeout(250);
  }
}

// The boat takes its place at sea a moment after the first picture; true a little after it has.
async function atSea(page) {
  const placed = await poll(page, async () => !(await game(page, 'get player:Transform.yaw')).startsWith('ERROR'), 30);
  await page.waitForTimeout(3000);
  return placed;
}

// The shortest turn between two headings, in degrees.
const headingGap = (a, b) => Math.abs(((a - b) % 360 + 540) % 360 - 180);

async function fps(page, seconds) {
  const f0 = await page.evaluate(() => window.ballastFrames());
  await page.waitForTimeout(seconds * 1000);
  return (await page.evaluate(() => window.ballastFrames()) - f0) / seconds;
}

async function playAndKeep() {
  const userDir = fs.mkdtempSync(path.join(os.tmpdir(), 'ballast-chromium-'));
  let { context, page } = await open(userDir, { width: 1280, height: 720 });
  const loaded = await load(page);
  console.log(`first frame ${Math.round(loaded.firstFrameMs)} ms after the page started loading`);
  check('the loading cover gives way to the game', !await page.isVisible('#loading'));
  check('a new career starts', await value(page, 'pref Date') === '1' && await value(page, 'get Menu.numBoat') === '1');
  check('a new career has nothing to continue', await value(page, 'get @Menu.cont:Widget.interactable') === 'false');

  check('the boat is at sea', await atSea(page));
  // the main menu lies over the sea at start and takes its touches; it is put away as a script would
  await game(page, 'call Menu.closeMenu');
  const startYaw = await number(page, 'get player:Transform.yaw');
  const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  await tapWidget(page, 'Canvas/speedPanel/full');
  check('the sound plays after the first touch', await poll(page, async () => await sound() === 'running', 5), await sound());
  check('the first touch takes the whole screen', await poll(page, () =>
    page.evaluate(() => !!document.fullscreenElement), 5));
  await page.waitForTimeout(500);
  // the ring's east side: course 090
  await tapWidget(page, 'Canvas/kompasPan', 0.32, 0);
  check('the telegraph orders full ahead',
    await poll(page, async () => await number(page, 'get ButtonManager.forceMotorCurrent') === 1, 10));
  check('the ring orders course 090', await poll(page, async () =>
    Math.abs(await number(page, 'get ButtonManager.angleTarget') - 90) < 2, 5),
    await game(page, 'get ButtonManager.angleTarget'));
  const underWay = await poll(page, async () => await number(page, 'get ButtonManager.speedSheep') > 0.05, 60);
  check('the boat is under way', underWay, await game(page, 'get ButtonManager.speedSheep'));
  const turning = await poll(page, async () =>
    headingGap(await number(page, 'get player:Transform.yaw'), 90) < headingGap(startYaw, 90) - 3, 60);
  check('the boat turns toward the ordered course', turning,
    `from ${startYaw} now ${await game(page, 'get player:Transform.yaw')}`);

  check('the saved game reaches the browser storage', await page.evaluate(() => Module.ballastSave()));
  await load(page);
  check('after a reload the career continues', await value(page, 'get @Menu.cont:Widget.interactable') === 'true');
  await page.setViewportSize({ width: 720, height: 1280 });
  check('held upright the page asks to turn the phone', await page.isVisible('#turn'));
  await page.setViewportSize({ width: 1280, height: 720 });
  check('held sideways it shows the game', !await page.isVisible('#turn'));
  await page.evaluate(() => Module.ballastSave());
  await context.close();

  ({ context, page } = await open(userDir, { width: 1280, height: 720 }));
  await load(page);
  check('after a browser restart the career continues',
    await value(page, 'get @Menu.cont:Widget.interactable') === 'true');
  if (measure) console.log(`fps at 1280x720: ${(await fps(page, 10)).toFixed(1)}`);
  await context.close();
  fs.rmSync(userDir, { recursive: true, force: true });
}

// A browser storage that takes nothing more: every write to IndexedDB fails for want of room.
function fullStorage() {
  IDBObjectStore.prototype.put = function () { throw new DOMException('no room left', 'QuotaExceededError'); };
}

async function fullStorageGoesOn() {
  const userDir = fs.mkdtempSync(path.join(os.tmpdir(), 'ballast-chromium-'));
  const { context, page } = await open(userDir, { width: 1280, height: 720 }, fullStorage);
  await load(page);
  check('a full storage is told', await poll(page, () => page.isVisible('#notice'), 10));
  const frames = await page.evaluate(() => window.ballastFrames());
  await game(page, 'call Menu.closeMenu');
  await tapWidget(page, 'Canvas/speedPanel/full');
  check('and the game goes on', await poll(page, async () =>
    await number(page, 'get ButtonManager.forceMotorCurrent') === 1 &&
    await page.evaluate(() => window.ballastFrames()) > frames + 10, 10));
  if (shotsDir && await atSea(page)) await page.screenshot({ path: path.join(shotsDir, 'web_storage_full.png') });
  await context.close();
  fs.rmSync(userDir, { recursive: true, force: true });
}

// Pictures of the page at a phone held sideways and upright, and at a desktop screen; frame rates.
async function pictures() {
  const sizes = [['phone_landscape', 2340, 1080], ['phone_upright', 1080, 2340], ['desktop', 1920, 1080]];
  for (const [name, width, height] of sizes) {
    const userDir = fs.mkdtempSync(path.join(os.tmpdir(), 'ballast-chromium-'));
    const { context, page } = await open(userDir, { width, height });
    await load(page);
    await atSea(page);
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, `web_${name}.png`) });
    if (measure && name !== 'phone_upright') console.log(`fps at ${width}x${height}: ${(await fps(page, 10)).toFixed(1)}`);
    await context.close();
    fs.rmSync(userDir, { recursive: true, force: true });
  }
}

(async () => {
  try {
    await playAndKeep();
    await fullStorageGoesOn();
    if (shotsDir || measure) await pictures();
  } catch (e) {
    check('the browser run finishes', false, e.message);
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
