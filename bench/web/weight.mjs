// The weight of a first visit in Chromium and in Firefox: every file the page and its service
// worker fetch, as nginx sends them from the hosts' configuration (packaging/web/nginx.conf:
// brotli or gzip as the browser takes them, and validators with which a second request costs a
// 304), by kind; and the page's memory
// once started in Chromium, beside the memory of the start reference page.
import { startNginxSite } from '../../tests/web/browser/nginx_site.mjs';

const KINDS = [
  ['script', (p) => p.endsWith('.js')],
  ['wasm', (p) => p.endsWith('.wasm')],
  ['pictures', (p) => p.startsWith('ravu/')],
  ['icons', (p) => p.startsWith('icons/')],
  ['page', () => true],
];

// Run before the page's own scripts: keeps every WebAssembly memory the page makes or is given
// by a module it starts, so that its size can be read once the page has started.
const MEMORY_WATCH = `(() => {
  const memories = (window.melorinWasmMemories = []);
  const Memory = WebAssembly.Memory;
  WebAssembly.Memory = function (...args) {
    const memory = new Memory(...args);
    memories.push(memory);
    return memory;
  };
  WebAssembly.Memory.prototype = Memory.prototype;
  const keep = (result) => {
    const instance = result.instance ?? result;
    for (const value of Object.values(instance.exports ?? {})) if (value instanceof Memory) memories.push(value);
    return result;
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const start = WebAssembly[name];
    if (start) WebAssembly[name] = (...args) => start.apply(WebAssembly, args).then(keep);
  }
})();`;

async function pageMemory(page) {
  const cdp = await page.context.newCDPSession(page.page);
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const dom = await cdp.send('Memory.getDOMCounters');
  await cdp.detach();
  const wasmMemory = await page.evaluate(() =>
    [...new Set(window.melorinWasmMemories)].reduce((n, m) => n + m.buffer.byteLength, 0),
  );
  return { ...heap, wasmMemory, nodes: dom.nodes };
}

// A first visit, until its worker is active and has fetched what it keeps; in Chromium it
// resolves with the page's memory.
async function visit(name, browser, server, pagePath) {
  const page = await browser.newPage(server.origin);
  if (name === 'chromium') await page.context.addInitScript(MEMORY_WATCH);
  await page.goto(server.fileUrl(pagePath));
  await page.waitFor(() => document.body?.dataset.started === 'true', null, `${pagePath} to start`);
  await page.evaluate(() =>
    Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(r, 3000))]),
  );
  await new Promise((r) => setTimeout(r, 500));
  const memory = name === 'chromium' ? await pageMemory(page) : null;
  await page.close();
  return memory;
}

// browsers: { chromium, firefox } as tests/web/browser/browsers.mjs launches them.
export async function weighFirstVisit(browsers, site, referenceDir) {
  const server = await startNginxSite({ root: site, besides: [referenceDir] });
  try {
    const served = {};
    let memory;
    for (const [name, browser] of Object.entries(browsers)) {
      server.clearServed();
      const game = await visit(name, browser, server, '');
      served[name] = server.served;
      if (name === 'chromium') memory = { game, reference: await visit(name, browser, server, 'reference.html?start') };
    }
    return { served, memory };
  } finally {
    await server.close();
  }
}

export function printWeight({ served, memory }) {
  for (const [name, files] of Object.entries(served)) printVisit(name, files);
  if (memory) printMemory(memory);
}

function printVisit(browser, served) {
  const rows = KINDS.map(([kind]) => ({ kind, files: new Set(), requests: 0, raw: 0, sent: 0, once: 0 }));
  for (const { path, bytes, sent } of served) {
    const row = rows[KINDS.findIndex(([, match]) => match(path))];
    if (!row.files.has(path)) {
      row.files.add(path);
      row.raw += bytes;
      row.once += sent;
    }
    row.requests++;
    row.sent += sent;
  }
  const total = { files: 0, requests: 0, raw: 0, sent: 0, once: 0 };
  for (const r of rows) {
    total.files += r.files.size;
    for (const key of ['requests', 'raw', 'sent', 'once']) total[key] += r[key];
  }
  const line = (kind, files, requests, raw, once, sent) =>
    `  ${kind.padEnd(9)} ${String(files).padStart(6)} ${String(requests).padStart(9)} ${String(raw).padStart(11)}` +
    ` ${String(once).padStart(13)} ${String(sent).padStart(14)}`;
  const encodings = [...new Set(served.map((file) => file.encoding).filter(Boolean))].join(' and ');
  console.log(
    `\nWeight of a first visit in ${browser[0].toUpperCase()}${browser.slice(1)}, from nginx with the hosts' configuration` +
      ` (bytes; compressed with ${encodings || 'nothing'})`,
  );
  console.log(line('kind', 'files', 'requests', 'raw', 'sent, once', 'sent, all'));
  for (const r of rows) console.log(line(r.kind, r.files.size, r.requests, r.raw, r.once, r.sent));
  console.log(line('total', total.files, total.requests, total.raw, total.once, total.sent));
  console.log('  (all: every request, the service worker\'s fetches for its cache included)');
}

function printMemory(memory) {
  const mib = (n) => (n / 1048576).toFixed(2);
  const fields = [
    ['JS heap used', 'usedSize'],
    ['JS heap total', 'totalSize'],
    ['WebAssembly memory', 'wasmMemory'],
    ['array buffer backing stores', 'backingStorageSize'],
    ['embedder heap used', 'embedderHeapUsedSize'],
  ];
  console.log('\nMemory of the started page (MiB), after a garbage collection');
  console.log(`  ${''.padEnd(30)} ${'game'.padStart(8)} ${'reference'.padStart(10)}`);
  for (const [name, key] of fields)
    if (memory.game[key] !== undefined)
      console.log(`  ${name.padEnd(30)} ${mib(memory.game[key]).padStart(8)} ${mib(memory.reference[key]).padStart(10)}`);
  console.log(`  ${'DOM nodes'.padEnd(30)} ${String(memory.game.nodes).padStart(8)} ${String(memory.reference.nodes).padStart(10)}`);
}
