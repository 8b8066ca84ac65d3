// axe-core, run in the page, finds no violation of the rules it runs by default (WCAG 2 levels A
// and AA, and its best practices) on the board, the win box and an error box.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { it } from 'node:test';
import { waitForBox } from './message_box.mjs';
import { playWholeGame } from './player.mjs';
import { PRESSES } from './presses.mjs';
import { assertNoProblems, inEachBrowser, openFaulted, openGame } from './session.mjs';

const AXE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Runs axe on the whole document and returns each violation with the elements it found it on.
async function violations(page) {
  await page.evaluate(AXE);
  const found = await page.evaluate(() =>
    window.axe.run(document, { resultTypes: ['violations'] }).then((results) => ({
      version: window.axe.version,
      rules: results.passes.length + results.incomplete.length + results.inapplicable.length,
      violations: results.violations.map((v) => `${v.id} (${v.impact}): ${v.help}, at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
    })),
  );
  assert.ok(found.version && found.rules > 20, `axe ran ${found.rules} rules`);
  return found.violations;
}

inEachBrowser('accessibility', (context) => {
  it('axe finds no violation on the board', async () => {
    const page = await openGame(context);
    assert.deepEqual(await violations(page), []);
    assertNoProblems(page);
    await page.close();
  });

  it('axe finds no violation with the win box open', async () => {
    const page = await openGame(context);
    await playWholeGame(page, PRESSES[0]);
    await waitForBox(page);
    assert.deepEqual(await violations(page), []);
    assertNoProblems(page);
    await page.close();
  });

  it('axe finds no violation with an error box open', async () => {
    const page = await openFaulted(context, [['ravu/7.bmp', 'not found']]);
    try {
      await waitForBox(page);
      assert.deepEqual(await violations(page), []);
      assertNoProblems(page);
      await page.close();
    } finally {
      context.server.clearFaults();
    }
  });
});
