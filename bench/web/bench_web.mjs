// The game's page in Debian's chromium against pages that do the same job the least way and the
// plain way, served as a host that lets browsers keep its answers for an hour (max-age=3600,
// with validators):
//   start   cold start, in a fresh browser context each: navigation start until the first frame
//           showing the 36 backs, against "plain", the game's job in plain JavaScript (the same
//           nineteen pictures from the same URLs and preload links, each decoded with
//           createImageBitmap, the back drawn 36 times with drawImage), a second copy of it (the
//           machine's noise), a page that fetches the game's own files and draws the back, and
//           one that fetches and draws the back alone;
//   warm    the same pages' second visit in the same context: the game from its service
//           worker's cache, the others from the HTTP cache;
//   later   a player's later visit, hours on: in a new tab of the first visit's context, the
//           first tab closed and every service worker stopped through the DevTools protocol, as
//           the browser stops an idle one after about 30 s;
//   press   a press's pointer event until the frame that shows its paint, against the plain page
//           drawing the face, and a page that repaints the same cells from pixels decoded
//           beforehand;
//   weight  the bytes of a first visit in Chromium and Firefox as nginx sends them from the
//           hosts' configuration, by kind, and the memory of the page beside the start
//           reference's;
//   lighthouse  Lighthouse's scores for the page from nginx, as a phone and as a desktop;
//   network the first visit and the later visit of the game and the plain page (and its second
//           copy) from nginx with the hosts' configuration, its answers kept for an hour, over a
//           phone's network as Chromium emulates it: every request waits --rtt ms (150) for its
//           answer and the answers share --rate kbit/s (1638.4) down, 750 up (Lighthouse's
//           mobile figures); --network-runs runs (9).
// The pages alternate within one run, in alternating order; bench/figures.py prints the figures,
// medians and percentiles side by side with their ratios. Nothing here passes or fails.
//
// node bench/web/bench_web.mjs [--site DIR] [--runs N] [--presses N] [--rtt MS] [--rate KBIT]
//   [--network-runs N] [--only start,warm,later,press,weight,lighthouse,network]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';
import { allBacks, assertCells, cellCentre, readCells } from '../../tests/web/browser/board.mjs';
import { launch } from '../../tests/web/browser/browsers.mjs';
import { startNginxSite } from '../../tests/web/browser/nginx_site.mjs';
import { SITE } from '../../tests/web/browser/site_folder.mjs';
import { startSiteServerThread } from './site_worker.mjs';
import { printLighthouse } from './lighthouse.mjs';
import { printWeight, weighFirstVisit } from './weight.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: SITE },
    runs: { type: 'string', default: '15' },
    presses: { type: 'string', default: '24' },
    rtt: { type: 'string', default: '150' },
    rate: { type: 'string', default: '1638.4' },
    'network-runs': { type: 'string', default: '9' },
    only: { type: 'string', default: 'start,warm,later,press,weight,lighthouse,network' },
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
// As Chromium's DevTools protocol takes them: a delay in ms, rates in bytes a second.
const phoneNetwork = {
  offline: false,
  latency: Number(options.rtt),
  downloadThroughput: (Number(options.rate) * 1000) / 8,
  uploadThroughput: (750 * 1000) / 8,
};
const PROBE = fs.readFileSync(path.join(HERE, 'frame_probe.js'), 'utf8');

// Every benchmark's figures come from one printer, bench/figures.py, handed the raw samples:
// tables of rows of samples with ratios of their medians ([row, against, goal or null]), and
// grids of medians.
function printTables(tables) {
  const printed = spawnSync('python3', ['-m', 'bench.figures'], {
    cwd: path.resolve(HERE, '..', '..'),
    input: JSON.stringify(tables),
    stdio: ['pipe', 'inherit', 'inherit'],
  });
  if (printed.status !== 0) throw new Error(`bench/figures.py ended with status ${printed.status}`);
}

// A tab's requests from now on over network (emulated through the DevTools protocol, whose
// session lives as long as the tab), or as they come without it.
async function overNetwork(page, network) {
  if (!network) return;
  const cdp = await page.context.newCDPSession(page.page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', network);
}

async function probedPage(browser, server, pagePath, network) {
  const page = await browser.newPage(server.origin);
  await page.context.addInitScript(PROBE);
  await overNetwork(page, network);
  await page.goto(server.fileUrl(pagePath));
  await page.waitFor(() => document.body?.dataset.started === 'true', null, `${pagePath} to start`);
  return page;
}

// Where the time of a start goes: when the page's document had arrived, when the last file of
// each kind had, when the page's scripts had run (DOMContentLoaded) and when the board showed
// whole; a page that fetches no file of a kind has no figure for it.
const MILESTONES = ['document', 'script', 'wasm', 'pictures', 'scripts run', 'board'];

function milestones(times) {
  return {
    title: 'Where the time went: when the last file of each kind arrived, the scripts ran, the board showed (ms)',
    columns: MILESTONES,
    grid: Object.entries(times).map(([name, runs]) => [name, MILESTONES.map((m) => runs.flatMap((r) => r[m] ?? []))]),
    decimals: 1,
  };
}

// The last frame that changed the board once the page has settled (with nothing painted after
// it, the first frame that shows the board whole), and the milestones before it. visit: 'cold',
// a first visit in a fresh browser context; 'warm', a second visit in the same tab, once the
// first has started (and, for the game, its service worker is active): the game then starts from
// its worker's cache, a page without a worker from the HTTP cache; 'later', the same in a new tab
// with the first one closed and the worker stopped. network: the conditions the measured visit
// meets (the first visit of a later one comes as it comes), or none.
async function startTime(browser, server, pagePath, visit, network) {
  let page = await probedPage(browser, server, pagePath, visit === 'cold' ? network : null);
  if (visit !== 'cold') {
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r && navigator.serviceWorker.ready));
    if (visit === 'later') {
      // The worker's fetch of the pictures after the start ends long before a player comes back.
      await new Promise((r) => setTimeout(r, 500));
      const tab = await page.newTab();
      await page.closeTab();
      page = tab;
      await page.stopServiceWorkers();
    }
    await overNetwork(page, network);
    await page.goto(server.fileUrl(pagePath));
    await page.waitFor(() => document.body?.dataset.started === 'true', null, `${pagePath} to start again`);
  }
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
    const navigation = performance.getEntriesByType('navigation')[0];
    arrived.document = navigation.responseEnd;
    arrived['scripts run'] = navigation.domContentLoadedEventEnd;
    arrived.board = window.melorinProbe.boardFrames.at(-1);
    return arrived;
  });
  assertCells(await readCells(page), allBacks(), `${pagePath} once started`);
  await page.close();
  return times;
}

// The game's page; "plain", the game's job written in plain JavaScript, and a second copy of it
// as a row of the machine's noise; "files", a page that fetches what the game's page fetches (its
// module and its nineteen pictures, asked for as the game's page asks) and does nothing with them
// but draw the back: what fetching the game's files costs by itself; the reference, which fetches
// and draws the back alone.
const START_PAGES = {
  game: '',
  plain: 'plain.html?plain',
  'plain again': 'plain.html?plain',
  files: 'files.html?files',
  reference: 'reference.html?start',
};

// files.html and plain.html, made in a folder of their own: the reference page with the game's
// page's own preload links (every one for files.html, the pictures' for plain.html), so that they
// ask for what the game's page asks for, as this build's page asks for it.
function generatedPages() {
  const links = fs.readFileSync(path.join(site, 'index.html'), 'utf8').match(/<link rel="preload"[^>]*>/g);
  const script = '<script src="reference.js" defer></script>\n';
  const reference = fs.readFileSync(path.join(HERE, 'reference', 'reference.html'), 'utf8');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'melorin-bench-'));
  const write = (name, title, preloads) =>
    fs.writeFileSync(
      path.join(folder, name),
      reference.replace('<title>Reference page</title>', `<title>${title}</title>`).replace(script, script + preloads.join('\n') + '\n'),
    );
  write('files.html', "The game's files alone", links);
  write('plain.html', 'The game in plain JavaScript', links.filter((link) => link.includes('ravu/')));
  return folder;
}

const START_TITLES = {
  cold: 'Cold start: navigation start until the first frame showing the 36 backs, a fresh context each',
  warm: 'Warm start: a second visit, navigation start until the first frame showing the 36 backs',
  later:
    'Later visit: a new tab, the service worker stopped, navigation start until the first frame showing the 36 backs',
};
const START_GOALS = { cold: '1.00', warm: '1.05', later: null };

// pages: the names of START_PAGES to run; network: as startTime's; title: what comes after the
// visit's own title.
async function benchStart(browser, server, visit, { pages = Object.keys(START_PAGES), network, count = runs, title = '' } = {}) {
  const times = Object.fromEntries(pages.map((name) => [name, []]));
  for (const name of pages) await startTime(browser, server, START_PAGES[name], visit, network);
  for (let run = 0; run < count; run++) {
    const order = run % 2 ? [...pages].reverse() : pages;
    for (const name of order) times[name].push(await startTime(browser, server, START_PAGES[name], visit, network));
  }
  const ratios = [
    ['game', 'plain', network ? '1.00' : START_GOALS[visit]],
    ['plain again', 'plain', null],
    ['game', 'files', null],
    ['files', 'reference', null],
  ];
  printTables([
    {
      title: `${START_TITLES[visit]}${title} (${count} runs each, ms)`,
      rows: pages.map((name) => [name, times[name].map((t) => t.board)]),
      ratios: ratios.filter(([name, against]) => pages.includes(name) && pages.includes(against)),
      decimals: 1,
    },
    milestones(times),
  ]);
}

// The first visit and the later one over a phone's network, from nginx as a host serves the site
// (compressed as it compresses), its answers kept for an hour as the other kinds' are: the plain
// page's later visit then asks nothing of the network, the strongest yardstick.
async function benchNetwork(browser) {
  const server = await startNginxSite({ root: site, besides: [path.join(HERE, 'reference'), pagesFolder], maxAge: 3600 });
  const { latency, downloadThroughput } = phoneNetwork;
  const title = `, from nginx, over ${latency} ms a request and ${(downloadThroughput * 8) / 1000} kbit/s`;
  const setting = { pages: ['game', 'plain', 'plain again'], network: phoneNetwork, count: Number(options['network-runs']), title };
  try {
    await benchStart(browser, server, 'cold', setting);
    await benchStart(browser, server, 'later', setting);
  } finally {
    await server.close();
  }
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

// A reference page pressed as the game was, repainting what the game repainted.
async function referencePresses(browser, server, pagePath, repaints) {
  const page = await probedPage(browser, server, pagePath);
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
function pressSteps(runs) {
  const steps = ['delivered', 'handled', 'shown'];
  return {
    title: 'Where the time of a press went (ms)',
    columns: steps,
    grid: Object.entries(runs).map(([name, { steps: list }]) => [name, steps.map((s) => list.map((x) => x[s]))]),
    decimals: 2,
  };
}

// The game, the plain page and the reference alternate, in alternating order.
const PRESS_PAGES = { plain: 'plain.html?plain', reference: 'reference.html?press' };

async function benchPress(browser, server) {
  const runsOf = { game: { times: [], steps: [] } };
  for (const name of Object.keys(PRESS_PAGES)) runsOf[name] = { times: [], steps: [] };
  const add = (name, from) => {
    runsOf[name].times.push(...from.times);
    runsOf[name].steps.push(...from.steps);
  };
  const references = async (repaints) => {
    for (const [name, pagePath] of Object.entries(PRESS_PAGES))
      add(name, await referencePresses(browser, server, pagePath, repaints));
  };
  let repaints = (await gamePresses(browser, server)).repaints;
  for (const pagePath of Object.values(PRESS_PAGES)) await referencePresses(browser, server, pagePath, repaints);
  for (let run = 0; run < runs; run++) {
    if (run % 2) await references(repaints);
    const played = await gamePresses(browser, server);
    add('game', played);
    repaints = played.repaints;
    if (!(run % 2)) await references(repaints);
  }
  printTables([
    {
      title: `Press-to-pixel: pointer event until the frame showing its paint (${runs} runs of ${pressCount} presses, ms)`,
      rows: Object.entries(runsOf).map(([name, r]) => [name, r.times]),
      ratios: [
        ['game', 'plain', '1.00'],
        ['game', 'reference', null],
      ],
      decimals: 1,
    },
    pressSteps(runsOf),
  ]);
}

const browser = await launch('chromium');
const pagesFolder = generatedPages();
// A host's caching as a later visit meets it: answers kept for an hour, with validators.
const server = await startSiteServerThread({
  root: site,
  besides: [path.join(HERE, 'reference'), pagesFolder],
  maxAge: 3600,
});
try {
  console.log(`The page in ${site}, served at ${server.page}, in Chromium`);
  if (kinds.includes('start')) await benchStart(browser, server, 'cold');
  if (kinds.includes('warm')) await benchStart(browser, server, 'warm');
  if (kinds.includes('later')) await benchStart(browser, server, 'later');
  if (kinds.includes('press')) await benchPress(browser, server);
  if (kinds.includes('weight')) {
    const firefox = await launch('firefox');
    try {
      printWeight(await weighFirstVisit({ chromium: browser, firefox }, site, path.join(HERE, 'reference')));
    } finally {
      await firefox.close();
    }
  }
  if (kinds.includes('lighthouse')) await printLighthouse(site);
  if (kinds.includes('network')) await benchNetwork(browser);
} finally {
  await server.close();
  await browser.close();
  fs.rmSync(pagesFolder, { recursive: true });
}
