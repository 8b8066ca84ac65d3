// What the page shows before the board: a line in the page's language while the game loads, which
// goes once the board shows or a box opens; without JavaScript, that the game needs it; opened as
// a file, how to serve it. And what it asks for meanwhile, each file once, and that the start
// throws nothing on its way.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { it } from 'node:test';
import { pathToFileURL } from 'node:url';
import { waitForBox } from './message_box.mjs';
import { assertNoProblems, inEachBrowser, openFaulted, waitForStart } from './session.mjs';
import { SITE } from './site_folder.mjs';
import { startSiteServer } from './site_server.mjs';

function readNotices(page) {
  return page.evaluate(() => {
    const loading = document.getElementById('loading');
    const board = document.getElementById('board');
    const shown = (element) => element.checkVisibility();
    return {
      lang: document.documentElement.lang,
      loading: shown(loading) ? loading.textContent : null,
      loadingBox: loading.getBoundingClientRect().toJSON(),
      board: shown(board) ? board.getBoundingClientRect().toJSON() : null,
      noscript: [...document.querySelectorAll('p.notice')]
        .filter((p) => p.id !== 'loading' && shown(p))
        .map((p) => p.textContent),
    };
  });
}

// The page opened, not waiting for its load event, which waits for the files it preloads.
async function startOpening(context, options) {
  const page = await context.browser.newPage(context.server.origin, options);
  await page.goto(context.server.page, 'domcontentloaded');
  return page;
}

inEachBrowser('the page while the game loads', (context) => {
  it('says that the game is loading, in Russian, until the board shows', async () => {
    const module = context.server.hold('melorin.wasm');
    try {
      const page = await startOpening(context);
      await module.asked;
      const before = await readNotices(page);
      assert.equal(before.lang, 'ru');
      assert.equal(before.loading, 'Загрузка игры…', 'no loading line while the module is on its way');
      assert.equal(before.board, null, 'the board shows before the game has started');
      assert.ok(before.loadingBox.width > 0 && before.loadingBox.height > 0, 'the loading line takes no room');
      module.release();
      await waitForStart(page);
      const after = await readNotices(page);
      assert.equal(after.loading, null, 'the loading line stays beside the board');
      assert.ok(after.board, 'the board does not show');
      assertNoProblems(page);
      await page.close();
    } finally {
      module.release();
    }
  });

  it('asks the server once for each file it loads, before its worker is fetched', async () => {
    // A server of its own, which no worker of an earlier page asks for its files.
    const server = await startSiteServer({ root: SITE });
    const worker = server.hold('service-worker.js');
    const page = await context.browser.newPage(server.origin);
    try {
      await page.goto(server.page);
      await waitForStart(page);
      await worker.asked;
      const loaded = server.served.map((r) => r.path);
      const pictures = fs.readdirSync(path.join(SITE, 'ravu')).map((file) => `ravu/${file}`);
      for (const file of ['index.html', 'melorin.js', 'melorin.wasm', 'melorin.css', ...pictures])
        assert.ok(loaded.includes(file), `the page asked for no ${file}: ${loaded}`);
      const again = loaded.filter((file, i) => loaded.indexOf(file) !== i);
      assert.deepEqual(again, [], 'the page asked for these files twice, each answer a round trip');
      assertNoProblems(page);
      await page.close();
    } finally {
      worker.release();
      await server.close();
    }
  });

  it('takes the loading line away when an error box opens before the board', async () => {
    try {
      const page = await openFaulted(context, [['ravu/4.bmp', 'not found']]);
      await waitForBox(page);
      const notices = await readNotices(page);
      assert.equal(notices.loading, null, 'the loading line shows with the error box');
      assertNoProblems(page);
      await page.close();
    } finally {
      context.server.clearFaults();
    }
  });

  it('opened from a file, says that it must be served, and how', async () => {
    const page = await context.browser.newPage('file://');
    await page.goto(pathToFileURL(path.join(SITE, 'index.html')).href);
    await page.waitFor(() => /http\.server/.test(document.getElementById('loading').textContent), null,
      'the page to say how to serve it');
    const { loading } = await readNotices(page);
    assert.match(loading, /веб-сервера/, 'the line does not say that a web server is needed');
    assert.ok(loading.includes('python3 -m http.server --bind 127.0.0.1 8000 --directory build/web/site'),
      `the line does not give the README's server: ${loading}`);
    await page.close();
  });

  // Only Chromium's debugger lets a test see the exceptions a page catches: it pauses on each.
  if (context.name === 'chromium')
    it('starts without throwing anything, caught or not, main\'s end included', async () => {
      const page = await context.browser.newPage(context.server.origin);
      const session = await page.context.newCDPSession(page.page);
      const thrown = [];
      session.on('Debugger.paused', ({ reason, data }) => {
        thrown.push(`${reason}: ${data?.description ?? data?.className}`);
        session.send('Debugger.resume');
      });
      await session.send('Debugger.enable');
      await session.send('Debugger.setPauseOnExceptions', { state: 'all' });
      await page.goto(context.server.page);
      await waitForStart(page);
      await session.detach();
      assert.deepEqual(thrown, [], 'the start threw');
      assertNoProblems(page);
      await page.close();
    });

  if (context.name === 'chromium')
    it('without JavaScript, says that the game needs it and nothing of loading', async () => {
      const page = await context.browser.newPage(context.server.origin, { javaScript: false });
      await page.goto(context.server.page);
      const notices = await readNotices(page);
      assert.deepEqual(notices.noscript, ['Для игры нужен JavaScript: включите его в браузере и обновите страницу.']);
      assert.equal(notices.loading, null, 'the loading line shows without JavaScript');
      await page.close();
    });
});
