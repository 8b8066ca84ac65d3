// What every browser test starts from: the built site served by a server of the test's own (or,
// with MELORIN_SERVER=nginx, by Debian's nginx from the hosts' configuration), one browser of
// each kind for a whole file of tests, and a fresh page (its own profile, so no cache or service
// worker carries over) for each test.
import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';
import { BROWSERS, BROWSER_TITLES, launch } from './browsers.mjs';
import { SITE } from './site_folder.mjs';
import { startNginxSite } from './nginx_site.mjs';
import { startSiteServer } from './site_server.mjs';

// A test that hangs fails its browser's suite, the tests still waiting named, well before CTest's
// limit for the file would end it without a word.
const SUITE_TIMEOUT_MS = 480_000;

const NGINX = process.env.MELORIN_SERVER === 'nginx';

// The site's server for a test: options as startSiteServer's; under nginx, only those it knows.
export function startServer(options) {
  return NGINX ? startNginxSite(options) : startSiteServer(options);
}

// Runs `body(context)` once for each browser, in a suite named for the browser; context.browser
// and context.server are ready inside the tests.
export function inEachBrowser(title, body) {
  for (const name of BROWSERS) {
    describe(`${BROWSER_TITLES[name]}${NGINX ? ' from nginx' : ''}: ${title}`, { timeout: SUITE_TIMEOUT_MS }, () => {
      const context = { name };
      before(async () => {
        context.server = await startServer({ root: SITE });
        context.browser = await launch(name);
      });
      after(async () => {
        await context.browser?.close();
        await context.server?.close();
      });
      body(context);
    });
  }
}

// A new page on the game. options: width and height of the viewport, scale (device pixels to
// a CSS pixel), touch.
export async function openPage(context, options) {
  const page = await context.browser.newPage(context.server.origin, options);
  await page.goto(context.server.page);
  return page;
}

export async function waitForStart(page) {
  await page.waitFor(() => document.body?.dataset.started === 'true', null, 'the start sequence to finish');
  await page.frame();
}

// A new page on the game, its server answering each of faults ([file, kind]) with that fault,
// whose failed loads are the test's doing; the caller clears the faults.
export async function openFaulted(context, faults) {
  const { server } = context;
  for (const [file, kind] of faults) server.fault(file, kind);
  const page = await context.browser.newPage(server.origin);
  for (const [file] of faults) page.expectLoadFailure(server.fileUrl(file));
  await page.goto(server.page);
  return page;
}

// A new page on the game once its start sequence (and any error box) is over.
export async function openGame(context, options) {
  const page = await openPage(context, options);
  await waitForStart(page);
  return page;
}

export function assertNoProblems(page) {
  assert.deepEqual(page.problems, [], `the page reported:\n  ${page.problems.join('\n  ')}`);
}

// Run in the page: resolves once the service worker is active, or with false after 15 s. Ready
// comes while the worker may still be activating; the visits after the first are meant to start
// once it has activated (a loaded WebKit once sent such a visit's page to the server).
export const workerActive = () =>
  Promise.race([
    navigator.serviceWorker.ready.then(({ active }) =>
      active.state === 'activated' ||
      new Promise((done) => active.addEventListener('statechange', () => active.state === 'activated' && done(true)))),
    new Promise((r) => setTimeout(() => r(false), 15000)),
  ]);
