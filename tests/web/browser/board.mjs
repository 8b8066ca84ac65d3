// What the board shows, read back from the page's canvas and told apart cell by cell against
// the game's own picture files: the card back, one of the 18 faces, or nothing (the page's
// background showing through).
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { readBmp24 } from './bmp_pixels.mjs';

export const CELL = 50;
export const COLUMNS = 6;
export const CELLS = 36;

const PICTURE_DIR = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'ravu');

// Cell contents as tests name them: BACK, EMPTY, or a pair number 1..18.
export const BACK = 'back';
export const EMPTY = 'empty';

export const back = readBmp24(path.join(PICTURE_DIR, 'def.bmp')).rgba;
export const faces = Array.from({ length: 18 }, (_, i) => readBmp24(path.join(PICTURE_DIR, `${i + 1}.bmp`)).rgba);

export const cellColumn = (cell) => cell % COLUMNS;
export const cellRow = (cell) => Math.floor(cell / COLUMNS);
export const cellName = (cell) => `column ${cellColumn(cell)}, row ${cellRow(cell)}`;

// The pair number each cell holds before the shuffle: face k in column (k-1) mod 6 and row
// (k-1) div 6, its twin three rows lower.
export const unshuffledPair = (cell) => (cell % 18) + 1;

// The FNV-1a hash of a cell's RGBA bytes, computed alike in node and in the page, so that
// only 36 numbers cross over for each look at the board.
function hashCell(rgba, stride, x0, y0) {
  let h = 0x811c9dc5;
  for (let y = 0; y < 50; y++)
    for (let i = ((y0 + y) * stride + x0) * 4, end = i + 200; i < end; i++)
      h = Math.imul(h ^ rgba[i], 0x01000193);
  return h >>> 0;
}

const PICTURES = new Map([
  [hashCell(back, 50, 0, 0), BACK],
  ...faces.map((face, i) => [hashCell(face, 50, 0, 0), i + 1]),
]);

async function lookAtBoard(page) {
  return page.evaluate(`(${boardInPage})(${hashCell})`);
}

// Run in the page (as source text, so that no eval is needed under the page's policy): after
// the frames already asked for have been painted, each cell's hash and the one colour it holds
// if it is of one colour, and the colour that shows through where nothing is drawn.
async function boardInPage(hash) {
  await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done())));
  const canvas = document.getElementById('board');
  const data = canvas.getContext('2d').getImageData(0, 0, 300, 300).data;
  const cells = [];
  for (let cell = 0; cell < 36; cell++) {
    const x0 = (cell % 6) * 50;
    const y0 = Math.floor(cell / 6) * 50;
    const first = (y0 * 300 + x0) * 4;
    let uniform = true;
    for (let y = 0; y < 50 && uniform; y++)
      for (let i = ((y0 + y) * 300 + x0) * 4, end = i + 200; i < end; i++)
        if (data[i] !== data[first + (i % 4)]) {
          uniform = false;
          break;
        }
    const colour = uniform ? Array.from(data.subarray(first, first + 4)) : null;
    cells.push({ hash: hash(data, 300, x0, y0), colour });
  }
  let element = canvas;
  let colour = 'rgba(0, 0, 0, 0)';
  while (element && /rgba\(.*, 0\)|transparent/.test(colour)) {
    colour = getComputedStyle(element).backgroundColor;
    element = element.parentElement;
  }
  return { cells, background: colour.match(/\d+/g).slice(0, 3).map(Number) };
}

// The whole board's 300 x 300 RGBA pixels.
export async function readBoardPixels(page) {
  const text = await page.evaluate(() => {
    const { data } = document.getElementById('board').getContext('2d').getImageData(0, 0, 300, 300);
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(binary);
  });
  return new Uint8Array(Buffer.from(text, 'base64'));
}

// One cell's pixels, to say how a cell that is no known picture differs from the nearest one.
async function describeCell(page, cell) {
  const text = await page.evaluate(
    ([x, y]) => {
      const { data } = document.getElementById('board').getContext('2d').getImageData(x, y, 50, 50);
      return btoa(String.fromCharCode(...data));
    },
    [cellColumn(cell) * CELL, cellRow(cell) * CELL],
  );
  const pixels = Buffer.from(text, 'base64');
  const nearest = [back, ...faces]
    .map((picture, i) => ({ i, off: picture.reduce((n, v, k) => n + (v !== pixels[k]), 0) }))
    .sort((a, b) => a.off - b.off)[0];
  const picture = nearest.i === 0 ? 'the back' : `face ${nearest.i}`;
  return `unknown pixels (${nearest.off} channel values off ${picture})`;
}

// What each of the 36 cells shows: BACK, EMPTY (nothing drawn: transparent, or the colour
// behind the canvas), a pair number, or a description of pixels that are none of these.
export async function readCells(page) {
  const { cells, background } = await lookAtBoard(page);
  return Promise.all(
    cells.map(async ({ hash, colour }, cell) => {
      if (PICTURES.has(hash)) return PICTURES.get(hash);
      const transparent = colour && colour[3] === 0;
      const behind = colour && colour[3] === 255 && colour.slice(0, 3).every((v, i) => v === background[i]);
      if (transparent || behind) return EMPTY;
      return describeCell(page, cell);
    }),
  );
}

// Compares the whole board with what each cell should show, naming every cell that differs.
export function assertCells(actual, expected, when) {
  const wrong = [];
  for (let cell = 0; cell < CELLS; cell++)
    if (actual[cell] !== expected[cell])
      wrong.push(`${cellName(cell)} shows ${actual[cell]}, expected ${expected[cell]}`);
  assert.deepEqual(wrong, [], `${when}:\n  ${wrong.join('\n  ')}`);
}

export const allBacks = () => Array(CELLS).fill(BACK);

// Where on the page the centre of a cell lies, in CSS pixels of the viewport.
export async function cellCentre(page, cell) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById('board').getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  return { x: rect.left + cellColumn(cell) * CELL + CELL / 2, y: rect.top + cellRow(cell) * CELL + CELL / 2 };
}
