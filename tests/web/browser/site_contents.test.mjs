// The site folder is what a host publishes whole: it holds the files the game loads, which its
// service worker keeps for offline play, the worker itself and the copies of the script and the
// module that a host may send compressed, and nothing of the build's.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { it } from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { SITE } from './site_folder.mjs';

function filesUnder(folder) {
  return fs.readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => !entry.isDirectory())
    .map((entry) => path.relative(folder, path.join(entry.parentPath, entry.name)).split(path.sep).join('/'));
}

function workerFiles(name) {
  const worker = fs.readFileSync(path.join(SITE, 'service-worker.js'), 'utf8');
  const list = worker.match(new RegExp(`^const ${name} = \\[(.*?)\\]`, 'm'));
  assert.ok(list, `service-worker.js has no list ${name}`);
  return [...list[1].matchAll(/'([^']*)'/g)].map((m) => m[1]).filter((file) => file !== './');
}

// The build's copies compressed for a host to send in place of their files (FILE.br).
const isCompressedCopy = (file) => file.endsWith('.br');

it('holds exactly the files the service worker keeps, and the worker', () => {
  const kept = [...workerFiles('FILES'), ...workerFiles('INSTALL_FILES'), 'service-worker.js'];
  assert.deepEqual(filesUnder(SITE).filter((file) => !isCompressedCopy(file)).sort(), kept.sort());
});

it("holds compressed copies of the script and the module alone, each of its own file's bytes", () => {
  const copies = filesUnder(SITE).filter(isCompressedCopy);
  assert.deepEqual(copies.sort(), ['melorin.js.br', 'melorin.wasm.br']);
  for (const copy of copies)
    assert.deepEqual(
      zlib.brotliDecompressSync(fs.readFileSync(path.join(SITE, copy))),
      fs.readFileSync(path.join(SITE, copy.slice(0, -'.br'.length))),
      `${copy} is not its file compressed`,
    );
});

// Whether text names folder: as a path or file: URL that starts with it, not as the tail of
// another path (emscripten's own ".../libcxxabi/src/fallback_malloc.cpp" does not name /src) nor
// the start of a longer name.
function namesFolder(text, folder) {
  const escaped = folder.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`(?:^|[^\\w.~+/-]|file://)${escaped}(?![\\w.~+-])`).test(text);
}

it('tells a folder named from its name inside another path', () => {
  const CASES = [
    ['/src', '"/src/frontend/web/main.cpp"', true],
    ['/src', '/src', true],
    ['/src', 'file:///src/ravu/1.bmp', true],
    ['/src/build/web', 'at /src/build/web/site/melorin.js:1', true],
    ['/src', '/usr/share/emscripten/system/lib/libcxxabi/src/fallback_malloc.cpp', false],
    ['/src', '/home/me/src/game', false],
    ['/src', '/srcs/game', false],
    ['/src', '/src.old/game', false],
  ];
  for (const [folder, text, named] of CASES)
    assert.equal(namesFolder(text, folder), named, `${JSON.stringify(text)} names ${folder}`);
});

it('names no folder of the machine that built it', () => {
  const build = path.dirname(SITE);
  const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
  for (const file of filesUnder(SITE)) {
    const text = fs.readFileSync(path.join(SITE, file)).toString('latin1');
    for (const folder of [build, source])
      assert.ok(!namesFolder(text, folder), `${file} names ${folder}`);
  }
});

it('gives every file rw-r--r-- and every folder rwxr-xr-x, whatever the umask of its build', () => {
  for (const name of ['.', ...fs.readdirSync(SITE, { recursive: true })]) {
    const stat = fs.statSync(path.join(SITE, name));
    assert.equal((stat.mode & 0o7777).toString(8), stat.isDirectory() ? '755' : '644', `${name}'s mode`);
  }
});
