// The site the web build makes, which the tests, the screenshot and the benchmark serve;
// MELORIN_WEB_SITE names another.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

export const SITE = path.resolve(process.env.MELORIN_WEB_SITE ?? path.join(REPO, 'build', 'web', 'site'));
