// WebKitGTK's MiniBrowser, driven through Debian's WebKitWebDriver (W3C WebDriver over plain
// HTTP, webdriver.mjs) on an X display of its own (Xvfb), behind the same interface as the other
// browsers' pages (browsers.mjs). Each page is a browser of its own: WebKitWebDriver holds one
// session at a time, and each session starts a MiniBrowser with a fresh profile, in about half a
// second.
//
// An automation session says nothing of the page's console: a script the tests put in the page
// (REPORTER, at every evaluate() and as soon as a new document is seen, as a rule before its
// deferred script runs) records what the page says on its console, its uncaught exceptions and
// rejections and its policy's breaches, and each evaluate() brings them back. What WebKit itself
// says of a page (its policy's breaches while the document is read among them) consoleOf()
// shows: it runs MiniBrowser outside automation, which writes each console message on its output.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { freePort } from './free_port.mjs';
import { DESKTOP, PageBase } from './page_base.mjs';
import { WebDriverSession } from './webdriver.mjs';

const DRIVER = process.env.MELORIN_WEBKIT_DRIVER ?? 'WebKitWebDriver';
const START_TIMEOUT_MS = 30000;
const LOAD_TIMEOUT_MS = 60000;

// Run in the page at every evaluate(): records, once per document, what the page says and shows.
const REPORTER = `if (!window.melorinReport) {
  const report = (window.melorinReport = { problems: [], messages: [] });
  for (const type of ['error', 'warn', 'info', 'log', 'debug']) {
    const original = console[type];
    console[type] = function (...args) {
      const text = args.map(String).join(' ');
      report.messages.push(type + ': ' + text);
      if (type === 'error') report.problems.push('console error: ' + text);
      return original.apply(this, args);
    };
  }
  addEventListener('error', (e) => report.problems.push('uncaught exception: ' + e.message));
  addEventListener('unhandledrejection', (e) => report.problems.push('uncaught exception: ' + e.reason));
  document.addEventListener('securitypolicyviolation', (e) =>
    report.problems.push('console error: Content-Security-Policy violation: ' + e.violatedDirective + ' ' + e.blockedURI));
}
const melorinReported = { problems: window.melorinReport.problems.splice(0), messages: window.melorinReport.messages.splice(0) };`;

// What the tests press, as WebDriver's key actions name them.
const KEYS = {
  Tab: '\uE004',
  Enter: '\uE007',
  Shift: '\uE008',
  Escape: '\uE00C',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
};
const BUTTONS = { left: 0, middle: 1, right: 2, back: 3, forward: 4 };

// Whether source is one expression (as board.mjs sends its function and its call), else a script.
function isExpression(source) {
  try {
    new Function(`return (${source}\n)`);
    return true;
  } catch {
    return false;
  }
}

class WebKitPage extends PageBase {
  constructor(driver, session, origin) {
    super(origin);
    this.driver = driver;
    this.session = session;
  }

  async evaluate(fn, arg) {
    let body;
    if (typeof fn === 'function') body = `return (${fn})(arg);`;
    else if (isExpression(fn)) body = `return (${fn}\n);`;
    else body = `${fn}\n;`;
    const script = `const arg = arguments[0];
const done = arguments[arguments.length - 1];
${REPORTER}
(async () => { ${body} })().then(
  (value) => done({ value, undefined: value === undefined, reported: melorinReported }),
  (error) => done({ error: String(error && error.stack || error), reported: melorinReported }));`;
    const result = await this.session.executeAsync(script, [arg ?? null]);
    for (const message of result.reported.messages) this.messages.push(message);
    for (const problem of result.reported.problems) this.problems.push(problem);
    if (result.error) throw new Error(`the page threw: ${result.error}`);
    return result.undefined ? undefined : result.value;
  }

  // The session goes on at once after a navigation is asked for (its page load strategy is
  // "none", as a held page would hold every command back): the old document is marked, and the
  // new one, once seen, waited for.
  async navigate(send, waitUntil) {
    await this.session.send('POST', '/execute/sync', { script: 'window.melorinLeft = true;', args: [] });
    await send();
    const end = Date.now() + LOAD_TIMEOUT_MS;
    for (;;) {
      // Whether the new document's event has ended (about:blank, which has no timing, is loaded
      // once complete); a script that the old document's unload cut short says nothing of the
      // new one.
      const arrived = await this.evaluate((event) => {
        const [timing] = performance.getEntriesByType('navigation');
        if (window.melorinLeft) return false;
        return timing ? timing[`${event}EventEnd`] > 0 : document.readyState === 'complete';
      }, waitUntil === 'load' ? 'load' : 'domContentLoaded').catch((error) => {
        if (/unload/.test(error.message)) return false;
        throw error;
      });
      if (arrived) return;
      if (Date.now() > end) throw new Error(`timed out waiting for the page to ${waitUntil}`);
      await new Promise((r) => setTimeout(r, 20));
    }
  }
  goto(url, waitUntil = 'load') {
    return this.navigate(() => this.session.send('POST', '/url', { url }), waitUntil);
  }
  reload() {
    return this.navigate(() => this.session.send('POST', '/refresh', {}), 'load');
  }

  // Pointer actions at viewport coordinates: an action aimed at an element behind an open modal
  // box is refused, as the element cannot take it.
  pointer(actions) {
    return this.session.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }]);
  }
  mouseMove(x, y) {
    return this.pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 }]);
  }
  mouseDown(button = 'left') {
    return this.pointer([{ type: 'pointerDown', button: BUTTONS[button] }]);
  }
  mouseUp(button = 'left') {
    return this.pointer([{ type: 'pointerUp', button: BUTTONS[button] }]);
  }
  click(x, y, { button = 'left', clickCount = 1 } = {}) {
    const press = [{ type: 'pointerDown', button: BUTTONS[button] }, { type: 'pointerUp', button: BUTTONS[button] }];
    return this.pointer([
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 },
      ...Array.from({ length: clickCount }, () => press).flat(),
    ]);
  }
  // name: one key, or keys held down in turn and the last pressed among them, such as 'Shift+Tab'.
  key(name) {
    const keys = name.split('+').map((k) => KEYS[k] ?? k);
    return this.session.actions([{
      type: 'key',
      id: 'keyboard',
      actions: [...keys.map((value) => ({ type: 'keyDown', value })), ...keys.reverse().map((value) => ({ type: 'keyUp', value }))],
    }]);
  }
  // The viewport as PNG bytes (and into file if given), or the part of it in clip (CSS pixels).
  async screenshot(file, clip) {
    let png = Buffer.from(await this.session.send('GET', '/screenshot'), 'base64');
    if (clip) {
      const scale = await this.evaluate(() => devicePixelRatio);
      const [x, y, width, height] = [clip.x, clip.y, clip.width, clip.height].map((v) => Math.round(v * scale));
      png = execFileSync('convert', ['png:-', '-crop', `${width}x${height}+${x}+${y}`, '+repage', 'png:-'], { input: png });
    }
    if (file) fs.writeFileSync(file, png);
    return png;
  }
  async close() {
    await this.session.end().catch(() => {});
    this.driver.stop();
  }
}

// A process of the tests' own in a process group of its own, so that ending it ends what it
// started too (WebKitWebDriver's MiniBrowser and its web processes). Whatever still runs when the
// tests end, even cut short (by an exception, or a signal such as CTest's timeout), is ended then.
const groups = new Set();
const endGroup = (child) => {
  try {
    process.kill(-child.pid, 'SIGKILL');
  } catch {}
};
process.on('exit', () => groups.forEach(endGroup));
for (const [signal, number] of [['SIGINT', 2], ['SIGTERM', 15], ['SIGHUP', 1]])
  process.once(signal, () => process.exit(128 + number));

function startGroup(command, args, options) {
  const child = spawn(command, args, { ...options, detached: true });
  groups.add(child);
  const exited = new Promise((resolve) => child.on('exit', resolve));
  return {
    child,
    exited,
    stop() {
      if (child.exitCode === null && child.signalCode === null) endGroup(child);
      groups.delete(child);
      return exited;
    },
  };
}

// WebKitGTK asks for a session bus. Without one GLib starts a bus of its own through the X server
// (dbus-launch), and GTK an accessibility bus beside it, both of which outlive the browser: a
// browser gets a bus that ends with its process group, and no accessibility bridge.
function startBrowserGroup(command, args, options) {
  return startGroup('dbus-run-session', ['--', command, ...args], options);
}

// An X server of the tests' own, on the first free display, which it names through -displayfd.
async function startXvfb() {
  const xvfb = startGroup('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  let said = '';
  xvfb.child.stderr.on('data', (d) => (said += d));
  const display = await new Promise((resolve, reject) => {
    let number = '';
    xvfb.child.stdio[3].on('data', (d) => {
      number += d;
      if (number.includes('\n')) resolve(`:${number.trim()}`);
    });
    xvfb.exited.then(() => reject(new Error(`Xvfb ended before it named its display: ${said}`)));
  });
  return { display, stop: () => xvfb.stop() };
}

// The MiniBrowser of the installed WebKitGTK (libwebkit2gtk-4.1-0), under /usr/lib/<arch>/.
function miniBrowser() {
  for (const dir of fs.readdirSync('/usr/lib')) {
    const file = path.join('/usr/lib', dir, 'webkit2gtk-4.1', 'MiniBrowser');
    if (fs.existsSync(file)) return file;
  }
  throw new Error('no MiniBrowser of WebKitGTK 4.1 under /usr/lib');
}

async function startDriver(env) {
  const port = await freePort();
  const driver = startBrowserGroup(DRIVER, [`--port=${port}`], { env, stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  const end = Date.now() + START_TIMEOUT_MS;
  for (;;) {
    const ready = await fetch(`${base}/status`)
      .then((answer) => answer.json())
      .then((status) => status.value?.ready, () => false);
    if (ready) return { base, stop: () => driver.stop() };
    if (driver.child.exitCode !== null || Date.now() > end) {
      driver.stop();
      throw new Error(`${DRIVER} did not start on port ${port}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Sizes the window so that its viewport is width x height CSS pixels: once the window has taken a
// size (which it does in its own time), that size less the viewport's is its frame's.
async function sizeViewport(page, width, height) {
  const sizes = () => page.evaluate(() => [outerWidth, outerHeight, innerWidth, innerHeight]);
  const end = Date.now() + START_TIMEOUT_MS;
  let window = { width, height };
  for (;;) {
    await page.session.send('POST', '/window/rect', window);
    let [outerWidth, outerHeight, innerWidth, innerHeight] = await sizes();
    while ((outerWidth !== window.width || outerHeight !== window.height) && Date.now() < end) {
      await new Promise((r) => setTimeout(r, 20));
      [outerWidth, outerHeight, innerWidth, innerHeight] = await sizes();
    }
    if (innerWidth === width && innerHeight === height) return;
    if (Date.now() > end) throw new Error(`WebKit's viewport is ${innerWidth} x ${innerHeight}, not ${width} x ${height}`);
    window = { width: outerWidth + width - innerWidth, height: outerHeight + height - innerHeight };
  }
}

export async function launchWebKit() {
  const xvfb = await startXvfb();
  const running = new Set();
  const env = (more) => ({ ...process.env, DISPLAY: xvfb.display, NO_AT_BRIDGE: '1', ...more });
  return {
    async newPage(origin, options = {}) {
      const { width, height, scale, touch, javaScript } = { ...DESKTOP, ...options };
      if (touch || !javaScript) throw new Error('WebKitGTK is driven here with the mouse and scripts on only');
      // GTK draws a window at whole device pixels to the CSS pixel.
      const driver = await startDriver(env({ GDK_SCALE: String(scale) }));
      running.add(driver);
      const stop = driver.stop;
      driver.stop = () => {
        running.delete(driver);
        return stop();
      };
      try {
        const session = await WebDriverSession.start(driver.base, {
          pageLoadStrategy: 'none',
          timeouts: { script: 300000, pageLoad: 300000, implicit: 0 },
        });
        const page = new WebKitPage(driver, session, origin);
        await sizeViewport(page, width, height);
        return page;
      } catch (error) {
        driver.stop();
        throw error;
      }
    },
    // The console messages that MiniBrowser, run outside automation with a fresh profile, writes
    // for url, once until(messages) holds (it is asked every 50 ms): each as "CONSOLE [source]
    // LEVEL text", a script's with its place after it in brackets.
    async consoleOf(url, until) {
      const home = fs.mkdtempSync(path.join(os.tmpdir(), 'melorin-webkit-'));
      const profile = Object.fromEntries(
        ['HOME', 'XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_CACHE_HOME'].map((name) => [name, path.join(home, name)]),
      );
      const browser = startBrowserGroup(miniBrowser(), ['--enable-write-console-messages-to-stdout=true', url], {
        env: env(profile),
        stdio: ['ignore', 'pipe', 'pipe'],
      });
      let output = '';
      const lines = () =>
        output.split('\n').flatMap((line) => {
          const at = line.indexOf('CONSOLE ');
          if (at < 0) return [];
          return [at ? `${line.slice(at)} (${line.slice(0, at).replace(/: $/, '')})` : line];
        });
      browser.child.stdout.on('data', (d) => (output += d));
      browser.child.stderr.on('data', (d) => (output += d));
      try {
        const end = Date.now() + LOAD_TIMEOUT_MS;
        while (!until(lines())) {
          if (browser.child.exitCode !== null) throw new Error(`MiniBrowser ended (${browser.child.exitCode}): ${output}`);
          if (Date.now() > end) throw new Error(`MiniBrowser's run of ${url} did not end; it said:\n${output}`);
          await new Promise((r) => setTimeout(r, 50));
        }
      } finally {
        await browser.stop();
        fs.rmSync(home, { recursive: true, force: true });
      }
      return lines();
    },
    async close() {
      await Promise.all([...running].map((driver) => driver.stop()));
      await xvfb.stop();
    },
  };
}
