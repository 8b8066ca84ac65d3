// What every browser's page in the tests keeps and does alike, whatever drives it: what the page
// said on its console and the problems it showed, and waiting on it through evaluate().

// What a new page looks like: a viewport in CSS pixels, device pixels to a CSS pixel, touch, and
// (in Chromium only) whether it runs scripts.
export const DESKTOP = { width: 800, height: 600, scale: 1, touch: false, javaScript: true };

// The page's own part: each browser's class adds goto(), evaluate(), its presses and close().
export class PageBase {
  constructor(origin) {
    this.origin = origin;
    this.problems = [];
    this.messages = []; // every console message, as "type: text"
    this.expectedLoadFailures = new Set();
  }

  // A failed load of a file the test itself made fail is the test's doing, not the page's, where
  // the browser says so on the page's console.
  expectLoadFailure(url) {
    this.expectedLoadFailures.add(url);
  }

  async frame() {
    // Two animation frames: the first may come before a paint that is already queued.
    await this.evaluate(
      () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done()))),
    );
  }

  async waitFor(predicate, arg, what, timeoutMs = 15000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      if (await this.evaluate(predicate, arg)) return;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 20));
    }
  }
}
