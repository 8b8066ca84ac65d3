// Card backs that do not fill their card: each card shows its picture unscaled from its
// top-left corner, and where the picture does not reach, what lies beneath it.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { bmp24 } from './bmp_bytes.mjs';
import { CELLS, back, cellColumn, cellRow, faces, readBoardPixels, readCells } from './board.mjs';
import { readBox, waitForBox } from './message_box.mjs';
import { winText } from './player.mjs';
import { PRESSES, pressCell } from './presses.mjs';
import { assertNoProblems, inEachBrowser, openGame } from './session.mjs';

// Whether the board's pixels in columns [x0, x1) of a cell equal those of a 50 x 50 picture.
function sameColumns(board, cell, picture, x0, x1) {
  for (let y = 0; y < 50; y++)
    for (let x = x0; x < x1; x++) {
      const b = ((cellRow(cell) * 50 + y) * 300 + cellColumn(cell) * 50 + x) * 4;
      const p = (y * 50 + x) * 4;
      for (let c = 0; c < 4; c++) if (board[b + c] !== picture[p + c]) return false;
    }
  return true;
}

function assertEachFaceTwice(found) {
  for (let pair = 1; pair <= 18; pair++) {
    const count = found.filter((f) => f === pair).length;
    assert.equal(count, 2, `face ${pair} shows on ${count} cards`);
  }
}

inEachBrowser('card backs that do not fill their card', (context) => {
  it('a back of 40 x 50 pixels leaves the right 10 columns of each cell showing its face', async () => {
    const { server } = context;
    // The game's back cut to its left 40 columns.
    server.replace('ravu/def.bmp', bmp24(40, 50, (x, y) => back.subarray((y * 50 + x) * 4, (y * 50 + x) * 4 + 3)));
    try {
      const page = await openGame(context);
      assert.equal(await readBox(page), null, 'a box opened');
      const board = await readBoardPixels(page);
      // The faces' edges are much alike, so the strip tells only that some face shows there.
      for (let cell = 0; cell < CELLS; cell++) {
        assert.ok(sameColumns(board, cell, back, 0, 40), `the back's 40 columns do not show at cell ${cell}`);
        const face = faces.some((f) => sameColumns(board, cell, f, 40, 50));
        assert.ok(face, `the right 10 columns of cell ${cell} show no face's`);
      }
      assertNoProblems(page);
      await page.close();
    } finally {
      server.clearReplaced();
    }
  });

  it('a back of zero bytes is no error and leaves every face showing, its cards still taking presses', async () => {
    const { server } = context;
    server.replace('ravu/def.bmp', Buffer.alloc(0));
    try {
      const page = await openGame(context);
      assert.equal(await readBox(page), null, 'a box opened');
      const cells = await readCells(page);
      assertEachFaceTwice(cells);
      // Every face shows, so each pair can be pressed at once: 36 openings that nothing on the
      // board shows, then the win box.
      for (let pair = 1; pair <= 18; pair++)
        for (let cell = 0; cell < CELLS; cell++) if (cells[cell] === pair) await pressCell(page, PRESSES[0], cell);
      assert.equal((await waitForBox(page))?.text, winText(36));
      assertNoProblems(page);
      await page.close();
    } finally {
      server.clearReplaced();
    }
  });
});
