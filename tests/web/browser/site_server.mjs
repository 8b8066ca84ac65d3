// A static server for the built site on 127.0.0.1 at a free port, under a sub-path, that can
// answer any one file with a fault instead of its bytes, and can go offline (every connection
// dropped at once) to stand for a lost network.
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { pngBytes } from './png_bytes.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.bmp': 'image/bmp',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/vnd.microsoft.icon',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// What a faulted file is answered with; the names are the ones tests pass to fault().
export const FAULTS = {
  'not found': (res) => plain(res, 404),
  forbidden: (res) => plain(res, 403),
  'server error': (res) => plain(res, 500),
  'no response': (res, req) => req.socket.destroy(),
  'five bytes': async (res, req, file) => send(res, 200, (await fs.readFile(file)).subarray(0, 5), file),
  'a PNG picture': (res, req, file) => send(res, 200, pngBytes(50, 50), file),
  // A host's "not found" page sent with status 200, as some hosts send it for a missing file.
  'a not found page': (res) => {
    const body = Buffer.from('<!DOCTYPE html>\n<title>404 Not Found</title>\n<h1>Not Found</h1>\n');
    res.writeHead(200, { 'Content-Type': 'text/html', 'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    res.end(body);
  },
};

function plain(res, status) {
  // A phrase of the server's own, so that a page taking the reason from the response shows it.
  res.writeHead(status, `Server phrase ${status}`, { 'Content-Type': 'text/plain' });
  res.end(`status ${status}\n`);
}

// The headers of an answer with file's bytes.
const fileHeaders = (file, headers) => ({
  'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
  'Cache-Control': 'no-cache',
  ...headers,
});

function send(res, status, body, file, headers = {}) {
  res.writeHead(status, { ...fileHeaders(file, headers), 'Content-Length': body.length });
  res.end(body);
}

// root: the site's folder; besides: folders whose files are served beside the site's (pages of
// a benchmark's own); base: the sub-path they are served under, and copies: further sub-paths
// that serve them too, as two copies of the game on one origin; maxAge: seconds a browser may
// keep an answer without asking again (a host's Cache-Control: max-age), each answer then with its validator
// (ETag), and asked again with it, answered 304 while unchanged; without it, every answer is to
// be checked again (no-cache); headers: more headers on every file's answer, as a host's own.
// Resolves once listening.
export async function startSiteServer({ root, besides = [], base = '/melorin/', copies = [], maxAge, headers = {} }) {
  const faults = new Map();
  const replaced = new Map(); // path -> the bytes served instead of the file's own
  const held = new Map(); // path -> the gate its answers wait at, see hold()
  const served = [];
  const arrivals = []; // when each answer of served was asked for, as a count of requests
  let requests = 0;
  const sockets = new Set();
  let offline = false;

  const server = http.createServer(async (req, res) => {
    const arrival = requests++;
    const url = new URL(req.url, 'http://127.0.0.1');
    const under = [base, ...copies].find((b) => url.pathname.startsWith(b));
    if (!under) return plain(res, 404);
    let rel;
    try {
      rel = decodeURIComponent(url.pathname.slice(under.length)) || 'index.html';
    } catch {
      return plain(res, 400);
    }
    const files = [root, ...besides].map((folder) => path.resolve(folder, rel));
    if (files.some((file, i) => !file.startsWith(path.resolve([root, ...besides][i]) + path.sep)))
      return plain(res, 403);
    const fault = faults.get(rel);
    if (fault) return FAULTS[fault](res, req, files[0]);
    const gate = held.get(rel);
    if (gate && gate.before === undefined) {
      gate.ask();
      await gate.opened;
    }
    let file = files[0];
    let body = replaced.get(rel);
    if (!body)
      for (file of files) {
        body = await fs.readFile(file).catch(() => null);
        if (body) break;
      }
    if (!body) return plain(res, 404);
    const record = { path: rel, bytes: body.length, sent: body.length };
    // In the order the requests came, which the reads of their files need not keep.
    let at = served.length;
    while (at > 0 && arrivals[at - 1] > arrival) at--;
    served.splice(at, 0, record);
    arrivals.splice(at, 0, arrival);
    let caching = headers;
    if (maxAge !== undefined) {
      const tag = `"${crypto.createHash('sha256').update(body).digest('base64url').slice(0, 16)}"`;
      caching = { ...headers, 'Cache-Control': `max-age=${maxAge}`, ETag: tag };
      if (req.headers['if-none-match'] === tag) {
        record.sent = 0;
        res.writeHead(304, caching);
        return res.end();
      }
    }
    if (gate?.before !== undefined) {
      const cut = body.indexOf(gate.before);
      if (cut < 0) throw new Error(`${rel} holds no ${gate.before}`);
      res.writeHead(200, fileHeaders(file, caching));
      res.write(body.subarray(0, cut));
      gate.ask();
      await gate.opened;
      return res.end(body.subarray(cut));
    }
    send(res, 200, body, file, caching);
  });
  server.on('connection', (socket) => {
    if (offline) return socket.destroy();
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;

  return {
    origin,
    page: `${origin}${base}`,
    fileUrl: (rel) => `${origin}${base}${rel}`,
    served,
    clearServed: () => {
      served.length = 0;
      arrivals.length = 0;
    },
    fault(rel, kind) {
      if (!FAULTS[kind]) throw new Error(`no fault named ${kind}`);
      faults.set(rel, kind);
    },
    clearFaults: () => faults.clear(),
    // Keeps the answers for a file back until release(), as a slow network would, however long
    // the page takes to show what it shows meanwhile; asked resolves once the page has asked.
    // With before (a text in the file), each answer is sent at once up to that text, and the
    // rest at release: a page the browser has begun to read, and not yet the files it names
    // further on.
    hold(rel, before) {
      let ask, open;
      const asked = new Promise((resolve) => (ask = resolve));
      held.set(rel, { ask, before, opened: new Promise((resolve) => (open = resolve)) });
      return {
        asked,
        release() {
          held.delete(rel);
          open();
        },
      };
    },
    // A new version of a file, as a new build would bring it.
    replace(rel, bytes) {
      replaced.set(rel, Buffer.from(bytes));
    },
    clearReplaced: () => replaced.clear(),
    setOffline(on) {
      offline = on;
      if (on) for (const socket of sockets) socket.destroy();
    },
    close() {
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
