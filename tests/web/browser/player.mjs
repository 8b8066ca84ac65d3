// A player with a perfect memory: it learns each face by opening the card and reading the
// canvas, never by looking into the program, and after every press checks the whole board
// against what the turn rules leave showing.
import assert from 'node:assert/strict';
import { BACK, CELLS, assertCells, cellName, readCells } from './board.mjs';
import { pressCell } from './presses.mjs';

// Plays one game from a face-down board to its eighteenth pair and returns the number of
// openings it made. The win box is left open.
export function playWholeGame(page, press) {
  return play(page, press, () => false);
}

// Plays until stop({ pairs, open }) holds between two turns (pairs found, cards of a
// non-matching pair lying open) or the game is won; returns the number of openings.
export async function play(page, press, stop) {
  const known = new Map(); // cell -> pair number, learnt by opening it
  const matched = new Set();
  let open = []; // the cells of the current turn that lie face up
  let openings = 0;

  const expected = () =>
    Array.from({ length: CELLS }, (_, cell) =>
      matched.has(cell) || open.includes(cell) ? known.get(cell) : BACK,
    );

  async function openCard(cell) {
    if (open.length === 2) open = []; // a non-matching pair turns face down before the press opens
    await pressCell(page, press, cell);
    openings++;
    const cells = await readCells(page);
    const face = cells[cell];
    assert.equal(typeof face, 'number', `opening ${openings} at ${cellName(cell)} shows ${face}, not a face`);
    known.set(cell, face);
    open.push(cell);
    if (open.length === 2 && known.get(open[0]) === known.get(open[1])) {
      open.forEach((c) => matched.add(c));
      open = [];
    }
    if (matched.size < CELLS) assertCells(cells, expected(), `after opening ${openings}`);
  }

  const unknown = () => [...Array(CELLS).keys()].filter((c) => !known.has(c));
  const twinOf = (cell) =>
    [...known.keys()].find((c) => c !== cell && !matched.has(c) && known.get(c) === known.get(cell));

  while (matched.size < CELLS && !stop({ pairs: matched.size / 2, open: open.length })) {
    // Of a known pair, the card to press first must lie face down: a face-up card of a
    // non-matching pair takes no press.
    const knownPair = [...known.keys()].find(
      (c) => !matched.has(c) && !open.includes(c) && twinOf(c) !== undefined,
    );
    if (knownPair !== undefined) {
      const twin = twinOf(knownPair);
      await openCard(knownPair);
      await openCard(twin);
      continue;
    }
    const first = unknown()[0];
    await openCard(first);
    const twin = twinOf(first);
    await openCard(twin ?? unknown()[0]);
  }
  return openings;
}

export const winText = (openings) =>
  `Вы выиграли! Поздравляем!\nЗа игру вы открывали картинки ${openings} раз`;
