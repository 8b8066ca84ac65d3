// Whole games played through the page's pointer input, each way of pressing to the win box,
// each way of closing that box into a new face-down game.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { allBacks, assertCells, cellCentre, readCells } from './board.mjs';
import { CLOSINGS, assertBoxLooks, closeBox, readBox, waitForBox } from './message_box.mjs';
import { playWholeGame, winText } from './player.mjs';
import { PRESSES, pressCell } from './presses.mjs';
import { cannot } from './browsers.mjs';
import { assertNoProblems, inEachBrowser, openGame } from './session.mjs';

// Each way of pressing is paired with one way of closing, so that every press and every
// closing is exercised once.
const GAMES = PRESSES.map((press, i) => ({ press, closing: CLOSINGS[i % CLOSINGS.length] }));

async function winAndCheck(page, press) {
  const openings = await playWholeGame(page, press);
  const box = await waitForBox(page);
  assert.equal(box?.text, winText(openings));
  assertBoxLooks(box, 'information', 'Information');
  const faces = await readCells(page);
  assert.ok(faces.every((f) => typeof f === 'number'), `behind the win box the board shows ${faces}`);
  return faces;
}

inEachBrowser('whole games', (context) => {
  for (const { press, closing } of GAMES) {
    const name = `a game played with ${press.name} ends in the win box, which ${closing.name} closes into a new game`;
    it(name, { skip: press.touch && cannot(context.name, 'touch') }, async () => {
      const page = await openGame(context, { touch: press.touch });
      await page.evaluate(() => {
        window.pointers = new Set();
        addEventListener('pointerdown', (e) => window.pointers.add(`${e.pointerType} ${e.button}`), true);
      });
      await winAndCheck(page, press);
      const pointers = await page.evaluate(() => [...window.pointers]);
      assert.deepEqual(pointers, [press.pointer], 'the presses came from another pointer or button');
      await closeBox(page, closing);
      assertCells(await readCells(page), allBacks(), `after closing the win box by ${closing.name}`);
      assertNoProblems(page);
      await page.close();
    });
  }

  it('the game after a win is dealt anew and counts its openings from nothing again', async () => {
    const left = PRESSES[0];
    const page = await openGame(context);
    const first = await winAndCheck(page, left);
    await closeBox(page, CLOSINGS[0]);
    const second = await winAndCheck(page, left);
    assert.notDeepEqual(second, first, 'the second game lay as the first had');
    assertNoProblems(page);
    await page.close();
  });

  it('presses on the board while the win box is open change nothing', async () => {
    const page = await openGame(context);
    const faces = await winAndCheck(page, PRESSES[0]);
    const shown = await readBox(page);
    for (const press of PRESSES.filter((p) => !p.touch))
      for (const cell of [0, 5, 30, 35]) await pressCell(page, press, cell);
    assert.deepEqual(await readBox(page), shown, 'the win box changed under presses on the board');
    assertCells(await readCells(page), faces, 'the board behind the win box after presses on it');
    await closeBox(page, CLOSINGS[0]);
    assertCells(await readCells(page), allBacks(), 'the new game after presses made while the win box was open');
    assertNoProblems(page);
    await page.close();
  });

  // Firefox's WebDriver counts a second click as a double click's only on the spot of the first.
  if (context.name === 'chromium')
    it('a double click whose second press lands on the neighbouring card opens both', async () => {
      const page = await openGame(context);
      const at = await cellCentre(page, 14);
      // Two pixels apart, across the border between the cells 14 and 15.
      await page.evaluate(() => {
        window.clickCounts = [];
        addEventListener('click', (e) => window.clickCounts.push(e.detail), true);
      });
      await page.doubleClick({ x: at.x + 24, y: at.y }, { x: at.x + 26, y: at.y });
      const counts = await page.evaluate(() => window.clickCounts);
      assert.deepEqual(counts, [1, 2], 'the two presses were not one double click');
      const cells = await readCells(page);
      assert.equal(typeof cells[14], 'number', `the first press's card shows ${cells[14]}`);
      assert.equal(typeof cells[15], 'number', `the second press's card shows ${cells[15]}`);
      assertNoProblems(page);
      await page.close();
    });

  it('a right press on the board opens a card and no context menu', async () => {
    const page = await openGame(context);
    // Heard last, once the page's own handlers have had the event.
    await page.evaluate(() => {
      window.contextMenus = [];
      window.addEventListener('contextmenu', (e) => window.contextMenus.push(e.defaultPrevented));
    });
    const at = await cellCentre(page, 9);
    await page.click(at.x, at.y, { button: 'right' });
    const cells = await readCells(page);
    assert.equal(typeof cells[9], 'number', `the card pressed with the right button shows ${cells[9]}`);
    const menus = await page.evaluate(() => window.contextMenus);
    assert.ok(menus.length > 0, 'the right press raised no contextmenu event to check');
    assert.ok(menus.every((prevented) => prevented), 'the board lets the context menu open');
    assertNoProblems(page);
    await page.close();
  });
});
