// The page in Debian's chromium, headless, as a phone (390 x 844, touch, mobile): the knife game
// played by a real touch hold, the store kept across a reload, a damaged IndexedDB copy read as a
// damaged file, both autoplays to their summaries, a bad parameter named, and no page error.
// Started by `make web-test` (WEB_URL: the served site; SHOTS: where screenshots go).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { chromium } from 'playwright-core';

const URL = process.env.WEB_URL || 'http://127.0.0.1:8000/';
const SHOTS = process.env.SHOTS || 'shots';
const DPR = Number(process.env.DPR || 3);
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

test('the knife game is played by a touch hold, and the progress survives a reload', async () => {
  const { page, lines, errors } = await open('?game=knife&log=1&ads=never&splash=native');
  const prefs = json(lines, 'prefs');
  assert.equal(prefs.length, 1, 'one prefs line at start');
  assert.deepEqual(Object.keys(prefs[0]).sort(), ['ints', 'strings']);
  // The start panel takes taps once the launch (ad network start, first-run setup) is done.
  await waitFor(lines, () => lines.some((l) => l.includes('InitFinished')), 10000);
  await page.waitForTimeout(3000);
  // PLAY on the start panel, then the finger held down chops.
  await tap(page, 195, 516);
  await page.waitForTimeout(1000);
  const before = json(lines, 'analytics').length;
  for (let i = 0; i < 3; ++i) {
    await hold(page, 195, 640, 1500);
    await page.waitForTimeout(400);
  }
  await page.screenshot({ path: `${SHOTS}/knife.png` });
  const input = json(lines, 'input');
  assert.ok(input.some((e) => e.type === 'down') && input.some((e) => e.type === 'up'), 'the finger reached the game');
  // The second finger never shows: downs and ups alternate.
  input.forEach((e, i) => assert.equal(e.type, i % 2 === 0 ? 'down' : 'up'));
  const events = json(lines, 'analytics').slice(before).filter((e) => e.kind === 'event');
  assert.ok(events.length > 0, 'the run logged its analytics: ' + lines.slice(-10).join(' | '));
  assert.ok(json(lines, 'analytics').some((e) => e.name === 'level_start'), 'a level started');
  // Let the store's copy reach IndexedDB, then come back.
  await page.waitForTimeout(1000);
  const kept = await reloadPrefs(page, lines);
  assert.ok(Object.keys(kept.ints).length + Object.keys(kept.strings).length > 0, 'the saved game came back');
  assert.deepEqual(errors, []);
  await page.close();
});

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
