// The boxes for the keyboard and for a screen reader: the focus goes round the box's two buttons
// and never leaves it, Enter and Escape close it wherever the focus is in it, and the browser's
// accessibility tree names the box by its caption and describes it by its text.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { waitForBox } from './message_box.mjs';
import { assertNoProblems, inEachBrowser, openFaulted, waitForStart } from './session.mjs';

const focused = (page) =>
  page.evaluate(() => {
    const box = document.getElementById('box');
    const element = document.activeElement;
    return box.contains(element) ? element.className : `outside the box: ${element?.tagName}`;
  });

// An error box, opened by a picture that is not found.
async function openErrorBox(context) {
  const page = await openFaulted(context, [['ravu/2.bmp', 'not found']]);
  const box = await waitForBox(page);
  return { page, box };
}

inEachBrowser('the boxes at the keyboard and to a screen reader', (context) => {
  it('Tab and Shift+Tab go round the OK and close buttons, never out of the box', async () => {
    try {
      const { page } = await openErrorBox(context);
      const seen = [await focused(page)];
      for (const key of ['Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
        await page.key(key);
        seen.push(await focused(page));
      }
      assert.deepEqual(seen, ['box-ok', 'box-close', 'box-ok', 'box-close', 'box-ok', 'box-close']);
      assertNoProblems(page);
      await page.close();
    } finally {
      context.server.clearFaults();
    }
  });

  for (const key of ['Enter', 'Escape'])
    it(`${key} closes the box with the focus on its close button`, async () => {
      try {
        const { page } = await openErrorBox(context);
        await page.key('Tab');
        assert.equal(await focused(page), 'box-close');
        await page.key(key);
        await waitForStart(page);
        assert.equal(await page.evaluate(() => document.getElementById('box').open), false);
        assertNoProblems(page);
        await page.close();
      } finally {
        context.server.clearFaults();
      }
    });

  if (context.name === 'chromium')
    it("Chromium's accessibility tree names the box by its caption and describes it by its text", async () => {
      try {
        const { page, box } = await openErrorBox(context);
        const session = await page.context.newCDPSession(page.page);
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        await session.detach();
        const dialog = nodes.find((n) => n.role?.value === 'dialog');
        assert.ok(dialog, 'the tree holds no dialog');
        assert.equal(dialog.name?.value, box.caption);
        assert.equal(dialog.description?.value, box.text);
        const close = nodes.find((n) => n.role?.value === 'button' && n.name?.value === 'Закрыть');
        assert.ok(close, 'no button of the tree is named Закрыть');
        assertNoProblems(page);
        await page.close();
      } finally {
        context.server.clearFaults();
      }
    });
});
