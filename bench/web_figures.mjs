// The page's figures for the README, each beside a bare anchor measured in the same run: the page's
// size, navigation to the first frame, and the frame rate and the game's own time a frame while the
// knife autoplay runs, in headless Debian chromium as a 390 x 844 phone.
//
// Anchors: a bare page that only clears and presents a WebGL canvas of the game's drawing size every
// animation frame (what the browser, its compositor and its rasteriser cost with nothing drawn), and,
// with --native, the native headless build playing the same autoplay (same seed, same game seconds)
// for the game's time a frame.
//
//   node bench/web_figures.mjs [--site build-web] [--dpr 3] [--seconds 15] [--rounds 3] [--query '&ads=never']
//                              [--native build/bin/fingertip]
//
// Needs playwright-core (web/node_modules, `make web-test` installs it) and /usr/bin/chromium.
// `make web-bench` builds the page and the native program and runs this.
import { createServer } from 'node:http';
import { readFileSync, statSync, existsSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, extname, resolve, dirname } from 'node:path';
import { spawnSync } from 'node:child_process';
import { loadavg } from 'node:os';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '..', 'web', 'package.json'))('playwright-core');

const args = Object.fromEntries(process.argv.slice(2).reduce((out, a, i, all) => {
  if (a.startsWith('--')) out.push([a.slice(2), all[i + 1] && !all[i + 1].startsWith('--') ? all[i + 1] : '1']);
  return out;
}, []));
const site = resolve(args.site || join(here, '..', 'build-web'));
const dpr = Number(args.dpr || 3);
const seconds = Number(args.seconds || 15);
const rounds = Number(args.rounds || 3);
const native = args.native || '';
// More of the page's query (`&ads=never`, `&splash=native`): by default the page's own defaults, ads included.
const extra = args.query || '';

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
const fixed = (x, n = 2) => Number(x).toFixed(n);

// The site, served by this script on a free port (content types as a static server gives them).
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = createServer((req, res) => {
  if (req.url.startsWith('/bare.html')) {
    const q = new URL(req.url, 'http://x').searchParams;
    res.writeHead(200, { 'content-type': 'text/html', 'cross-origin-opener-policy': 'same-origin',
                         'cross-origin-embedder-policy': 'require-corp' });
    res.end(barePage(Number(q.get('w')), Number(q.get('h'))));
    return;
  }
  const path = join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html'));
  if (!path.startsWith(site) || !existsSync(path)) { res.writeHead(404); res.end(); return; }
  // Cross-origin isolated, so performance.now() counts in microseconds rather than the tenths of a
  // millisecond a page gets otherwise: a game frame's tick is a few of those.
  res.writeHead(200, { 'content-type': types[extname(path)] || 'application/octet-stream',
                       'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp' });
  res.end(readFileSync(path));
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;

// The bare anchor: a canvas covering the page, drawn at the size the game's canvas draws at, cleared
// and presented each animation frame; it counts its frames and its own time in them.
const barePage = (pixelsWide, pixelsHigh) => `<!doctype html><html><head><meta name="viewport" content="width=device-width, initial-scale=1">
<style>html,body{margin:0;height:100%;overflow:hidden;background:#0a0a0f}canvas{display:block;position:fixed;left:0;top:0;width:100vw;height:100vh}</style></head>
<body><canvas id="c" width="${pixelsWide}" height="${pixelsHigh}"></canvas><script>
const gl = document.getElementById('c').getContext('webgl', { alpha: false, antialias: false });
window.bare = { frames: 0, millis: 0 };
let shade = 0;
function frame() {
  const t = performance.now();
  shade = (shade + 1) % 64;
  gl.clearColor(0.04, 0.04, 0.06 + shade / 1024, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  window.bare.millis += performance.now() - t;
  ++window.bare.frames;
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'] });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: dpr,
                                           isMobile: true, hasTouch: true });

// The game's page: navigation to the first frame, then, once the launch has handed over to a knife
// run (the bot's first slice), the frame rate over wall time and the game's own milliseconds a game frame
// (tick) and an animation frame (draw) for `seconds` of the run.
async function gameRound() {
  const page = await context.newPage();
  // Without log=1: the console lines and the level watch are no part of a player's frame.
  await page.goto(url + `?game=knife&autoplay=1&seconds=${seconds * 10}&seed=3${extra}`);
  await page.waitForFunction(() => window.fingertip && window.fingertip.firstFrame, null, { timeout: 30000, polling: 50 });
  const first = await page.evaluate(() => window.fingertip.firstFrame);
  // The bot's first slice: the run is under way.
  await page.waitForFunction(() => window.fingertip.slices > 0, null, { timeout: 60000, polling: 100 });
  await page.waitForTimeout(1000);
  const sample = () => page.evaluate(() => ({ now: performance.now(), isolated: window.crossOriginIsolated, ...window.fingertip }));
  const at0 = await sample();
  await page.waitForTimeout(seconds * 1000);
  const f = await sample();
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await page.close();
  const wall = (f.now - at0.now) / 1000;
  return { firstFrameMs: first, canvas, isolated: f.isolated,
           fps: (f.frames - at0.frames) / wall,
           tickMs: (f.tickMillis - at0.tickMillis) / (f.ticks - at0.ticks), drawMs: (f.drawMillis - at0.drawMillis) / (f.frames - at0.frames),
           ticks: f.ticks - at0.ticks, frames: f.frames - at0.frames,
           gameFps: (f.ticks - at0.ticks) / wall };
}

async function bareRound(canvas) {
  const page = await context.newPage();
  await page.goto(`${url}bare.html?w=${canvas[0]}&h=${canvas[1]}`);
  await page.waitForTimeout(1000);
  const a = await page.evaluate(() => ({ now: performance.now(), ...window.bare }));
  await page.waitForTimeout(Math.min(seconds, 10) * 1000);
  const b = await page.evaluate(() => ({ now: performance.now(), ...window.bare }));
  await page.close();
  return { fps: (b.frames - a.frames) / ((b.now - a.now) / 1000), frameMs: (b.millis - a.millis) / (b.frames - a.frames) };
}

// The native headless build's same autoplay (it ticks and draws nothing): its wall time a game
// frame, start-up left out by taking the difference between a run of `seconds` and one of 100 times
// as long (35 game frames a game second). The long run's game frames include the bot's menus between
// runs, so the native figure is a little lower than a run's alone.
function nativeRun(runSeconds) {
  const t = process.hrtime.bigint();
  const run = spawnSync(native, ['--headless', '--autoplay', '--game', 'knife', '--seconds', String(runSeconds), '--seed', '3',
                                 '--data-dir', '/tmp/ft-web-figures-native'],
                        { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  const wallMs = Number(process.hrtime.bigint() - t) / 1e6;
  if (run.status !== 0) throw new Error(`${native} failed: ${(run.stderr || '').slice(-400)}`);
  return wallMs;
}
function nativeRound() {
  const short = nativeRun(seconds), long = nativeRun(seconds * 100);
  return { tickMs: (long - short) / (seconds * 99 * 35) };
}

const files = ['index.html', 'index.js', 'index.wasm', 'index.data'];
const sizes = files.map((f) => { const b = readFileSync(join(site, f)); return { f, raw: b.length, gz: gzipSync(b, { level: 9 }).length }; });
const game = [], bare = [], nat = [];
for (let i = 0; i < rounds; ++i) {
  const g = await gameRound();
  game.push(g);
  bare.push(await bareRound(g.canvas));
  if (native) nat.push(nativeRound());
}
await browser.close();
server.close();

const mb = (x) => fixed(x / 1e6, 2);
console.log(`page: ${sizes.map((s) => `${s.f} ${mb(s.raw)}/${mb(s.gz)} MB`).join(', ')}; total ${mb(sizes.reduce((a, s) => a + s.raw, 0))} MB, gzip -9 ${mb(sizes.reduce((a, s) => a + s.gz, 0))} MB`);
console.log(`phone 390 x 844 at DPR ${dpr}, canvas ${game[0].canvas.join(' x ')}, ${rounds} rounds (medians), knife autoplay${extra ? ' ' + extra : ''}, ${seconds} s of a run measured, seed 3`);
console.log(`load average at the end: ${loadavg().map((x) => fixed(x, 1)).join(' ')} (${(await import('node:os')).cpus().length} cores)`);
console.log(`timer: ${game.every((g) => g.isolated) ? 'cross-origin isolated (microseconds)' : 'coarse (0.1 ms)'}`);
console.log(`first frame: ${fixed(median(game.map((g) => g.firstFrameMs)), 0)} ms after navigation`);
const gameFps = median(game.map((g) => g.fps)), bareFps = median(bare.map((b) => b.fps));
console.log(`frames per second: game ${fixed(gameFps, 1)}, bare clear-and-present page ${fixed(bareFps, 1)}: ${fixed(gameFps / bareFps)} x (rounds: game ${game.map((g) => fixed(g.fps, 1)).join(', ')}; bare ${bare.map((b) => fixed(b.fps, 1)).join(', ')})`);
console.log(`game frames a second: ${fixed(median(game.map((g) => g.gameFps)), 1)} (the knife game runs 35; every animation frame is drawn)`);
const tick = median(game.map((g) => g.tickMs)), draw = median(game.map((g) => g.drawMs)), bareMs = median(bare.map((b) => b.frameMs));
console.log(`inside the wasm a frame: tick ${fixed(tick, 3)} ms a game frame, draw ${fixed(draw, 3)} ms a drawn frame; bare page's own time a frame ${fixed(bareMs, 3)} ms: draw ${fixed(draw / bareMs, 0)} x`);
console.log(`a drawn frame at ${fixed(gameFps, 1)} fps lasts ${fixed(1000 / gameFps, 1)} ms, of which the wasm takes ${fixed(draw + tick * median(game.map((g) => g.ticks / g.frames)), 2)} ms; the rest is the browser's`);
if (native) {
  const nativeMs = median(nat.map((n) => n.tickMs));
  console.log(`the game's tick a game frame (bot, engine, game): browser ${fixed(tick, 4)} ms, native headless release ${fixed(nativeMs, 4)} ms: ${fixed(tick / nativeMs, 1)} x`);
}
