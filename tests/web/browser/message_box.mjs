// The page's in-page boxes (the win box and the error box) as a player sees and closes them.
import assert from 'node:assert/strict';

export async function readBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('box');
    if (!box || !box.open) return null;
    const text = (selector) => box.querySelector(selector)?.textContent ?? null;
    return {
      kind: box.dataset.kind,
      modal: box.matches(':modal'),
      caption: text('.box-caption'),
      text: text('p.box-text'),
      ok: text('button.box-ok')?.trim(),
      closeLabel: box.querySelector('button.box-close')?.getAttribute('aria-label'),
      // What a screen reader names and describes the box by.
      name: document.getElementById(box.getAttribute('aria-labelledby'))?.textContent ?? null,
      description: document.getElementById(box.getAttribute('aria-describedby'))?.textContent ?? null,
      hasIcon: box.querySelector('.box-icon') !== null,
      okFocused: document.activeElement === box.querySelector('button.box-ok'),
    };
  });
}

export async function waitForBox(page) {
  await page.waitFor(() => document.getElementById('box')?.open === true, null, 'the box to open');
  await page.frame();
  return readBox(page);
}

// Checks everything a box shows besides its text, which the caller checks, and that the box is
// named by its caption and described by its text; one diff names every property that is wrong.
export function assertBoxLooks(box, kind, caption) {
  assert.ok(box, 'no box is open');
  const { text, description, ...look } = box;
  assert.deepEqual(
    look,
    { kind, modal: true, caption, ok: 'OK', closeLabel: 'Закрыть', hasIcon: true, okFocused: true, name: caption },
    'the box is not as it should be (okFocused: the OK button holds the focus)',
  );
  assert.equal(description, text, 'the box is not described by its text');
}

async function clickElement(page, selector) {
  const centre = await page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);
  await page.click(centre.x, centre.y);
}

// Every way out of a box; each must have the same effect.
export const CLOSINGS = [
  { name: 'its OK button', close: (page) => clickElement(page, '#box button.box-ok') },
  { name: 'Enter', close: (page) => page.key('Enter') },
  { name: 'Escape', close: (page) => page.key('Escape') },
  { name: 'its close button', close: (page) => clickElement(page, '#box button.box-close') },
];

export async function closeBox(page, closing) {
  await closing.close(page);
  await page.waitFor(() => !document.getElementById('box')?.open, null, `the box to close by ${closing.name}`);
  await page.frame();
}
