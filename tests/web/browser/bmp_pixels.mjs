// Reads the game's own pictures (uncompressed 24-bit BMP files) into top-down RGBA rows, the
// layout a canvas gives back, so that tests can compare board cells with what each file holds.
import fs from 'node:fs';

export function readBmp24(file) {
  const bytes = fs.readFileSync(file);
  if (bytes.toString('latin1', 0, 2) !== 'BM') throw new Error(`${file}: not a BMP file`);
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const height = bytes.readInt32LE(22);
  const bits = bytes.readUInt16LE(28);
  const compression = bytes.readUInt32LE(30);
  if (bits !== 24 || compression !== 0 || width <= 0 || height === 0)
    throw new Error(`${file}: ${bits} bits a pixel, compression ${compression}; only plain 24 bits are read`);
  const rows = Math.abs(height);
  const stride = (width * 3 + 3) & ~3;
  if (offset + stride * rows > bytes.length) throw new Error(`${file}: ends inside its pixels`);
  const rgba = new Uint8Array(width * rows * 4);
  for (let y = 0; y < rows; y++) {
    const from = offset + (height > 0 ? rows - 1 - y : y) * stride;
    for (let x = 0; x < width; x++) {
      const s = from + x * 3;
      const d = (y * width + x) * 4;
      rgba[d] = bytes[s + 2];
      rgba[d + 1] = bytes[s + 1];
      rgba[d + 2] = bytes[s];
      rgba[d + 3] = 255;
    }
  }
  return { width, height: rows, rgba };
}
