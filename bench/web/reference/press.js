// The least a page can do on a press: repaint the cells the benchmark names for that press
// (those the game repainted for the same press) from pixels decoded beforehand.
async function picture(name) {
  const bitmap = await createImageBitmap(await (await fetch(`ravu/${name}`)).blob());
  const scratch = new OffscreenCanvas(50, 50).getContext('2d');
  scratch.drawImage(bitmap, 0, 0);
  return scratch.getImageData(0, 0, 50, 50);
}

Promise.all([picture('def.bmp'), picture('1.bmp')]).then(([back, face]) => {
  const canvas = document.getElementById('board');
  const board = canvas.getContext('2d');
  for (let cell = 0; cell < 36; cell++) board.putImageData(back, (cell % 6) * 50, Math.floor(cell / 6) * 50);
  // Set by the benchmark before each press: [{ cell, open }].
  window.nextRepaint = [];
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    for (const { cell, open } of window.nextRepaint)
      board.putImageData(open ? face : back, (cell % 6) * 50, Math.floor(cell / 6) * 50);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  document.body.dataset.started = 'true';
});
