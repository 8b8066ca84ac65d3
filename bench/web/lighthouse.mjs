// Lighthouse's scores for the page served by nginx from the hosts' configuration, as it rates a
// phone (its default: a mid-range phone on a slow 4G network, simulated) and a desktop, in
// Debian's chromium. Each run starts from an empty profile, so it rates a first visit.
// Lighthouse is pinned at 12.2.3: 13 needs node 22, and every 12 after 12.2 depends on packages
// named by the tag "latest", which Debian 12's npm 9 cannot install from a lock file.
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import puppeteer from 'puppeteer-core';
import { startNginxSite } from '../../tests/web/browser/nginx_site.mjs';

const FORMS = [
  ['mobile', undefined],
  ['desktop', desktopConfig],
];

// The audits that cost a category points, with what Lighthouse says of each.
function shortfalls(lhr, category) {
  return lhr.categories[category].auditRefs
    .filter((ref) => ref.weight > 0)
    .map((ref) => lhr.audits[ref.id])
    .filter((audit) => audit.score !== null && audit.score < 1)
    .map((audit) => `${audit.id} ${Math.round(audit.score * 100)}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
}

export async function printLighthouse(site) {
  const server = await startNginxSite({ root: site });
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless: true,
      // As the tests' Chromium runs (playwright's default): without its sandbox, which a root user lacks.
      args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
    const port = Number(new URL(browser.wsEndpoint()).port);
    const results = [];
    for (const [form, config] of FORMS) {
      const { lhr } = await lighthouse(server.page, { port, output: 'json', logLevel: 'error' }, config);
      results.push([form, lhr]);
    }
    const categories = Object.keys(results[0][1].categories);
    console.log(`\nLighthouse ${results[0][1].lighthouseVersion}: the page from nginx, a first visit (scores of 100)`);
    console.log(`  ${''.padEnd(16)}${categories.map((c) => c.padStart(16)).join('')}`);
    for (const [form, lhr] of results)
      console.log(`  ${form.padEnd(16)}${categories.map((c) => String(Math.round(lhr.categories[c].score * 100)).padStart(16)).join('')}`);
    for (const [form, lhr] of results)
      for (const category of categories) {
        const lost = shortfalls(lhr, category);
        if (lost.length) console.log(`  ${form}, ${category}: ${lost.join('; ')}`);
      }
    const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift', 'speed-index'];
    for (const [form, lhr] of results)
      console.log(`  ${form} metrics: ${metrics.map((m) => `${m} ${lhr.audits[m].displayValue}`).join(', ')}`);
  } finally {
    await browser?.close();
    await server.close();
  }
}
