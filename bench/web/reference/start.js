// The least a page can do to show the board face down: fetch the card back, let the browser
// decode it, draw it on the 36 cells.
fetch('ravu/def.bmp')
  .then((response) => response.blob())
  .then((blob) => createImageBitmap(blob))
  .then((back) => {
    const board = document.getElementById('board').getContext('2d');
    for (let cell = 0; cell < 36; cell++) board.drawImage(back, (cell % 6) * 50, Math.floor(cell / 6) * 50);
    document.body.dataset.started = 'true';
  });
