// The page in Debian's chromium, headless, as a phone (390 x 844, touch, mobile): the knife game
// played by a real touch hold, the store kept across a reload, a damaged IndexedDB copy read as a
// damaged file, both autoplays to their summaries, a bad parameter named, and no page error.
// Started by `make web-test` (WEB_URL: the served site; SHOTS: where screenshots go).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';

const URL = process.env.WEB_URL || 'http://127.0.0.1:8000/';
const SHOTS = process.env.SHOTS || 'shots';
const DPR = Number(process.env.DPR || 3);
// Where the pictures of each game in a phone frame go (the README shows them); none when unset.
const FRAMED = process.env.FRAMED || '';
mkdirSync(SHOTS, { recursive: true });

let browser;
let context;
before(async () => {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'] });
  context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: DPR,
                                       isMobile: true, hasTouch: true });
});
after(async () => { await browser?.close(); });

// A page with its console lines and errors collected.
async function open(query) {
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (m) => { lines.push(m.text()); if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
  await page.goto(URL + query);
  await page.waitForFunction(() => window.fingertip && window.fingertip.firstFrame, null, { timeout: 20000 });
  return { page, lines, errors };
}

const json = (lines, prefix) => lines.filter((l) => l.startsWith(prefix + ' ')).map((l) => JSON.parse(l.slice(prefix.length + 1)));

async function waitFor(lines, predicate, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (predicate()) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return predicate();
}

// A point of the game's portrait to the page's CSS pixels, through the canvas as it lies on the
// page: the game area sits in the canvas's drawing pixels where the page publishes it
// (window.fingertip.areaX/areaY/areaWidth/areaHeight), and the canvas's box on the page scales
// those pixels to CSS pixels, whatever density the canvas draws at. `basis` is the size the point is
// counted in: the portrait (1080 x 1920) for places read off the screens, the game area's pixels
// (areaPixels) for what the input and level lines give; both count from the bottom left.
async function toPage(page, x, y, basis = { width: 1080, height: 1920 }) {
  const c = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const f = window.fingertip;
    return { left: box.left, top: box.top, width: box.width, height: box.height, pixelsWide: canvas.width,
             pixelsHigh: canvas.height, areaX: f.areaX, areaY: f.areaY, areaWidth: f.areaWidth, areaHeight: f.areaHeight };
  });
  const gx = c.areaX + (x / basis.width) * c.areaWidth;
  const gy = c.areaY + (1 - y / basis.height) * c.areaHeight;
  return { x: c.left + gx * (c.width / c.pixelsWide), y: c.top + gy * (c.height / c.pixelsHigh) };
}

async function areaPixels(page) {
  return page.evaluate(() => ({ width: window.fingertip.areaWidth, height: window.fingertip.areaHeight }));
}

// A short touch, as a finger taps.
async function tap(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await page.waitForTimeout(120);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// A finger held on the screen at (x, y) CSS pixels for `ms`, as the touch screen reports it.
async function hold(page, x, y, ms) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  // A second finger meanwhile does not count: the first one down is the game's.
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }, { x: 30, y: 30, id: 2 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ x, y, id: 1 }] });
  await page.waitForTimeout(ms);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Where PLAY stands on the knife game's start panel, in game pixels of the 1080 x 1920 portrait.
const KNIFE_PLAY = { x: 540, y: 700 };

test('the knife game is played by a touch hold, and the progress survives a reload', async () => {
  const { page, lines, errors } = await open('?game=knife&log=1&ads=never&splash=native&analytics=on');
  // The canvas covers the page and draws at most two pixels per CSS pixel, as a phone's game does.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const box = c.getBoundingClientRect();
    return { pixels: [c.width, c.height], box: [box.left, box.top, box.width, box.height] };
  });
  const density = Math.min(DPR, 2);
  assert.deepEqual(canvas, { pixels: [Math.round(390 * density), Math.round(844 * density)], box: [0, 0, 390, 844] });
  const prefs = json(lines, 'prefs');
  assert.equal(prefs.length, 1, 'one prefs line at start');
  assert.deepEqual(Object.keys(prefs[0]).sort(), ['ints', 'strings']);
  assert.equal(prefs[0].ints.CUT_HINT, undefined, 'a new player');
  // The start panel shows once the launch has loaded the knife game's scene.
  assert.ok(await waitFor(lines, () => json(lines, 'scene').some((s) => s.name === 'KnifeGame'), 30000),
            'the knife game opened: ' + lines.slice(-5).join(' | '));
  // One tap on PLAY starts a run; a tap lost on its way would leave the panel standing.
  const play = await toPage(page, KNIFE_PLAY.x, KNIFE_PLAY.y);
  await tap(page, play.x, play.y);
  assert.ok(await waitFor(lines, () => json(lines, 'level').some((l) => l.game === 'knife'), 3000),
            'PLAY started a run: ' + lines.slice(-6).join(' | '));
  const level = json(lines, 'level').find((l) => l.game === 'knife').level;
  // The finger held down chops; lifted, the knife stops. Fruit comes down the road at its own pace
  // and a slow machine draws fewer frames, so the finger holds again until a cut (at most ten times).
  for (let i = 0; i < 10 && (i < 3 || !(await page.evaluate(() => window.fingertip.slices > 0))); ++i) {
    await hold(page, 195, 640, 1500);
    await page.waitForTimeout(400);
  }
  await page.screenshot({ path: `${SHOTS}/web-knife.png` });
  await framed('web-knife.png', 'web-knife.png');
  const input = json(lines, 'input');
  assert.ok(input.length >= 8, 'the tap and the holds reached the game');
  // The second finger never shows: downs and ups alternate.
  input.forEach((e, i) => assert.equal(e.type, i % 2 === 0 ? 'down' : 'up'));
  const chops = await page.evaluate(() => window.fingertip.slices);
  assert.ok(chops > 0, 'the knife chopped: ' + JSON.stringify(await page.evaluate(() => window.fingertip)) + ' ' +
                       lines.filter((l) => /^(input|level|scene)/.test(l)).slice(-8).join(' | '));
  // Let the store's copy reach IndexedDB, then come back.
  await page.waitForTimeout(1000);
  const kept = await reloadPrefs(page, lines);
  // The first cut of a player is stored (its hint is not shown again): it came back.
  assert.equal(kept.ints.CUT_HINT, 1, 'the saved game came back: ' + JSON.stringify(kept));
  assert.equal(kept.ints.LEVEL, level);
  assert.deepEqual(errors, []);
  await page.close();
});

// Where the investigation game's controls stand, in game pixels of the 1080 x 1920 portrait.
const DETECTIVE = { collect: { x: 540, y: 636 }, play: { x: 540, y: 902 } };

test('the investigation game is played by a tap on a point of level 1.1.1', async () => {
  const { page, lines, errors } = await open('?game=investigation&log=1&ads=never&splash=native&analytics=on');
  assert.ok(await waitFor(lines, () => json(lines, 'scene').some((s) => s.name === 'Investigation'), 30000),
            'the investigation game opened');
  // A new player is greeted with the day's gift; it slides in, then takes a tap. It stays up while
  // the coins fly (1.2 s of game time) and lets taps through to home once it starts closing.
  await page.waitForTimeout(2000);
  const collect = await toPage(page, DETECTIVE.collect.x, DETECTIVE.collect.y);
  await tap(page, collect.x, collect.y);
  await page.waitForTimeout(2000);
  const play = await toPage(page, DETECTIVE.play.x, DETECTIVE.play.y);
  await tap(page, play.x, play.y);
  // The first case opens with its story, watched to its end.
  const opened = await waitFor(lines, () => json(lines, 'level').length > 0, 60000);
  if (!opened) await page.screenshot({ path: `${SHOTS}/investigation-failed.png` });
  assert.ok(opened,
            'a level opened: ' + lines.filter((l) => /^(scene|input|level)/.test(l)).join(' | '));
  const level = json(lines, 'level')[0];
  assert.deepEqual([level.game, level.book, level.chapter, level.level], ['investigation', 1, 1, 1]);
  assert.ok(level.points.length > 0);
  await page.screenshot({ path: `${SHOTS}/web-investigation.png` });
  await framed('web-investigation.png', 'web-investigation.png');
  // A finger on the first point, where the top picture shows it.
  const at = await toPage(page, level.points[0].top.x, level.points[0].top.y, await areaPixels(page));
  await tap(page, at.x, at.y);
  assert.ok(await waitFor(lines, () => json(lines, 'found').length > 0, 3000),
            'the point was found: ' + JSON.stringify(at) + ' ' + lines.slice(-4).join(' | '));
  assert.deepEqual(json(lines, 'found')[0], { point: 0, found: 1, of: level.points.length });
  assert.deepEqual(errors, []);
  await page.close();
});

// The page's screenshot `shot` (in SHOTS) laid into a phone's frame, saved as FRAMED/name.
async function framed(shot, name) {
  if (!FRAMED) return;
  const picture = readFileSync(`${SHOTS}/${shot}`).toString('base64');
  const page = await browser.newPage({ viewport: { width: 460, height: 920 }, deviceScaleFactor: 1 });
  await page.setContent(`<body style="margin:0;background:#fff;display:flex;align-items:center;justify-content:center;height:100vh">
    <div style="background:#111;border-radius:48px;padding:16px;box-shadow:0 6px 24px #0006">
      <img src="data:image/png;base64,${picture}" style="display:block;width:390px;height:844px;border-radius:34px"></div></body>`);
  await page.screenshot({ path: `${FRAMED}/${name}` });
  await page.close();
}

// Reloads and returns the store the page read at its start.
async function reloadPrefs(page, lines) {
  lines.length = 0;
  await page.reload();
  await page.waitForFunction(() => window.fingertip && window.fingertip.firstFrame, null, { timeout: 20000 });
  return json(lines, 'prefs')[0];
}

test('a damaged IndexedDB copy is read as a damaged store: logged, kept aside, defaults', async () => {
  const { page, lines, errors } = await open('?game=knife&log=1&ads=never&splash=native');
  await page.waitForTimeout(1500);
  await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/persist');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('FILE_DATA', 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      const get = store.get('/persist/prefs.json');
      get.onsuccess = () => {
        const entry = get.result;
        entry.contents = new TextEncoder().encode('{"version":1,"ints":{"broken');
        entry.timestamp = new Date();
        store.put(entry, '/persist/prefs.json');
      };
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }));
  const loaded = await reloadPrefs(page, lines);
  assert.ok(lines.some((l) => /prefs\.json/.test(l) && /broken/.test(l)), 'the damaged copy was logged and kept aside');
  assert.ok(loaded, 'the game started');
  assert.deepEqual(errors, []);
  await page.close();
});

for (const [game, seconds] of [['knife', 20], ['investigation', 30]]) {
  test(`the ${game} autoplay reaches its summary`, async () => {
    const { page, lines, errors } = await open(`?game=${game}&autoplay=1&seconds=${seconds}&seed=3&log=1`);
    assert.ok(await waitFor(lines, () => json(lines, 'summary').length > 0, seconds * 4000), 'no summary line');
    const summary = json(lines, 'summary')[0];
    assert.equal(summary.game, game);
    assert.ok(summary.seconds >= seconds);
    await page.screenshot({ path: `${SHOTS}/${game}-autoplay.png` });
    const figures = await page.evaluate(() => window.fingertip);
    console.log(`# ${game} autoplay: ${JSON.stringify(summary)} ${JSON.stringify(figures)}`);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('a bad parameter is named on the console and its default used', async () => {
  const { page, lines, errors } = await open('?game=chess&seed=x&log=1&splash=native&ads=never');
  assert.ok(errors.some((e) => e.includes('game="chess"')), errors.join(' | '));
  assert.ok(errors.some((e) => e.includes('seed="x"')), errors.join(' | '));
  assert.equal(errors.length, 2);
  assert.equal(json(lines, 'prefs').length, 1, 'the knife game started anyway');
  await page.close();
});

test('a throwing callback is caught by the engine in the browser', async () => {
  const { page, errors } = await open('?game=knife&splash=native&ads=never');
  const frames = await page.evaluate(() => window.fingertip.frames);
  const caught = await page.evaluate(() => Module._ft_web_throw_in_callback());
  assert.equal(caught, 1, 'the engine caught the exception');
  await page.waitForTimeout(500);
  assert.ok(await page.evaluate(() => window.fingertip.frames) > frames, 'the frames go on');
  assert.deepEqual(errors, []);
  await page.close();
});
