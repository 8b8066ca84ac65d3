// While the left button is held after a press on a card, the board keeps the mouse: other
// presses go to that card, and the release ends the hold wherever it happens.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { BACK, cellCentre, readCells } from './board.mjs';
import { assertNoProblems, inEachBrowser, openGame } from './session.mjs';

const A = 7;
const B = 22;

inEachBrowser('the held left button', (context) => {
  it('a right press elsewhere while the left button is held opens nothing, and does once it is released', async () => {
    const page = await openGame(context);
    const a = await cellCentre(page, A);
    const b = await cellCentre(page, B);
    await page.mouseMove(a.x, a.y);
    await page.mouseDown('left');
    await page.mouseMove(b.x, b.y);
    await page.mouseDown('right');
    await page.mouseUp('right');
    let cells = await readCells(page);
    assert.equal(typeof cells[A], 'number', `the card the left button went down on shows ${cells[A]}`);
    assert.equal(cells[B], BACK, 'a right press while the left button was held opened the card under it');
    await page.mouseUp('left');
    await page.click(b.x, b.y, { button: 'right' });
    cells = await readCells(page);
    assert.equal(typeof cells[B], 'number', `a right press after the release shows ${cells[B]}`);
    assertNoProblems(page);
    await page.close();
  });

  it('a left button released outside the board ends the hold', async () => {
    const page = await openGame(context);
    const a = await cellCentre(page, A);
    const b = await cellCentre(page, B);
    const outside = await cellCentre(page, 35);
    await page.mouseMove(a.x, a.y);
    await page.mouseDown('left');
    await page.mouseMove(outside.x + 120, outside.y + 100);
    await page.mouseUp('left');
    await page.click(b.x, b.y, { button: 'right' });
    const cells = await readCells(page);
    assert.equal(typeof cells[A], 'number', `the card the left button went down on shows ${cells[A]}`);
    assert.equal(typeof cells[B], 'number', `a right press after a release outside the board shows ${cells[B]}`);
    assertNoProblems(page);
    await page.close();
  });
});
