// The test site server (tests/web/browser/site_server.mjs) on a thread of its own, so that its answers
// never wait behind the harness's own work with the browser: a page's requests are served as a
// static server would serve them, whatever the driver is doing meanwhile.
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { startSiteServer } from '../../tests/web/browser/site_server.mjs';

// Resolves to { origin, page, fileUrl(rel), close() } once the server listens.
export async function startSiteServerThread(options) {
  const worker = new Worker(new URL(import.meta.url), { workerData: options });
  const { origin, page } = await new Promise((resolve, reject) => {
    worker.once('message', resolve);
    worker.once('error', reject);
  });
  return { origin, page, fileUrl: (rel) => `${page}${rel}`, close: () => worker.terminate() };
}

if (!isMainThread) {
  const server = await startSiteServer(workerData);
  parentPort.postMessage({ origin: server.origin, page: server.page });
}
