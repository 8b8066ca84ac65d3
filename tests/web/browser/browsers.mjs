// Debian's chromium (through playwright-core), firefox-esr (through puppeteer-core over WebDriver
// BiDi) and WebKitGTK's MiniBrowser (through its WebDriver, webkit.mjs) behind one small
// interface, so that every test runs the same steps in each. No browser is downloaded: all three
// are the system's own.
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { DESKTOP, PageBase } from './page_base.mjs';
import { launchWebKit } from './webkit.mjs';

// The browsers to test; MELORIN_BROWSERS=chromium (or firefox, or webkit) narrows the list.
export const BROWSERS = (process.env.MELORIN_BROWSERS ?? 'chromium,firefox,webkit').split(',').filter(Boolean);

export const BROWSER_TITLES = { chromium: 'Chromium', firefox: 'Firefox', webkit: 'WebKit' };

// What a browser cannot be driven to do here, and why: a test that needs it is skipped there.
const CANNOT = {
  webkit: {
    touch: "WebKitGTK's WebDriver gives touch and pen actions to the page as mouse events",
    narrow: "WebKitGTK's window is no narrower than 447 px",
    sideButtons: "WebKitGTK's WebDriver presses the left button for the back and forward buttons",
  },
};
export const cannot = (name, what) => CANNOT[name]?.[what] ?? false;

// The closed network here: no update checks, no sync, no first-run pages.
const CHROMIUM_ARGS = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

// Records what a page must never do: an error on its console, an uncaught exception, a breach
// of its Content-Security-Policy (reported through the console by a script run before the
// page's own), or a request to another origin.
const VIOLATION_REPORTER = `document.addEventListener('securitypolicyviolation', (e) =>
  console.error('Content-Security-Policy violation: ' + e.violatedDirective + ' ' + e.blockedURI));`;

// The two drivers name these alike; only presses, taps and what they need differ.
class Page extends PageBase {
  constructor(context, page, origin) {
    super(origin);
    this.context = context;
    this.page = page;
    page.on('console', (m) => this.noteConsole(m.type(), m.text(), m.location()?.url));
    page.on('pageerror', (e) => this.problems.push(`uncaught exception: ${e.message}`));
    page.on('request', (r) => this.noteRequest(r.url()));
  }

  noteConsole(type, text, url) {
    this.messages.push(`${type}: ${text}`);
    if (type !== 'error') return;
    if (/^Failed to load resource/.test(text) && this.expectedLoadFailures.has(url)) return;
    this.problems.push(`console error: ${text}${url ? ` (${url})` : ''}`);
  }

  noteRequest(url) {
    if (!url.startsWith(this.origin + '/') && !url.startsWith('data:') && !url.startsWith('blob:'))
      this.problems.push(`request to another origin: ${url}`);
  }

  // waitUntil: 'load', or 'domcontentloaded' for a page whose files are held back.
  goto(url, waitUntil = 'load') {
    return this.page.goto(url, { waitUntil });
  }
  reload() {
    return this.page.reload({ waitUntil: 'load' });
  }
  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }
  mouseMove(x, y) {
    return this.page.mouse.move(x, y);
  }
  mouseDown(button = 'left') {
    return this.page.mouse.down({ button });
  }
  mouseUp(button = 'left') {
    return this.page.mouse.up({ button });
  }
  // name: one key, or keys held down in turn and the last pressed among them, such as 'Shift+Tab'.
  async key(name) {
    const held = name.split('+');
    const pressed = held.pop();
    for (const key of held) await this.page.keyboard.down(key);
    await this.page.keyboard.press(pressed);
    for (const key of held.reverse()) await this.page.keyboard.up(key);
  }
  // The page as the screen shows it, as PNG bytes (and into file if given).
  screenshot(file, clip) {
    return this.page.screenshot({ path: file, clip });
  }
  close() {
    return this.context.close();
  }
}

class ChromiumPage extends Page {
  // A new tab in this page's browser context, sharing its caches and service workers.
  async newTab() {
    return new ChromiumPage(this.context, await this.context.newPage(), this.origin);
  }
  // Closes this tab alone, its context and other tabs left open.
  closeTab() {
    return this.page.close();
  }
  // Stops every running service worker, as the browser stops an idle one, and resolves once
  // none runs.
  async stopServiceWorkers() {
    const session = await this.context.newCDPSession(this.page);
    const running = new Set();
    let changed = () => {};
    session.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
      for (const { versionId, runningStatus } of versions)
        if (runningStatus === 'stopped') running.delete(versionId);
        else running.add(versionId);
      changed();
    });
    await session.send('ServiceWorker.enable');
    await session.send('ServiceWorker.stopAllWorkers');
    while (running.size) await new Promise((done) => (changed = done));
    await session.send('ServiceWorker.disable');
    await session.detach();
  }
  // button: 'left' | 'middle' | 'right' | 'back' | 'forward'
  async click(x, y, { button = 'left', clickCount = 1 } = {}) {
    if (button === 'back' || button === 'forward') return this.cdpClick(x, y, button);
    await this.page.mouse.move(x, y);
    await this.page.mouse.down({ button, clickCount: 1 });
    await this.page.mouse.up({ button, clickCount: 1 });
    if (clickCount === 2) {
      await this.page.mouse.down({ button, clickCount: 2 });
      await this.page.mouse.up({ button, clickCount: 2 });
    }
  }
  // A double click of the left button whose two clicks land at first and at second: the
  // protocol's click count makes the second the double click's.
  async doubleClick(first, second) {
    await this.click(first.x, first.y);
    await this.page.mouse.move(second.x, second.y);
    await this.page.mouse.down({ clickCount: 2 });
    await this.page.mouse.up({ clickCount: 2 });
  }
  // Playwright's mouse knows three buttons; the DevTools protocol's input knows the other two.
  async cdpClick(x, y, button) {
    const session = await this.context.newCDPSession(this.page);
    const buttons = { back: 8, forward: 16 }[button];
    for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased'])
      await session.send('Input.dispatchMouseEvent', {
        type,
        x,
        y,
        button: type === 'mouseMoved' ? 'none' : button,
        buttons: type === 'mousePressed' ? buttons : 0,
        clickCount: type === 'mouseMoved' ? 0 : 1,
      });
    await session.detach();
  }
  // A touch through the DevTools protocol's touch input, as a finger makes it.
  async tap(x, y) {
    const session = await this.context.newCDPSession(this.page);
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await session.detach();
  }
}

class FirefoxPage extends Page {
  async click(x, y, { button = 'left', clickCount = 1 } = {}) {
    await this.page.mouse.move(x, y);
    await this.page.mouse.click(x, y, { button, count: clickCount });
  }
  // A touch through WebDriver BiDi's pointer actions of the touch type.
  tap(x, y) {
    return this.page.touchscreen.tap(x, y);
  }
}


async function launchChromium() {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
  return {
    async newPage(origin, options = {}) {
      const { width, height, scale, touch, javaScript } = { ...DESKTOP, ...options };
      const context = await browser.newContext({
        hasTouch: touch,
        viewport: { width, height },
        deviceScaleFactor: scale,
        javaScriptEnabled: javaScript,
      });
      await context.addInitScript(VIOLATION_REPORTER);
      return new ChromiumPage(context, await context.newPage(), origin);
    },
    close: () => browser.close(),
  };
}

async function launchFirefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    defaultViewport: null,
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      'network.captive-portal-service.enabled': false,
    },
  });
  return {
    async newPage(origin, options = {}) {
      const { width, height, scale, touch } = { ...DESKTOP, ...options };
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch });
      await page.evaluateOnNewDocument(VIOLATION_REPORTER);
      return new FirefoxPage(context, page, origin);
    },
    close: () => browser.close(),
  };
}

export function launch(name) {
  if (name === 'chromium') return launchChromium();
  if (name === 'firefox') return launchFirefox();
  if (name === 'webkit') return launchWebKit();
  throw new Error(`no browser named ${name}`);
}
