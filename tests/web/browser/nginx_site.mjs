// The built site served by Debian's nginx from the project's own configuration for hosts
// (packaging/web/nginx.conf), on 127.0.0.1 at a free port, under a sub-path: the same interface
// as site_server.mjs's server, so that the same tests run against what a host runs. nginx runs
// as one process in the foreground, with its configuration, logs, pid and temporary files in a
// folder of its own, and is ended by its pid. It serves a copy of the site, so that a file can be
// replaced (as a new build brings it), taken away (the fault 'not found') or broken as a host may
// break it (the faults of site_server.mjs that answer 200), and it goes offline by stopping,
// which drops every connection and refuses new ones.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { freePort } from './free_port.mjs';

const HOST_CONFIG = fileURLToPath(new URL('../../../packaging/web/nginx.conf', import.meta.url));
const NGINX = process.env.MELORIN_NGINX ?? '/usr/sbin/nginx';
const NGINX_MODULES = '/usr/share/nginx/modules';

// The host's file with its listening address and its site folder made the test's, and with
// maxAge, its answers kept that many seconds by a browser before it asks again: each line to
// change must be there exactly once, so that a changed file fails here rather than serves amiss.
function testServerBlock(port, www, maxAge) {
  let config = fs.readFileSync(HOST_CONFIG, 'utf8');
  const changes = [
    [/^\s*listen 80;\n/m, `    listen 127.0.0.1:${port};\n`],
    [/^\s*listen \[::\]:80;\n/m, ''],
    [/^\s*root \/var\/www\/melorin;\n/m, `    root "${www}";\n`],
  ];
  if (maxAge !== undefined)
    changes.push([/^\s*add_header Cache-Control no-cache always;\n/m, `    add_header Cache-Control "max-age=${maxAge}" always;\n`]);
  for (const [line, replacement] of changes) {
    const found = config.match(new RegExp(line.source, 'gm'))?.length ?? 0;
    if (found !== 1) throw new Error(`${HOST_CONFIG} has ${found} lines ${line}, not one`);
    config = config.replace(line, replacement);
  }
  return config;
}

// What Debian's /etc/nginx/nginx.conf gives the sites it includes, with every path the test's:
// the modules installed (each loaded by a path under nginx's prefix, which the test's folder
// links to Debian's).
function mainConfig(dir, serverBlock) {
  const temp = (name) => `"${path.join(dir, 'temp', name)}"`;
  return `include /etc/nginx/modules-enabled/*.conf;
daemon off;
master_process off;
pid "${path.join(dir, 'nginx.pid')}";
error_log "${path.join(dir, 'error.log')}" warn;
events { worker_connections 256; }
http {
    sendfile on;
    tcp_nopush on;
    types_hash_max_size 2048;
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    gzip on;
    log_format files '$uri\\t$status\\t$body_bytes_sent\\t$sent_http_content_encoding';
    access_log "${path.join(dir, 'access.log')}" files;
    client_body_temp_path ${temp('body')};
    proxy_temp_path ${temp('proxy')};
    fastcgi_temp_path ${temp('fastcgi')};
    uwsgi_temp_path ${temp('uwsgi')};
    scgi_temp_path ${temp('scgi')};
${serverBlock}
}
`;
}

function answers(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.on('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.on('error', () => resolve(false));
  });
}

// Starts nginx and resolves with its process once it takes connections. It is told to end when
// the process that started it does (setpriv's parent-death signal), so that a test killed at its
// time limit leaves no server behind.
async function startNginx(dir, port) {
  const configFile = path.join(dir, 'nginx.conf');
  const args = ['--pdeathsig', 'TERM', NGINX, '-p', dir, '-c', configFile, '-e', path.join(dir, 'error.log')];
  const child = spawn('setpriv', args, { stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => (stderr += d));
  const exited = new Promise((resolve) => child.on('exit', resolve));
  const end = Date.now() + 10000;
  for (;;) {
    if (child.exitCode !== null || child.signalCode !== null) {
      const log = fs.readFileSync(path.join(dir, 'error.log'), 'utf8');
      throw new Error(`nginx ended at its start (${child.exitCode ?? child.signalCode}):\n${stderr}${log}`);
    }
    if (await answers(port)) return { child, exited };
    if (Date.now() > end) {
      child.kill('SIGKILL');
      throw new Error(`nginx took no connection on port ${port} within 10 s:\n${stderr}`);
    }
    await new Promise((r) => setTimeout(r, 20));
  }
}

// Ends it by its pid: SIGTERM is nginx's fast shutdown, which closes every connection at once.
async function stopNginx(running) {
  if (running.child.exitCode === null && running.child.signalCode === null) running.child.kill('SIGTERM');
  await running.exited;
}

// The faults of site_server.mjs that nginx serves as it would a host's broken file: each the
// bytes put in place of the file's own.
const BROKEN_FILES = {
  'five bytes': (bytes) => bytes.subarray(0, 5),
  'a not found page': () => Buffer.from('<!DOCTYPE html>\n<title>404 Not Found</title>\n<h1>Not Found</h1>\n'),
};

// Sets a file's time apart from every time it had: nginx's validators are its size and its time
// in whole seconds, which a file replaced within a second by one of the same size would keep.
let timeStep = 0;
function setNewTime(file) {
  const when = Date.now() / 1000 + 10 * ++timeStep;
  fs.utimesSync(file, when, when);
}

// root: the site's folder; besides: folders whose files are served beside the site's (pages of a
// benchmark's own); base: the sub-path they are served under; copies: further sub-paths that
// serve them too; maxAge: seconds a browser may keep an answer without asking again (a host's
// Cache-Control: max-age, as site_server.mjs's), else every answer is to be checked again.
export async function startNginxSite({ root, besides = [], base = '/melorin/', copies = [], maxAge }) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'melorin-nginx-'));
  const www = path.join(dir, 'www');
  const bases = [base, ...copies];
  for (const b of bases)
    for (const folder of [...besides, root]) fs.cpSync(folder, path.join(www, b), { recursive: true });
  fs.mkdirSync(path.join(dir, 'temp'));
  fs.symlinkSync(NGINX_MODULES, path.join(dir, 'modules'));
  const port = await freePort();
  fs.writeFileSync(path.join(dir, 'nginx.conf'), mainConfig(dir, testServerBlock(port, www, maxAge)));
  let running;
  try {
    running = await startNginx(dir, port);
  } catch (error) {
    fs.rmSync(dir, { recursive: true, force: true });
    throw error;
  }
  const logFile = path.join(dir, 'access.log');
  let skipped = 0; // lines of the log that served no longer counts
  const faulted = new Set();
  const replaced = new Set();
  const origin = `http://127.0.0.1:${port}`;
  const inEachCopy = (rel) => bases.map((b) => path.join(www, b, rel));
  // A file changed, taken away or broken loses the build's compressed copy of it (FILE.br, which
  // nginx would send in its place), as a host's copy of another build comes without the old one.
  const dropCompressed = (file) => fs.rmSync(`${file}.br`, { force: true });
  // A file the site lacks, one the test put beside it, is taken away again; a file the site has
  // comes back with its compressed copy, if the site has one.
  const restore = (rel) =>
    inEachCopy(rel).forEach((file) => {
      dropCompressed(file);
      if (!fs.existsSync(path.join(root, rel))) return fs.rmSync(file, { force: true });
      for (const [from, to] of [[rel, file], [`${rel}.br`, `${file}.br`]]) {
        if (!fs.existsSync(path.join(root, from))) continue;
        fs.copyFileSync(path.join(root, from), to);
        setNewTime(to);
      }
    });

  return {
    origin,
    page: `${origin}${base}`,
    fileUrl: (rel) => `${origin}${base}${rel}`,
    // Each file answered (200, or 304 with no body), as site_server.mjs records them: its path
    // under its copy, its size and the bytes of its body as sent; and how it was compressed
    // ('br', 'gzip', or '' for not at all).
    get served() {
      const lines = fs.readFileSync(logFile, 'utf8').split('\n').filter(Boolean).slice(skipped);
      return lines
        .map((line) => line.split('\t'))
        .filter(([, status]) => status === '200' || status === '304')
        .map(([uri, , sent, encoding]) => {
          const under = bases.find((b) => uri.startsWith(b));
          const rel = under ? uri.slice(under.length) : uri;
          const bytes = fs.statSync(path.join(www, uri), { throwIfNoEntry: false })?.size ?? 0;
          return { path: rel, bytes, sent: Number(sent), encoding: encoding === '-' ? '' : encoding };
        });
    },
    clearServed() {
      skipped = fs.readFileSync(logFile, 'utf8').split('\n').filter(Boolean).length;
    },
    fault(rel, kind) {
      if (kind !== 'not found' && !BROKEN_FILES[kind]) throw new Error(`nginx serves no fault named ${kind}`);
      for (const file of inEachCopy(rel)) {
        dropCompressed(file);
        if (kind === 'not found') fs.rmSync(file);
        else {
          fs.writeFileSync(file, BROKEN_FILES[kind](fs.readFileSync(path.join(root, rel))));
          setNewTime(file);
        }
      }
      faulted.add(rel);
    },
    clearFaults() {
      for (const rel of faulted) restore(rel);
      faulted.clear();
    },
    replace(rel, bytes) {
      for (const file of inEachCopy(rel)) {
        dropCompressed(file);
        fs.writeFileSync(file, bytes);
        setNewTime(file);
      }
      replaced.add(rel);
    },
    clearReplaced() {
      for (const rel of replaced) restore(rel);
      replaced.clear();
    },
    async setOffline(on) {
      const up = running.child.exitCode === null && running.child.signalCode === null;
      if (on && up) await stopNginx(running);
      if (!on && !up) running = await startNginx(dir, port);
    },
    async close() {
      await stopNginx(running);
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}
