// The page as it first shows: its title, the board's canvas and the 36 card backs, its policy,
// its look on a phone and at a high pixel density, and presses that must open nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { it } from 'node:test';
import { allBacks, assertCells, back, cellCentre, readCells } from './board.mjs';
import { readBox } from './message_box.mjs';
import { pngPixels } from './screen_pixels.mjs';
import { cannot } from './browsers.mjs';
import { assertNoProblems, inEachBrowser, openGame } from './session.mjs';
import { SITE } from './site_folder.mjs';

// The page's Content-Security-Policy, directive by directive, and what would break it.
async function readPage(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('board');
    const rect = canvas.getBoundingClientRect();
    const style = getComputedStyle(canvas);
    const policy = document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '';
    return {
      title: document.title,
      canvases: document.querySelectorAll('canvas').length,
      pixels: [canvas.width, canvas.height],
      rect: { left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom },
      css: [rect.width, rect.height],
      touchAction: style.touchAction,
      imageRendering: style.imageRendering,
      scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
      viewport: [innerWidth, innerHeight],
      policy: Object.fromEntries(
        policy
          .split(';')
          .map((d) => d.trim().split(/\s+/))
          .filter((d) => d[0])
          .map(([name, ...sources]) => [name, sources]),
      ),
      inline: document.querySelectorAll('script:not([src]), style, [style]').length,
    };
  });
}

inEachBrowser('the page as it opens', (context) => {
  it('shows the caption as its title and a 300 x 300 board of 36 card backs, with no box open', async () => {
    const page = await openGame(context);
    const look = await readPage(page);
    assert.equal(look.title, 'Игра "Мелорин"');
    assert.equal(look.canvases, 1, 'the page has more than one canvas');
    assert.deepEqual(look.pixels, [300, 300], 'the canvas does not hold 300 x 300 pixels');
    assert.deepEqual(look.css, [300, 300], 'the canvas is not 300 x 300 CSS pixels');
    assertCells(await readCells(page), allBacks(), 'the board as the game starts');
    assert.equal(await readBox(page), null, 'a box is open at the start');
    assertNoProblems(page);
    await page.close();
  });

  it("describes itself as its manifest does, and holds the board as a labelled picture in the page's main part", async () => {
    const page = await openGame(context);
    const look = await page.evaluate(async () => {
      const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content ?? null;
      const board = document.getElementById('board');
      const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
      return {
        description: meta('description'),
        themeColor: meta('theme-color'),
        manifest: { description: manifest.description, themeColor: manifest.theme_color },
        mains: document.querySelectorAll('main').length,
        boardInMain: !!board.closest('main'),
        role: board.getAttribute('role'),
        label: board.getAttribute('aria-label'),
      };
    });
    assert.equal(look.description, look.manifest.description, 'the page describes itself unlike its manifest');
    assert.equal(look.themeColor, look.manifest.themeColor, "the page's theme colour is not its manifest's");
    assert.equal(look.mains, 1, 'the page has not exactly one main part');
    assert.ok(look.boardInMain, 'the board lies outside the main part');
    assert.equal(look.role, 'img', 'the board is not given as a picture');
    assert.match(look.label ?? '', /^Игровое поле: 36 карт/, 'the board is not labelled in Russian as what it is');
    assertNoProblems(page);
    await page.close();
  });

  it('declares a strict policy: scripts from itself and WebAssembly only, nothing inline, no eval', async () => {
    const page = await openGame(context);
    const { policy, inline } = await readPage(page);
    assert.deepEqual(policy['default-src'], ["'self'"], 'default-src is not just the page itself');
    const scripts = policy['script-src'] ?? policy['default-src'];
    assert.ok(scripts.includes("'wasm-unsafe-eval'"), `script-src ${scripts} does not allow WebAssembly`);
    for (const loose of ["'unsafe-inline'", "'unsafe-eval'", '*', 'data:', 'blob:', 'http:', 'https:'])
      assert.ok(!scripts.includes(loose), `script-src allows ${loose}`);
    const styles = policy['style-src'] ?? policy['default-src'];
    assert.ok(!styles.includes("'unsafe-inline'"), 'style-src allows inline styles');
    assert.equal(inline, 0, 'the page holds inline scripts or styles');
    assertNoProblems(page);
    await page.close();
  });

  it('shows the board whole on a 360 x 640 phone, taking touches without scrolling or zooming', {
    skip: cannot(context.name, 'narrow'),
  }, async () => {
    const page = await openGame(context, { width: 360, height: 640, touch: true });
    const look = await readPage(page);
    assert.ok(look.rect.left >= 0 && look.rect.right <= 360, `the board lies at ${JSON.stringify(look.rect)}`);
    assert.ok(look.scroll[0] <= look.viewport[0], `the page scrolls sideways: ${look.scroll} in ${look.viewport}`);
    assert.equal(look.touchAction, 'none', 'a touch on the board may scroll or zoom the page');
    assertCells(await readCells(page), allBacks(), 'the board on a phone');
    assertNoProblems(page);
    await page.close();
  });

  it('on a screen narrower than the board, starts it at the left edge and scrolls to its right one', {
    skip: cannot(context.name, 'narrow'),
  }, async () => {
    const page = await openGame(context, { width: 280, height: 500 });
    const look = await readPage(page);
    assert.ok(look.rect.left >= 0, `the board's left edge lies off the page, at ${look.rect.left}`);
    assert.ok(look.scroll[0] >= look.rect.right, `the page scrolls to ${look.scroll[0]}, short of the board's right edge at ${look.rect.right}`);
    assertNoProblems(page);
    await page.close();
  });

  it('draws each picture pixel as a crisp 2 x 2 block at a device-pixel ratio of 2', async () => {
    const page = await openGame(context, { scale: 2 });
    const { rect } = await readPage(page);
    const shot = pngPixels(await page.screenshot(undefined, { x: rect.left, y: rect.top, width: 300, height: 300 }));
    assert.deepEqual([shot.width, shot.height], [600, 600], 'the screenshot is not of 600 x 600 device pixels');
    let wrong = 0;
    let example = '';
    for (let y = 0; y < 600; y++)
      for (let x = 0; x < 600; x++) {
        const s = (y * 600 + x) * 4;
        const p = ((Math.floor(y / 2) % 50) * 50 + (Math.floor(x / 2) % 50)) * 4;
        if ([0, 1, 2].some((c) => shot.rgba[s + c] !== back[p + c])) {
          if (!wrong) example = `device pixel (${x}, ${y}) is ${shot.rgba.subarray(s, s + 3)}, not ${back.subarray(p, p + 3)}`;
          wrong++;
        }
      }
    assert.equal(wrong, 0, `${wrong} device pixels are not their picture pixel's colour; ${example}`);
    assertNoProblems(page);
    await page.close();
  });

  // An automation session says nothing of WebKit's own console, which also holds what WebKit
  // says of the page (such as a policy's directive it does not know): MiniBrowser says it
  // outside automation.
  if (context.name === 'webkit')
    it("says no error on WebKit's console as a player first opens it", async () => {
      const { server } = context;
      server.clearServed();
      const pictures = fs.readdirSync(path.join(SITE, 'ravu')).map((file) => `ravu/${file}`);
      // Once the worker has kept the pictures, the page has loaded, started and registered it.
      const kept = () => {
        const paths = server.served.map((r) => r.path);
        const worker = paths.indexOf('service-worker.js');
        return worker >= 0 && pictures.every((p) => paths.indexOf(p, worker) > worker);
      };
      const lines = await context.browser.consoleOf(server.page, kept);
      assert.deepEqual(lines.filter((line) => /^CONSOLE (\S+ )?ERROR /.test(line)), [], `WebKit's console said:\n  ${lines.join('\n  ')}`);
    });

  it('opens no card for any key: the game has no keyboard control', async () => {
    const page = await openGame(context);
    for (const key of ['Tab', 'Enter', ' ', 'ArrowRight', 'ArrowDown', 'Escape', '1', 'a']) await page.key(key);
    assertCells(await readCells(page), allBacks(), 'after keys were pressed');
    assert.equal(await readBox(page), null, 'a key opened a box');
    assertNoProblems(page);
    await page.close();
  });

  it('opens no card for the back and forward buttons, nor for a press beside the board', async () => {
    const page = await openGame(context);
    for (const cell of cannot(context.name, 'sideButtons') ? [] : [0, 21]) {
      const at = await cellCentre(page, cell);
      await page.click(at.x, at.y, { button: 'back' });
      await page.click(at.x, at.y, { button: 'forward' });
    }
    const corner = await cellCentre(page, 35);
    await page.click(corner.x + 40, corner.y + 40);
    assertCells(await readCells(page), allBacks(), 'after presses of other buttons and beside the board');
    assertNoProblems(page);
    await page.close();
  });
});
