// The service worker's registration: under a host's Trusted Types header, which refuses a plain
// string as a worker's address, the page still registers its worker; a registration the browser
// refuses is said on the console rather than lost without a word.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { assertNoProblems, inEachBrowser, openFaulted, waitForStart, workerActive } from './session.mjs';
import { SITE } from './site_folder.mjs';
import { startSiteServer } from './site_server.mjs';

const TRUSTED_TYPES = { 'Content-Security-Policy': "require-trusted-types-for 'script'" };

// Whether the browser enforces the header: a registration from a plain string is then refused.
const plainStringRefused = () =>
  navigator.serviceWorker.register('service-worker.js').then(
    () => false,
    (error) => error instanceof TypeError,
  );

// The page's word, as the drivers give a console warning ("warning: …", "warn: …") and as
// MiniBrowser writes it ("CONSOLE WARN …").
const refusal = (message) => /^(warn\w*:|CONSOLE (\S+ )?WARN) The service worker was not registered/.test(message);
const registrationWarnings = (page) => page.messages.filter(refusal);

inEachBrowser('the service worker registration', (context) => {
  it('registers the worker under a header that requires Trusted Types for scripts', async () => {
    const server = await startSiteServer({ root: SITE, headers: TRUSTED_TYPES });
    const page = await context.browser.newPage(server.origin);
    try {
      await page.goto(server.page);
      await waitForStart(page);
      assert.ok(await page.evaluate(workerActive), 'no service worker is active under Trusted Types');
      const enforced = await page.evaluate(() => !!window.trustedTypes);
      // Firefox without Trusted Types ignores the header; where they exist, they must be in force.
      if (enforced) assert.ok(await page.evaluate(plainStringRefused), 'the header did not refuse a plain address');
      assert.deepEqual(registrationWarnings(page), [], 'the page said its registration failed');
      // The refused plain registration above is the test's own, said as a policy breach.
      page.problems = page.problems.filter((p) => !/TrustedScriptURL|Trusted Type|trusted-types|require-trusted-types-for/i.test(p));
      assertNoProblems(page);
      await page.close();
    } finally {
      await server.close();
    }
  });

  it('says on the console when the browser refuses the registration, and plays on', async () => {
    const page = await openFaulted(context, [['service-worker.js', 'not found']]);
    try {
      await waitForStart(page);
      let said = page.messages;
      if (context.browser.consoleOf) {
        // The page may have said it before the test could listen: the browser's own console.
        said = await context.browser.consoleOf(context.server.page, (lines) => lines.some(refusal));
      } else {
        const end = Date.now() + 15000;
        while (!said.some(refusal) && Date.now() < end) await new Promise((r) => setTimeout(r, 50));
      }
      assert.equal(said.filter(refusal).length, 1, `the console said:\n  ${said.join('\n  ')}`);
      // Chromium's own word on the worker's script that the test made fail.
      page.problems = page.problems.filter((p) => !/^console error: A bad HTTP response code \(404\)/.test(p));
      assertNoProblems(page);
      await page.close();
    } finally {
      context.server.clearFaults();
    }
  });
});
