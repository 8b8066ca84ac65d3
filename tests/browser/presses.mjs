// The ways a player opens a card: the three mouse buttons, a double click, a finger's tap.
import { cellCentre } from './board.mjs';

// pointerType: what the page's pointer events must say the press came from.
export const PRESSES = [
  { name: 'the left button', pointerType: 'mouse', press: (page, at) => page.click(at.x, at.y) },
  {
    name: 'the middle button',
    pointerType: 'mouse',
    press: (page, at) => page.click(at.x, at.y, { button: 'middle' }),
  },
  {
    name: 'the right button',
    pointerType: 'mouse',
    press: (page, at) => page.click(at.x, at.y, { button: 'right' }),
  },
  {
    name: 'double clicks',
    pointerType: 'mouse',
    press: (page, at) => page.click(at.x, at.y, { clickCount: 2 }),
  },
  { name: 'touch taps', pointerType: 'touch', touch: true, press: (page, at) => page.tap(at.x, at.y) },
];

export async function pressCell(page, press, cell) {
  await press.press(page, await cellCentre(page, cell));
}
