// The ways a player opens a card: the three mouse buttons, a double click, a finger's tap.
import { cellCentre } from './board.mjs';

export const PRESSES = [
  { name: 'the left button', press: (page, at) => page.click(at.x, at.y, { button: 'left' }) },
  { name: 'the middle button', press: (page, at) => page.click(at.x, at.y, { button: 'middle' }) },
  { name: 'the right button', press: (page, at) => page.click(at.x, at.y, { button: 'right' }) },
  { name: 'double clicks', press: (page, at) => page.click(at.x, at.y, { button: 'left', clickCount: 2 }) },
  { name: 'touch taps', touch: true, press: (page, at) => page.tap(at.x, at.y) },
];

export async function pressCell(page, press, cell) {
  await press.press(page, await cellCentre(page, cell));
}
