// The hosts' nginx configuration (packaging/web/nginx.conf), served by Debian's nginx with no
// browser: each kind of file with its type, compressed where that pays (brotli for a client
// that takes it, gzip for one that takes only gzip), with the page's policy
// and the other headers, to be checked again each time and answered 304 while unchanged; and the
// README shows the file as it is.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startNginxSite } from './nginx_site.mjs';
import { SITE } from './site_folder.mjs';

const SOURCE = fileURLToPath(new URL('../../..', import.meta.url));
const README = fs.readFileSync(path.join(SOURCE, 'README.md'), 'utf8');

// Each kind of file the site holds: its type, and whether compression is to shrink it.
const FILES = [
  ['', 'text/html; charset=utf-8', true],
  ['index.html', 'text/html; charset=utf-8', true],
  ['melorin.js', 'application/javascript; charset=utf-8', true],
  ['service-worker.js', 'application/javascript; charset=utf-8', true],
  ['melorin.wasm', 'application/wasm', true],
  ['melorin.css', 'text/css; charset=utf-8', true],
  ['manifest.webmanifest', 'application/manifest+json; charset=utf-8', true],
  ['icons/error.svg', 'image/svg+xml; charset=utf-8', true],
  ['ravu/def.bmp', 'image/x-ms-bmp', true],
  ['icons/melorin-32.png', 'image/png', false],
];

// The policy the README gives a host for its header.
const readmePolicy = () => README.match(/^Content-Security-Policy: (.*)$/m)?.[1];

describe('the hosts\' nginx configuration', () => {
  let server;
  before(async () => {
    server = await startNginxSite({ root: SITE });
  });
  after(() => server?.close());

  for (const [file, type, compressed] of FILES)
    it(`serves ${file || 'the page\'s folder'} as ${type}${compressed ? ', brotli or gzip' : ''}, with the host's headers`, async () => {
      const url = server.fileUrl(file);
      for (const [accepted, encoding] of [
        ['br, gzip', 'br'],
        ['gzip', 'gzip'],
        ['identity', null],
      ]) {
        const sent = await fetch(url, { headers: { 'Accept-Encoding': accepted } });
        assert.equal(sent.headers.get('content-encoding'), compressed ? encoding : null, `asked with ${accepted}`);
        if (compressed) assert.equal(sent.headers.get('vary'), 'Accept-Encoding', `asked with ${accepted}`);
        // The build's own compressed copy where it made one, as it is.
        const copy = path.join(SITE, `${file}.br`);
        if (encoding === 'br' && fs.existsSync(copy))
          assert.equal(Number(sent.headers.get('content-length')), fs.statSync(copy).size, `${file}.br is not what was sent`);
        const body = Buffer.from(await sent.arrayBuffer());
        assert.deepEqual(body, fs.readFileSync(path.join(SITE, file || 'index.html')), `the body asked with ${accepted} is not the file`);
      }
      const answer = await fetch(url, { headers: { 'Accept-Encoding': 'gzip' } });
      assert.equal(answer.status, 200);
      assert.equal(answer.headers.get('content-type'), type);
      assert.equal(answer.headers.get('content-security-policy'), readmePolicy(), "the policy is not the README's");
      assert.equal(answer.headers.get('x-content-type-options'), 'nosniff');
      assert.equal(answer.headers.get('referrer-policy'), 'no-referrer');
      assert.equal(answer.headers.get('cache-control'), 'no-cache');
      const tag = answer.headers.get('etag');
      assert.ok(tag, 'no validator');
      const again = await fetch(url, { headers: { 'Accept-Encoding': 'gzip', 'If-None-Match': tag } });
      assert.equal(again.status, 304, 'an unchanged file asked again is sent again');
    });

  it("sends the page's own policy, which also refuses framing by another site", () => {
    const page = fs.readFileSync(path.join(SITE, 'index.html'), 'utf8');
    const meta = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
    assert.equal(readmePolicy(), `${meta}; frame-ancestors 'none'`);
  });

  it('answers a file the site lacks with 404, its headers still sent', async () => {
    const answer = await fetch(server.fileUrl('ravu/19.bmp'));
    assert.equal(answer.status, 404);
    assert.equal(answer.headers.get('content-security-policy'), readmePolicy());
  });
});

it('the README shows the configuration as it is', () => {
  const config = fs.readFileSync(path.join(SOURCE, 'packaging', 'web', 'nginx.conf'), 'utf8');
  assert.ok(README.includes('```nginx\n' + config + '```\n'), 'the README does not show packaging/web/nginx.conf whole');
});
