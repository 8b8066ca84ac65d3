// The game as an installed app: its manifest, its icons, and Chromium's own verdict.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { it } from 'node:test';
import { assertNoProblems, inEachBrowser, openGame } from './session.mjs';

async function pngSize(url) {
  const response = await fetch(url);
  assert.equal(response.status, 200, `${url} answers ${response.status}`);
  const png = Buffer.from(await response.arrayBuffer());
  return execFileSync('identify', ['-format', '%m %wx%h', 'png:-'], { input: png }).toString();
}

inEachBrowser('the installed app', (context) => {
  it('links a manifest naming the game Мелорин in a window of its own, with plain and maskable icons of 192 and 512 pixels', async () => {
    const page = await openGame(context);
    const { url, manifest, favicon } = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return {
        url: link.href,
        manifest: await (await fetch(link.href)).json(),
        favicon: document.querySelector('link[rel~="icon"]')?.href,
      };
    });
    assert.equal(manifest.name, 'Мелорин');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.lang, 'ru');
    assert.match(manifest.description ?? '', /Мелорин/);
    for (const purpose of ['any', 'maskable'])
      for (const size of ['192x192', '512x512']) {
        const icon = manifest.icons?.find(
          (i) => i.sizes === size && i.type === 'image/png' && (i.purpose ?? 'any') === purpose,
        );
        assert.ok(icon, `the manifest has no ${purpose} PNG icon of ${size}`);
        assert.equal(await pngSize(new URL(icon.src, url).href), `PNG ${size}`, `the ${purpose} ${size} icon`);
      }
    assert.ok(favicon, 'the page names no icon');
    assert.match(await pngSize(favicon), /^PNG /, 'the page icon is no PNG picture');
    assertNoProblems(page);
    await page.close();
  });

  it('leaves the icons only the manifest names out of a first visit, and keeps each once a browser asks for it', async () => {
    const { server } = context;
    server.clearServed();
    const page = await openGame(context);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The page links none of them: Firefox would fetch a linked touch icon on every first visit.
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel="manifest"]').href)).json(),
    );
    const installIcons = manifest.icons.map((i) => i.src);
    const fetched = server.served.map((r) => r.path).filter((p) => installIcons.includes(p));
    assert.deepEqual(fetched, [], 'the first visit fetched icons for installing');
    const icon = installIcons[0];
    const kept = await page.evaluate(async (src) => {
      // The worker takes the page over once it is active.
      if (!navigator.serviceWorker.controller)
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
      await fetch(src);
      const names = (await caches.keys()).filter((n) => n.startsWith('melorin '));
      const cache = await caches.open(names[0]);
      return !!(await cache.match(new URL(src, location).href));
    }, icon);
    assert.ok(kept, `${icon} was not kept once asked for`);
    server.clearServed();
    await page.evaluate((src) => fetch(src), icon);
    assert.deepEqual(server.served.map((r) => r.path).filter((p) => p === icon), [], `${icon} asked of the server again`);
    assertNoProblems(page);
    await page.close();
  });

  if (context.name === 'chromium')
    it('is installable as Chromium judges it, and its manifest parses without errors', async () => {
      const page = await openGame(context);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const session = await page.context.newCDPSession(page.page);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      const { errors } = await session.send('Page.getAppManifest');
      await session.detach();
      // The test's own browser profile is a private one, which alone may install nothing.
      const blocking = installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
      assert.deepEqual(blocking, [], 'Chromium would not install the page');
      assert.deepEqual(errors, [], 'Chromium found errors in the manifest');
      assertNoProblems(page);
      await page.close();
    });
});
