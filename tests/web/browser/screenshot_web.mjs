// Takes the picture of a game under way in Chromium for the README: several pairs found and a
// non-matching pair lying open.
//   node tests/web/browser/screenshot_web.mjs OUT.png   (MELORIN_WEB_SITE: the site, build/web/site if unset)
import { launch } from './browsers.mjs';
import { play } from './player.mjs';
import { PRESSES } from './presses.mjs';
import { assertNoProblems, waitForStart } from './session.mjs';
import { SITE } from './site_folder.mjs';
import { startSiteServer } from './site_server.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node tests/web/browser/screenshot_web.mjs OUT.png');
  process.exit(2);
}
const server = await startSiteServer({ root: SITE });
const browser = await launch('chromium');
try {
  const page = await browser.newPage(server.origin);
  await page.page.setViewportSize({ width: 420, height: 380 });
  await page.goto(server.page);
  await waitForStart(page);
  await play(page, PRESSES[0], ({ pairs, open }) => pairs >= 5 && open === 2);
  await page.frame();
  await page.screenshot(out);
  assertNoProblems(page);
  console.log(`wrote ${out}`);
} finally {
  await browser.close();
  await server.close();
}
