// Writes FILE.br beside each FILE named: its bytes compressed once with brotli at its best, which
// a host sends in place of compressing the file on every request at a lesser level (nginx's
// brotli_static, packaging/web/nginx.conf). The build writes them beside its own script and module
// only, so that each copy comes from the build of its file; the pictures, which a host may replace,
// are compressed as they are sent.
//   node precompress.mjs FILE...
import fs from 'node:fs';
import zlib from 'node:zlib';

for (const file of process.argv.slice(2)) {
  const bytes = fs.readFileSync(file);
  const params = {
    [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
  };
  fs.writeFileSync(`${file}.br`, zlib.brotliCompressSync(bytes, { params }));
}
