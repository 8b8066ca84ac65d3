// The pixels of a screenshot (PNG bytes), decoded by ImageMagick into RGBA rows.
import { execFileSync } from 'node:child_process';

export function pngPixels(png) {
  const size = execFileSync('identify', ['-format', '%w %h', 'png:-'], { input: png }).toString();
  const [width, height] = size.split(' ').map(Number);
  const rgba = execFileSync('convert', ['png:-', '-depth', '8', 'rgba:-'], {
    input: png,
    maxBuffer: width * height * 4 + 1024,
  });
  return { width, height, rgba: new Uint8Array(rgba) };
}
