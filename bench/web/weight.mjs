// The weight of a first visit: every file the page and its service worker fetch, as a server
// that gzips its answers sends them, by kind; and the page's memory once started, beside the
// memory of the start reference page.
import { startSiteServer } from '../../tests/web/browser/site_server.mjs';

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

async function visit(browser, server, pagePath) {
  const page = await browser.newPage(server.origin);
  await page.context.addInitScript(MEMORY_WATCH);
  await page.goto(server.fileUrl(pagePath));
  await page.waitFor(() => document.body?.dataset.started === 'true', null, `${pagePath} to start`);
  await page.evaluate(() =>
    Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(r, 3000))]),
  );
  await new Promise((r) => setTimeout(r, 500));
  const memory = await pageMemory(page);
  await page.close();
  return memory;
}

export async function weighFirstVisit(browser, site, referenceDir) {
  // As a host serves it: gzip, and validators with which a second request costs a 304.
  const server = await startSiteServer({ root: site, besides: [referenceDir], compress: true, maxAge: 3600 });
  try {
    const game = await visit(browser, server, '');
    const served = [...server.served];
    const reference = await visit(browser, server, 'reference.html?start');
    return { served, memory: { game, reference } };
  } finally {
    await server.close();
  }
}

export function printWeight({ served, memory }) {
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
  console.log('\nWeight of a first visit, served with gzip and validators (bytes)');
  console.log(line('kind', 'files', 'requests', 'raw', 'gzip, once', 'gzip, all'));
  for (const r of rows) console.log(line(r.kind, r.files.size, r.requests, r.raw, r.once, r.sent));
  console.log(line('total', total.files, total.requests, total.raw, total.once, total.sent));
  console.log('  (all: every request, the service worker\'s fetches for its cache included)');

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
