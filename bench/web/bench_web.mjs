// The game's page in Debian's chromium against pages that do the least the same job takes:
//   start   navigation start until the first frame showing the 36 backs, against a page that
//           fetches the back, decodes it with createImageBitmap and draws it 36 times; beside
//           them a page that fetches the game's own files and draws the back alike;
//   press   a press's pointer event until the frame that shows its paint, against a page that
//           repaints the same cells from pixels decoded beforehand;
//   weight  the bytes of a first visit as a gzip-ing server sends them, by kind, and the memory
//           of the page beside the start reference's.
// Game and reference alternate within one run, in alternating order; the figures are medians
// printed side by side with their ratio. Nothing here passes or fails.
//
// node bench/web/bench_web.mjs [--site DIR] [--runs N] [--presses N] [--only start,press,weight]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';
import { allBacks, assertCells, cellCentre, readCells } from '../../tests/browser/board.mjs';
import { launch } from '../../tests/browser/browsers.mjs';
import { SITE } from '../../tests/browser/site_folder.mjs';
import { startSiteServerThread } from './site_worker.mjs';
import { printWeight, weighFirstVisit } from './weight.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: SITE },
    runs: { type: 'string', default: '15' },
    presses: { type: 'string', default: '24' },
    only: { type: 'string', default: 'start,press,weight' },
    help: { type: 'boolean', default: false },
  },
});
if (options.help) {
  const text = fs.readFileSync(fileURLToPath(import.meta.url), 'utf8');
  console.log(text.match(/^(\/\/.*\n)+/)[0].replace(/^\/\/ ?/gm, ''));
  process.exit(0);
}
const site = path.resolve(options.site);
const runs = Number(options.runs);
const pressCount = Math.min(36, Number(options.presses));
const kinds = options.only.split(',');
const PROBE = fs.readFileSync(path.join(HERE, 'frame_probe.js'), 'utf8');

const median = (xs) => quantile(xs, 0.5);
function quantile(xs, q) {
  const s = [...xs].sort((a, b) => a - b);
  const at = (s.length - 1) * q;
  return s[Math.floor(at)] + (s[Math.ceil(at)] - s[Math.floor(at)]) * (at - Math.floor(at));
}

// files: optional times of a third page, printed beside the game's with its own ratio.
function printTimes(title, goal, game, reference, files) {
  const row = (name, xs) =>
    `  ${name.padEnd(10)} ${median(xs).toFixed(1).padStart(8)} ${quantile(xs, 0.1).toFixed(1).padStart(8)}` +
    ` ${quantile(xs, 0.9).toFixed(1).padStart(8)} ${String(xs.length).padStart(8)}`;
  console.log(`\n${title}`);
  console.log(`  ${''.padEnd(10)} ${'median'.padStart(8)} ${'p10'.padStart(8)} ${'p90'.padStart(8)} ${'samples'.padStart(8)}   (ms)`);
  console.log(row('game', game));
  console.log(row('reference', reference));
  if (files) console.log(row('files', files));
  console.log(`  ratio of the medians: ${(median(game) / median(reference)).toFixed(3)}x (goal: at most ${goal}x)`);
  if (!files) return;
  console.log(`  files alone against the reference: ${(median(files) / median(reference)).toFixed(3)}x`);
  console.log(`  game against its files alone: ${(median(game) / median(files)).toFixed(3)}x`);
}

async function probedPage(browser, server, pagePath) {
  const page = await browser.newPage(server.origin);
  await page.context.addInitScript(PROBE);
  await page.goto(server.fileUrl(pagePath));
  await page.waitFor(() => document.body?.dataset.started === 'true', null, `${pagePath} to start`);
  return page;
}

// Where the time of a start goes: when the last file of each kind had arrived, when the page's
// scripts had run (DOMContentLoaded) and when the board showed whole.
const MILESTONES = ['script', 'wasm', 'pictures', 'scripts run', 'board'];

function printMilestones(times) {
  const cell = (xs) => (xs.length ? median(xs).toFixed(1) : '-').padStart(10);
  console.log(`  medians (ms) ${''.padEnd(4)}${MILESTONES.map((m) => m.padStart(12)).join('')}`);
  for (const [name, runs] of Object.entries(times))
    console.log(
      `  ${name.padEnd(16)}${MILESTONES.map((m) => '  ' + cell(runs.flatMap((r) => r[m] ?? []))).join('')}`,
    );
}

// The last frame that changed the board once the page has settled (with nothing painted after
// it, the first frame that shows the board whole), and the milestones before it.
async function startTime(browser, server, pagePath) {
  const page = await probedPage(browser, server, pagePath);
  await page.frame();
  await new Promise((r) => setTimeout(r, 300));
  const times = await page.evaluate(() => {
    const arrived = {};
    for (const entry of performance.getEntriesByType('resource')) {
      const path = new URL(entry.name).pathname;
      const kind = [
        ['script', /\.js$/],
        ['wasm', /\.wasm$/],
        ['pictures', /\/ravu\//],
      ].find(([, pattern]) => pattern.test(path))?.[0];
      if (kind) arrived[kind] = Math.max(arrived[kind] ?? 0, entry.responseEnd);
    }
    arrived['scripts run'] = performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd;
    arrived.board = window.melorinProbe.boardFrames.at(-1);
    return arrived;
  });
  assertCells(await readCells(page), allBacks(), `${pagePath} once started`);
  await page.close();
  return times;
}

// The game's page; the reference; and "files", a page that fetches what the game's page fetches
// (its module and its nineteen pictures, asked for as the game's page asks) and does nothing with
// them but draw the back as the reference does: what fetching the game's files costs by itself.
const START_PAGES = { game: '', reference: 'reference.html?start', files: 'files.html?files' };

// files.html, made in a folder of its own: the reference page with the game's page's own preload
// links (reference.js then fetches what they name), so that it asks for what the game's page
// asks for, as this build's page asks for it.
function filesPageFolder() {
  const links = fs.readFileSync(path.join(site, 'index.html'), 'utf8').match(/<link rel="preload"[^>]*>/g);
  const script = '<script src="reference.js" defer></script>\n';
  const page = fs
    .readFileSync(path.join(HERE, 'reference', 'reference.html'), 'utf8')
    .replace('<title>Reference page</title>', "<title>The game's files alone</title>")
    .replace(script, script + links.join('\n') + '\n');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'melorin-bench-'));
  fs.writeFileSync(path.join(folder, 'files.html'), page);
  return folder;
}

async function benchStart(browser, server) {
  const times = { game: [], reference: [], files: [] };
  const names = Object.keys(START_PAGES);
  for (const name of names) await startTime(browser, server, START_PAGES[name]);
  for (let run = 0; run < runs; run++) {
    const order = run % 2 ? [...names].reverse() : names;
    for (const name of order) times[name].push(await startTime(browser, server, START_PAGES[name]));
  }
  const boards = (name) => times[name].map((t) => t.board);
  printTimes(
    `Start: navigation start until the first frame showing the 36 backs (${runs} runs each)`,
    '1.10',
    boards('game'),
    boards('reference'),
    boards('files'),
  );
  printMilestones(times);
}

// A press at a moment that bears no relation to the page's frames, as a player's does: the
// harness's own look at the board between presses ends just after a frame.
async function press(page, cell, count) {
  const at = await cellCentre(page, cell);
  await new Promise((r) => setTimeout(r, Math.random() * 20));
  await page.mouseMove(at.x, at.y);
  await page.mouseDown('left');
  await page.mouseUp('left');
  await page.waitFor((n) => window.melorinProbe.pressTimes.length >= n, count, 'the press to be painted');
}

// The game pressed on cells 0, 1, 2, ... (each face down when pressed); returns the times and
// what each press repainted, for the reference to repaint alike.
async function gamePresses(browser, server) {
  const page = await probedPage(browser, server, '');
  const repaints = [];
  let before = await readCells(page);
  for (let cell = 0; cell < pressCount; cell++) {
    // The same steps as the reference's run, so that the presses fall alike within the frames.
    await page.evaluate((list) => (window.nextRepaint = list), []);
    await press(page, cell, cell + 1);
    const after = await readCells(page);
    repaints.push(
      after.flatMap((shown, c) => (shown === before[c] ? [] : [{ cell: c, open: typeof shown === 'number' }])),
    );
    before = after;
  }
  const { pressTimes: times, pressSteps: steps } = await page.evaluate(() => window.melorinProbe);
  await page.close();
  return { times, steps, repaints };
}

async function referencePresses(browser, server, repaints) {
  const page = await probedPage(browser, server, 'reference.html?press');
  for (let cell = 0; cell < repaints.length; cell++) {
    await page.evaluate((list) => (window.nextRepaint = list), repaints[cell]);
    await press(page, cell, cell + 1);
    await readCells(page); // as the game's run looks at its board between presses
  }
  const { pressTimes: times, pressSteps: steps } = await page.evaluate(() => window.melorinProbe);
  await page.close();
  return { times, steps };
}

// Where the time of a press goes: until the page was handed the event, until its paint, until
// the frame.
function printPressSteps(game, reference) {
  const steps = ['delivered', 'handled', 'shown'];
  console.log(`  medians (ms) ${''.padEnd(4)}${steps.map((s) => s.padStart(12)).join('')}`);
  for (const [name, list] of [['game', game], ['reference', reference]])
    console.log(
      `  ${name.padEnd(16)}${steps.map((s) => median(list.map((x) => x[s])).toFixed(2).padStart(12)).join('')}`,
    );
}

async function benchPress(browser, server) {
  const game = { times: [], steps: [] };
  const reference = { times: [], steps: [] };
  const add = (to, from) => {
    to.times.push(...from.times);
    to.steps.push(...from.steps);
  };
  let repaints = (await gamePresses(browser, server)).repaints;
  await referencePresses(browser, server, repaints);
  for (let run = 0; run < runs; run++) {
    if (run % 2) add(reference, await referencePresses(browser, server, repaints));
    const played = await gamePresses(browser, server);
    add(game, played);
    repaints = played.repaints;
    if (!(run % 2)) add(reference, await referencePresses(browser, server, repaints));
  }
  printTimes(
    `Press-to-pixel: pointer event until the frame showing its paint (${runs} runs of ${pressCount} presses)`,
    '1.05',
    game.times,
    reference.times,
  );
  printPressSteps(game.steps, reference.steps);
}

const browser = await launch('chromium');
const filesFolder = filesPageFolder();
const server = await startSiteServerThread({ root: site, besides: [path.join(HERE, 'reference'), filesFolder] });
try {
  console.log(`The page in ${site}, served at ${server.page}, in Chromium`);
  if (kinds.includes('start')) await benchStart(browser, server);
  if (kinds.includes('press')) await benchPress(browser, server);
  if (kinds.includes('weight')) printWeight(await weighFirstVisit(browser, site, path.join(HERE, 'reference')));
} finally {
  await server.close();
  await browser.close();
  fs.rmSync(filesFolder, { recursive: true });
}
