// After one visit the game needs no network: its service worker brings the page, the program
// and the pictures back from its cache, at once; a new build or new pictures on the server show
// from the second visit on; a failed file is never kept; two copies on one origin keep their own.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { it } from 'node:test';
import { BACK, allBacks, assertCells, readCells } from './board.mjs';
import { closeBox, CLOSINGS, readBox, waitForBox } from './message_box.mjs';
import { PRESSES, pressCell } from './presses.mjs';
import { assertNoProblems, inEachBrowser, openFaulted, openGame, startServer, waitForStart, workerActive } from './session.mjs';
import { SITE } from './site_folder.mjs';

// Asks for the service worker's script again and resolves once a new one, if there is one, is
// active.
async function workerUpdated() {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const worker = registration.installing ?? registration.waiting;
  if (worker && worker.state !== 'activated')
    await new Promise((done) =>
      worker.addEventListener('statechange', () => worker.state === 'activated' && done()),
    );
}

// Registers the page's worker as the page does and resolves with how its install ended:
// 'activated', or 'redundant' when it failed.
async function installOutcome() {
  const registration = await navigator.serviceWorker.register('service-worker.js');
  const worker = registration.installing ?? registration.waiting ?? registration.active;
  const ended = () => worker.state === 'activated' || worker.state === 'redundant';
  if (!ended()) await new Promise((done) => worker.addEventListener('statechange', () => ended() && done()));
  return worker.state;
}

// The names of the game's caches on this origin.
const gameCaches = () => caches.keys().then((names) => names.filter((n) => n.startsWith('melorin ')));

// Whether the worker's cache holds bytes as the picture at rel.
const pictureKept = ([rel, bytes]) =>
  caches
    .match(new URL(rel, location).href)
    .then((kept) => kept && kept.arrayBuffer())
    .then((kept) => !!kept && new Uint8Array(kept).join() === bytes.join());

const picture = (n) => [...fs.readFileSync(path.join(SITE, 'ravu', `${n}.bmp`))];

// Whether the worker's cache holds something other than the picture's own bytes at rel.
const otherKept = ([rel, bytes]) =>
  caches
    .match(new URL(rel, location).href)
    .then((kept) => kept && kept.arrayBuffer())
    .then((kept) => !!kept && new Uint8Array(kept).join() !== bytes.join());

// What a host may put in place of a picture with status 200, and the error box it makes.
const BROKEN_PICTURES = [
  { fault: 'five bytes', text: 'Stream read error.' },
  { fault: 'a not found page', text: 'Bitmap image is not valid.' },
];

// Chromium takes a later visit's files from the build's cache itself, by the worker's routes,
// without starting the worker.
async function assertRoutedFromCache(page, visit) {
  const sources = await page.evaluate(() =>
    performance.getEntriesByType('resource').map((e) => [new URL(e.name).pathname, e.workerFinalSourceType]),
  );
  const game = sources.filter(([p]) => /\.(js|wasm|css|bmp)$/.test(p));
  assert.ok(game.length >= 22, `${visit} fetched only ${game.length} of the game's files`);
  assert.deepEqual(game.filter(([, source]) => source !== 'cache'), [], `files of ${visit} not routed to the cache`);
}

// What a visit fetches that belongs to the build and not to the pictures.
const BUILD_FILES = ['index.html', 'melorin.js', 'melorin.wasm', 'melorin.css'];

// Every address a player may be given for the page: as published, with the query a shared link
// gets, with a fragment, by its file's name, and all of these together.
const ADDRESSES = ['', '?fbclid=abc', '#board', 'index.html', 'index.html?fbclid=abc&utm_source=x#top'];

// Which build the page's document and its script came from: a replaced build marks both.
const buildShown = () => ({
  page: document.documentElement.dataset.build ?? 'kept',
  script: document.documentElement.dataset.script ?? 'kept',
});

// The next build on the server: its page and script marked, and its worker with a cache name of
// its own, as a new build's contents give it.
async function publishNextBuild(page, server) {
  const [name] = await page.evaluate(gameCaches);
  const hash = name.split(' ').at(-1);
  const read = (file) => fs.readFileSync(path.join(SITE, file), 'utf8');
  server.replace('index.html', read('index.html').replace('<html lang="ru">', '<html lang="ru" data-build="next">'));
  server.replace('melorin.js', `${read('melorin.js')}\ndocument.documentElement.dataset.script = 'next';\n`);
  assert.ok(read('service-worker.js').includes(hash), `the worker does not name its cache ${name}`);
  server.replace('service-worker.js', read('service-worker.js').replaceAll(hash, 'next-build'));
}

// Opens the page at address (relative to the published one) in a new navigation, once it has
// started, and resolves with the build it showed.
async function visit(page, server, address) {
  await page.goto('about:blank');
  await page.goto(server.page + address);
  await waitForStart(page);
  assert.equal(await readBox(page), null, `a box opened at ${address}: ${JSON.stringify(await readBox(page))}`);
  assertCells(await readCells(page), allBacks(), `the board at ${address}`);
  return page.evaluate(buildShown);
}

// Asks for the worker's script at scope again and resolves once a new one has installed and, if
// it takes over on its own, has had time to: it would do so at once.
async function nextBuildInstalled(scope) {
  const registration = await navigator.serviceWorker.getRegistration(scope);
  await registration.update();
  const worker = registration.installing ?? registration.waiting ?? registration.active;
  const installed = () => worker.state !== 'parsed' && worker.state !== 'installing';
  if (!installed())
    await new Promise((done) => worker.addEventListener('statechange', () => installed() && done()));
  await new Promise((done) => setTimeout(done, 1000));
  return worker.state;
}

// Whether the registration's newest worker is the active one, no other waiting or installing.
const newestActive = () =>
  navigator.serviceWorker
    .getRegistration()
    .then((r) => !!r?.active && r.active.state === 'activated' && !r.waiting && !r.installing);

// Runs fn(arg) on the page's origin while page is on its way to the document at path: Firefox
// runs it in that document, half read; Chromium makes no document of it before the rest comes,
// and runs it in another tab.
async function evaluateWhileLoading(page, path, fn, arg) {
  if (page.newTab) {
    const tab = await page.newTab();
    await tab.goto(page.origin);
    const result = await tab.evaluate(fn, arg);
    await tab.closeTab();
    return result;
  }
  const end = Date.now() + 15000;
  for (;;) {
    const there = await page.evaluate((path) => location.pathname.endsWith(path), path).catch(() => false);
    if (there) return page.evaluate(fn, arg);
    if (Date.now() > end) throw new Error(`timed out waiting for the page at ${path}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// The page of the kept build at an address that the server itself answers (the worker keeps
// nothing there), so that the test can hold it back halfway, before the files it names; and a
// script of its own before the game's that marks which build's module the page is given.
const LOADING_PAGE = 'loading.html';
const GAME_SCRIPT_TAG = '<script src="melorin.js"';
const MODULE_MARKER = 'module_build.js';
const NEXT_SECTION = 'melorin-next';
const MARK_MODULE = `for (const name of ['instantiate', 'instantiateStreaming']) {
  const original = WebAssembly[name];
  WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then((result) => {
    if (result.module) document.documentElement.dataset.module =
      WebAssembly.Module.customSections(result.module, '${NEXT_SECTION}').length ? 'next' : 'kept';
    return result;
  });
}
`;

// The module with a custom section of the name added at its end, which the program ignores.
function withSection(module, name) {
  const bytes = Buffer.from(name);
  return Buffer.concat([module, Buffer.from([0, bytes.length + 1, bytes.length]), bytes]);
}

inEachBrowser('offline', (context) => {
  for (const address of ADDRESSES)
    it(`the page at "${address}" opens offline, and from one build online as its build is replaced`, async () => {
      const { server } = context;
      const page = await openGame(context);
      assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
      try {
        await server.setOffline(true);
        assert.deepEqual(await visit(page, server, address), { page: 'kept', script: 'kept' }, 'offline');
        await server.setOffline(false);
        await publishNextBuild(page, server);
        assert.deepEqual(await visit(page, server, address), { page: 'kept', script: 'kept' },
          'the first visit once the next build is published');
        await page.evaluate(workerUpdated);
        assert.deepEqual(await visit(page, server, address), { page: 'next', script: 'next' },
          'the visit once the next build is kept');
        await server.setOffline(true);
        assert.deepEqual(await visit(page, server, address), { page: 'next', script: 'next' },
          'the next build offline');
        assertNoProblems(page);
        await page.close();
      } finally {
        await server.setOffline(false);
        server.clearReplaced();
      }
    });

  it("a page still loading as the next build installs gets its script and module from its own build, and the next visit the new one", {
    skip: process.env.MELORIN_SERVER === 'nginx' && 'nginx cannot hold a page back halfway',
  }, async () => {
    const { server } = context;
    const page = await openGame(context);
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
    const read = (file) => fs.readFileSync(path.join(SITE, file));
    const index = read('index.html').toString();
    assert.ok(index.includes(GAME_SCRIPT_TAG), `index.html names no ${GAME_SCRIPT_TAG}`);
    const marked = `<script src="${MODULE_MARKER}"></script>\n${GAME_SCRIPT_TAG}`;
    server.replace(LOADING_PAGE, index.replace(GAME_SCRIPT_TAG, marked));
    server.replace(MODULE_MARKER, MARK_MODULE);
    const rest = server.hold(LOADING_PAGE, GAME_SCRIPT_TAG);
    try {
      await publishNextBuild(page, server);
      server.replace('melorin.wasm', withSection(read('melorin.wasm'), NEXT_SECTION));
      const loaded = page.goto(server.fileUrl(LOADING_PAGE));
      await rest.asked;
      const state = await evaluateWhileLoading(page, LOADING_PAGE, nextBuildInstalled, server.page);
      assert.notEqual(state, 'redundant', 'the next build failed to install');
      rest.release();
      await loaded;
      await waitForStart(page);
      assert.equal(await readBox(page), null, `a box opened: ${JSON.stringify(await readBox(page))}`);
      const module = await page.evaluate(() => document.documentElement.dataset.module);
      assert.deepEqual({ ...(await page.evaluate(buildShown)), module },
        { page: 'kept', script: 'kept', module: 'kept' }, 'the page loading as the next build installed');
      await page.waitFor(newestActive, null, 'the next build to take over once the page has its files');
      assert.deepEqual(await visit(page, server, ''), { page: 'next', script: 'next' }, 'the visit after');
      assertNoProblems(page);
      await page.close();
    } finally {
      rest.release();
      server.clearReplaced();
    }
  });

  it('a page visited once reloads with the server gone and plays', async () => {
    const { server } = context;
    const page = await openGame(context);
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
    try {
      await server.setOffline(true);
      await assert.rejects(fetch(server.page), 'the server still answers');
      await page.reload();
      await waitForStart(page);
      assert.equal(await readBox(page), null, `a box opened offline: ${JSON.stringify(await readBox(page))}`);
      assertCells(await readCells(page), allBacks(), 'the board reloaded offline');
      await pressCell(page, PRESSES[0], 14);
      const cells = await readCells(page);
      assert.equal(typeof cells[14], 'number', `the card pressed offline shows ${cells[14]}`);
      assert.ok(cells.every((c, i) => i === 14 || c === BACK), 'a press offline opened more than its card');
      assertNoProblems(page);
      await page.close();
    } finally {
      await server.setOffline(false);
    }
  });

  it("a later visit asks the server for none of the build's files", async () => {
    const { server } = context;
    const page = await openGame(context);
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
    server.clearServed();
    await page.reload();
    await waitForStart(page);
    const asked = server.served.map((r) => r.path).filter((p) => BUILD_FILES.includes(p));
    assert.deepEqual(asked, [], 'the later visit fetched files of the build from the server');
    if (context.name === 'chromium') await assertRoutedFromCache(page, 'the later visit');
    assertCells(await readCells(page), allBacks(), 'the board of the later visit');
    assertNoProblems(page);
    await page.close();
  });

  it("a host's own file beside the game comes from the server each time, never from the game's cache", async () => {
    const { server } = context;
    const page = await openGame(context);
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
    const read = () => page.evaluate(() => fetch('notes.txt').then((answer) => answer.text()));
    try {
      for (const text of ['the first notes', 'the second notes']) {
        server.replace('notes.txt', text);
        await page.reload();
        await waitForStart(page);
        assert.equal(await read(), text, "the host's file as the page read it");
      }
      assertNoProblems(page);
      await page.close();
    } finally {
      server.clearReplaced();
    }
  });

  it('a new build on the server shows from the second visit on, offline too', async () => {
    const { server } = context;
    const page = await openGame(context);
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
    const worker = fs.readFileSync(path.join(SITE, 'service-worker.js'));
    // The new build: another card back, and a worker whose bytes differ.
    server.replace('ravu/def.bmp', Buffer.from(picture(5)));
    server.replace('service-worker.js', Buffer.concat([worker, Buffer.from('\n// the next build\n')]));
    try {
      await page.reload();
      await waitForStart(page);
      await page.evaluate(workerUpdated);
      await page.reload();
      await waitForStart(page);
      assertCells(await readCells(page), Array(36).fill(5), 'the board of the second visit since');
      await server.setOffline(true);
      await page.reload();
      await waitForStart(page);
      assertCells(await readCells(page), Array(36).fill(5), 'the board of the new build, offline');
      assertNoProblems(page);
      await page.close();
    } finally {
      await server.setOffline(false);
      server.clearReplaced();
    }
  });

  it('a picture replaced on the server, with no new build, shows from the second visit on', async () => {
    const { server } = context;
    const page = await openGame(context);
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
    server.replace('ravu/def.bmp', Buffer.from(picture(5)));
    try {
      await page.reload();
      await waitForStart(page);
      assertCells(await readCells(page), allBacks(), 'the first visit since: the kept back, at once');
      await page.waitFor(pictureKept, ['ravu/def.bmp', picture(5)], 'the worker to keep the new back');
      await page.reload();
      await waitForStart(page);
      assertCells(await readCells(page), Array(36).fill(5), 'the board of the second visit since');
      assertNoProblems(page);
      await page.close();
    } finally {
      server.clearReplaced();
    }
  });

  it('a failed picture is never kept: the first visit shows its error box, the next one installs the worker', async () => {
    const { server } = context;
    const page = await openFaulted(context, [['ravu/3.bmp', 'not found']]);
    try {
      const box = await waitForBox(page);
      assert.match(box.text, /3\.bmp/, 'the error box does not name the missing picture');
      await closeBox(page, CLOSINGS[0]);
      await waitForStart(page);
      assert.equal(await page.evaluate(installOutcome), 'redundant', 'a worker was installed without the missing picture');
      assert.deepEqual(await page.evaluate(gameCaches), [], 'a cache is kept without the missing picture');
    } finally {
      server.clearFaults();
    }
    await page.reload();
    await waitForStart(page);
    assert.equal(await readBox(page), null, 'a box opened once the picture was back');
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the second visit');
    try {
      await server.setOffline(true);
      await page.reload();
      await waitForStart(page);
      assertCells(await readCells(page), allBacks(), 'the board reloaded offline');
      assertNoProblems(page);
      await page.close();
    } finally {
      await server.setOffline(false);
    }
  });

  for (const { fault, text } of BROKEN_PICTURES)
    it(`a picture kept broken (${fault}) is asked of the server after a failed start, and plays at the visit after the host mends it`, async () => {
      const { server } = context;
      const page = await openGame(context);
      assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
      const rel = 'ravu/5.bmp';
      // A visit that starts while the host's file is broken keeps the broken one.
      server.fault(rel, fault);
      const expectBox = async (visit) => {
        await page.reload();
        const box = await waitForBox(page);
        assert.equal(box.text, text, `the error box of ${visit}`);
        await closeBox(page, CLOSINGS[0]);
        await waitForStart(page);
      };
      const expectGame = async (visit) => {
        await page.reload();
        await waitForStart(page);
        assert.equal(await readBox(page), null, `a box opened at ${visit}: ${JSON.stringify(await readBox(page))}`);
        assertCells(await readCells(page), allBacks(), `the board of ${visit}`);
      };
      try {
        await expectGame('the visit as the host broke the file');
        await page.waitFor(otherKept, [rel, picture(5)], 'the worker to keep the broken picture');
        await expectBox('the visit from the kept broken picture');
        await server.setOffline(true);
        await expectBox('the next visit offline');
        await server.setOffline(false);
        await expectBox('the next visit online, the file still broken');
        server.clearFaults();
        server.clearServed();
        await expectGame('the visit once the host has mended the file');
        assert.ok(server.served.some((r) => r.path === rel), 'the mended picture was not asked of the server');
        await page.waitFor(pictureKept, [rel, picture(5)], 'the worker to keep the mended picture');
        await server.setOffline(true);
        await expectGame('the next visit offline');
        await server.setOffline(false);
        server.clearServed();
        await expectGame('the next visit online');
        await page.waitFor(() => document.readyState === 'complete', null, 'the page to load');
        assertNoProblems(page);
        await page.close();
      } finally {
        await server.setOffline(false);
        server.clearFaults();
      }
    });

  it('two copies of the game on one origin keep a cache each, and each plays offline', async () => {
    // The second copy's path holds characters that a route's pattern must escape.
    const server = await startServer({ root: SITE, copies: ['/copy(2)+/'] });
    const page = await context.browser.newPage(server.origin);
    const copies = [server.page, `${server.origin}/copy(2)+/`];
    try {
      for (const copy of copies) {
        await page.goto(copy);
        await waitForStart(page);
        assert.ok(await page.evaluate(workerActive), `no service worker is active at ${copy}`);
      }
      const names = await page.evaluate(gameCaches);
      assert.equal(names.length, 2, `the caches: ${names}`);
      for (const copy of copies)
        assert.ok(names.some((n) => n.includes(` ${copy} `)), `no cache is named for ${copy}: ${names}`);
      await server.setOffline(true);
      for (const copy of copies) {
        await page.goto(copy);
        await waitForStart(page);
        assertCells(await readCells(page), allBacks(), `the board at ${copy}, offline`);
        if (context.name === 'chromium') await assertRoutedFromCache(page, `the offline visit of ${copy}`);
      }
      assertNoProblems(page);
      await page.close();
    } finally {
      await server.close();
    }
  });
});
