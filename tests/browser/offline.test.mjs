// After one visit the game needs no network: its service worker brings the page, the program
// and the pictures back from its cache.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { it } from 'node:test';
import { BACK, allBacks, assertCells, readCells } from './board.mjs';
import { readBox } from './message_box.mjs';
import { PRESSES, pressCell } from './presses.mjs';
import { assertNoProblems, inEachBrowser, openGame, waitForStart } from './session.mjs';
import { SITE } from './site_folder.mjs';

// Resolves once the service worker is active, or with false after 15 s.
const workerActive = () =>
  Promise.race([
    navigator.serviceWorker.ready.then(() => true),
    new Promise((r) => setTimeout(() => r(false), 15000)),
  ]);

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

inEachBrowser('offline', (context) => {
  it('a page visited once reloads with the server gone and plays', async () => {
    const { server } = context;
    const page = await openGame(context);
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
    try {
      server.setOffline(true);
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
      server.setOffline(false);
    }
  });

  it('a new version served once replaces the old one, offline too', async () => {
    const { server } = context;
    const page = await openGame(context);
    assert.ok(await page.evaluate(workerActive), 'no service worker is active after the first visit');
    const worker = fs.readFileSync(path.join(SITE, 'service-worker.js'));
    // The new version: another card back, and a worker whose bytes differ.
    server.replace('ravu/def.bmp', fs.readFileSync(path.join(SITE, 'ravu', '5.bmp')));
    server.replace('service-worker.js', Buffer.concat([worker, Buffer.from('\n// the next version\n')]));
    try {
      await page.reload();
      await waitForStart(page);
      assertCells(await readCells(page), Array(36).fill(5), 'the board of the new version, online');
      await page.evaluate(workerUpdated);
      server.setOffline(true);
      await page.reload();
      await waitForStart(page);
      assertCells(await readCells(page), Array(36).fill(5), 'the board of the new version, offline');
      assertNoProblems(page);
      await page.close();
    } finally {
      server.setOffline(false);
      server.clearReplaced();
    }
  });
});
