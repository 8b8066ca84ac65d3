// After one visit the game needs no network: its service worker brings the page, the program
// and the pictures back from its cache.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { BACK, allBacks, assertCells, readCells } from './board.mjs';
import { readBox } from './message_box.mjs';
import { PRESSES, pressCell } from './presses.mjs';
import { assertNoProblems, inEachBrowser, openGame, waitForStart } from './session.mjs';

inEachBrowser('offline', (context) => {
  it('a page visited once reloads with the server gone and plays', async () => {
    const { server } = context;
    const page = await openGame(context);
    const ready = await page.evaluate(() =>
      Promise.race([
        navigator.serviceWorker.ready.then(() => true),
        new Promise((r) => setTimeout(() => r(false), 15000)),
      ]),
    );
    assert.ok(ready, 'no service worker is active after the first visit');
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
});
