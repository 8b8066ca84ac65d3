// The ways a player opens a card: the three mouse buttons, a double click, a finger's tap.
import { cellCentre } from './board.mjs';

// pointer: the pointerType and button the page's pointerdown events must carry.
export const PRESSES = [
  { name: 'the left button', pointer: 'mouse 0', press: (page, at) => page.click(at.x, at.y) },
  {
    name: 'the middle button',
    pointer: 'mouse 1',
    press: (page, at) => page.click(at.x, at.y, { button: 'middle' }),
  },
  {
    name: 'the right button',
    pointer: 'mouse 2',
    press: (page, at) => page.click(at.x, at.y, { button: 'right' }),
  },
  {
    name: 'double clicks',
    pointer: 'mouse 0',
    press: (page, at) => page.click(at.x, at.y, { clickCount: 2 }),
  },
  { name: 'touch taps', pointer: 'touch 0', touch: true, press: (page, at) => page.tap(at.x, at.y) },
];

export async function pressCell(page, press, cell) {
  await press.press(page, await cellCentre(page, cell));
}
