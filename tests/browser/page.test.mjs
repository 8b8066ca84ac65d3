// The page as it first shows: its title, the board's canvas and the 36 card backs.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { allBacks, assertCells, readCells } from './board.mjs';
import { readBox } from './message_box.mjs';
import { assertNoProblems, inEachBrowser, openGame } from './session.mjs';

inEachBrowser('the page as it opens', (context) => {
  it('shows the caption as its title and a 300 x 300 board of 36 card backs, with no box open', async () => {
    const page = await openGame(context);
    const look = await page.evaluate(() => {
      const canvas = document.getElementById('board');
      const rect = canvas.getBoundingClientRect();
      return {
        title: document.title,
        canvases: document.querySelectorAll('canvas').length,
        pixels: [canvas.width, canvas.height],
        css: [rect.width, rect.height],
      };
    });
    assert.equal(look.title, 'Игра "Мелорин"');
    assert.equal(look.canvases, 1, 'the page has more than one canvas');
    assert.deepEqual(look.pixels, [300, 300], 'the canvas does not hold 300 x 300 pixels');
    assert.deepEqual(look.css, [300, 300], 'the canvas is not 300 x 300 CSS pixels');
    assertCells(await readCells(page), allBacks(), 'the board as the game starts');
    assert.equal(await readBox(page), null, 'a box is open at the start');
    assertNoProblems(page);
    await page.close();
  });
});
