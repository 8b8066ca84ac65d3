// The least a page can do for what the benchmark times, under the game's own policy:
//   reference.html?start  fetch the card back, let the browser decode it, draw it on the 36 cells;
//   files.html?files      fetch every file the page preloads (the benchmark gives it the game's
//                         page's own preload links), then draw the back as ?start does;
//   reference.html?press  on each press, repaint the cells the benchmark names for that press
//                         (those the game repainted for the same press) from pixels decoded
//                         beforehand;
//   plain.html?plain      the game's job as a web developer would write it in plain JavaScript:
//                         fetch the nineteen pictures (the benchmark gives it the game's page's
//                         preload links for them), decode each with createImageBitmap, draw the
//                         back on the 36 cells, and on each press draw the cells the benchmark
//                         names, a face for an open card, the back for a closed one.
const canvas = document.getElementById('board');
const board = canvas.getContext('2d');
const cellX = (cell) => (cell % 6) * 50;
const cellY = (cell) => Math.floor(cell / 6) * 50;

// A file's body as a Blob, read whole first: Chromium's blob() on an answer still arriving under
// a preload link fails now and then, where arrayBuffer() does not. Fetched as the game fetches
// what it preloads (fetch_module.js), so that the preload's answer serves it.
const body = async (url) =>
  new Blob([await (await fetch(url, { mode: 'no-cors', credentials: 'include' })).arrayBuffer()]);
const bitmap = async (name) => createImageBitmap(await body(`ravu/${name}`));

async function startPage() {
  drawBacks(await bitmap('def.bmp'));
}

async function filesPage() {
  const preloads = [...document.querySelectorAll('link[rel=preload]')].map((link) => link.href);
  const bodies = await Promise.all(preloads.map(body));
  drawBacks(await createImageBitmap(bodies[preloads.findIndex((url) => url.endsWith('/ravu/def.bmp'))]));
}

function drawBacks(back) {
  for (let cell = 0; cell < 36; cell++) board.drawImage(back, cellX(cell), cellY(cell));
  document.body.dataset.started = 'true';
}

async function plainPage() {
  const urls = [...document.querySelectorAll('link[rel=preload]')].map((link) => link.href);
  const pictures = await Promise.all(urls.map(async (url) => createImageBitmap(await body(url))));
  const back = pictures[urls.findIndex((url) => url.endsWith('/ravu/def.bmp'))];
  const faces = pictures.filter((picture) => picture !== back);
  window.nextRepaint = [];
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    for (const { cell, open } of window.nextRepaint)
      board.drawImage(open ? faces[cell % faces.length] : back, cellX(cell), cellY(cell));
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  drawBacks(back);
}

async function pixels(name) {
  const scratch = new OffscreenCanvas(50, 50).getContext('2d');
  scratch.drawImage(await bitmap(name), 0, 0);
  return scratch.getImageData(0, 0, 50, 50);
}

async function pressPage() {
  const [back, face] = await Promise.all([pixels('def.bmp'), pixels('1.bmp')]);
  for (let cell = 0; cell < 36; cell++) board.putImageData(back, cellX(cell), cellY(cell));
  // Set by the benchmark before each press: [{ cell, open }].
  window.nextRepaint = [];
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    for (const { cell, open } of window.nextRepaint) board.putImageData(open ? face : back, cellX(cell), cellY(cell));
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  document.body.dataset.started = 'true';
}

if (location.search === '?press') pressPage();
else if (location.search === '?files') filesPage();
else if (location.search === '?plain') plainPage();
else startPage();
