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
  it('links a manifest naming the game Мелорин in a window of its own, with icons of 192 and 512 pixels', async () => {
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
    for (const size of ['192x192', '512x512']) {
      const icon = manifest.icons?.find((i) => i.sizes === size && i.type === 'image/png');
      assert.ok(icon, `the manifest has no PNG icon of ${size}`);
      assert.equal(await pngSize(new URL(icon.src, url).href), `PNG ${size}`, `the ${size} icon`);
    }
    assert.ok(favicon, 'the page names no icon');
    assert.match(await pngSize(favicon), /^PNG /, 'the page icon is no PNG picture');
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
