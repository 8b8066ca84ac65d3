// A picture file that cannot be had or read: the error box with its exact text before the
// board, then the board the start sequence left, which no press changes.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { CELLS, EMPTY, assertCells, readCells, unshuffledPair } from './board.mjs';
import { CLOSINGS, assertBoxLooks, closeBox, readBox, waitForBox } from './message_box.mjs';
import { PRESSES, pressCell } from './presses.mjs';
import { assertNoProblems, inEachBrowser, waitForStart } from './session.mjs';

const openFailure = (reason) => (url) => `Cannot open file "${url}". ${reason}.`;
const plainText = (text) => () => text;

// failing: the pair number of the face file that fails, or 'back' for the card back; later:
// files that fail too but are read after it, so that only the first failure is reported.
const CASES = [
  {
    name: 'the first face missing (404)',
    file: '1.bmp',
    fault: 'not found',
    text: openFailure('Not Found'),
    failing: 1,
  },
  {
    name: 'the card back forbidden (403)',
    file: 'def.bmp',
    fault: 'forbidden',
    text: openFailure('Forbidden'),
    failing: 'back',
  },
  {
    name: 'a face file of five bytes',
    file: '7.bmp',
    fault: 'five bytes',
    text: plainText('Stream read error.'),
    failing: 7,
  },
  {
    name: 'a PNG picture under a face file name',
    file: '12.bmp',
    fault: 'a PNG picture',
    text: plainText('Bitmap image is not valid.'),
    failing: 12,
  },
  {
    name: 'the last face failing on the server (500)',
    file: '18.bmp',
    fault: 'server error',
    text: openFailure('Internal Server Error'),
    failing: 18,
  },
  {
    name: 'the card back getting no response',
    file: 'def.bmp',
    fault: 'no response',
    text: openFailure('Network error'),
    failing: 'back',
  },
  {
    name: 'a face file of five bytes before a missing one and a forbidden back',
    file: '3.bmp',
    fault: 'five bytes',
    later: [
      ['9.bmp', 'not found'],
      ['def.bmp', 'forbidden'],
    ],
    text: plainText('Stream read error.'),
    failing: 3,
  },
];

// After face file n fails: the pairs before n face up where they were first laid, nothing else.
function assertFacesBefore(cells, n) {
  const expected = Array.from({ length: CELLS }, (_, cell) =>
    unshuffledPair(cell) < n ? unshuffledPair(cell) : EMPTY,
  );
  assertCells(cells, expected, 'the board after the error box');
}

// After the card back fails: all 36 faces up, each pair twice, shuffled.
function assertShuffledFaces(cells) {
  assert.ok(cells.every((c) => typeof c === 'number'), `not every cell shows a face: ${cells}`);
  for (let pair = 1; pair <= 18; pair++)
    assert.equal(cells.filter((c) => c === pair).length, 2, `face ${pair} is not shown exactly twice`);
  const unshuffled = Array.from({ length: CELLS }, (_, cell) => unshuffledPair(cell));
  assert.notDeepEqual(cells, unshuffled, 'the faces were not shuffled');
}

inEachBrowser('picture files that fail', (context) => {
  CASES.forEach(({ name, file, fault, later = [], text, failing }, i) => {
    const closing = CLOSINGS[i % CLOSINGS.length];
    it(`${name}: the error box tells why, and once ${closing.name} closes it no press changes the board`, async () => {
      const { server } = context;
      const url = server.fileUrl(`ravu/${file}`);
      server.clearFaults();
      const faults = [[file, fault], ...later];
      for (const [name, kind] of faults) server.fault(`ravu/${name}`, kind);
      try {
        const page = await context.browser.newPage(server.origin);
        for (const [name] of faults) page.expectLoadFailure(server.fileUrl(`ravu/${name}`));
        await page.goto(server.page);
        const box = await waitForBox(page);
        assert.equal(box?.text, text(url));
        assertBoxLooks(box, 'error', 'melorin');
        const { started, boardShown } = await page.evaluate(() => ({
          started: document.body.dataset.started,
          boardShown: document.getElementById('board').checkVisibility(),
        }));
        assert.notEqual(started, 'true', 'the board started before the error box was closed');
        assert.equal(boardShown, false, 'the board shows before the error box is closed');
        await closeBox(page, closing);
        await waitForStart(page);

        const cells = await readCells(page);
        if (failing === 'back') assertShuffledFaces(cells);
        else assertFacesBefore(cells, failing);
        for (const press of PRESSES.filter((p) => !p.touch))
          for (const cell of [0, 14, 35]) await pressCell(page, press, cell);
        assertCells(await readCells(page), cells, 'the board after presses on it');
        assert.equal(await readBox(page), null, 'a press opened a box');
        assertNoProblems(page);
        await page.close();
      } finally {
        server.clearFaults();
      }
    });
  });
});
