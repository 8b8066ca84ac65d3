// Run before a page's own scripts, in the game's page and in the reference pages alike: notes
// the frames in which the board changed, and for each press the time from the pointer event to
// the frame that shows its paint. Times are performance.now(), from the navigation's start.
(() => {
  const probe = { boardFrames: [], pressTimes: [] };
  window.melorinProbe = probe;
  let frameAsked = false;
  let pressAt = null;

  // The first animation frame after a change of the board is the one that shows it.
  function boardChanged() {
    const press = pressAt;
    pressAt = null;
    if (frameAsked && press === null) return;
    frameAsked = true;
    requestAnimationFrame(() => {
      frameAsked = false;
      const now = performance.now();
      probe.boardFrames.push(now);
      if (press !== null) probe.pressTimes.push(now - press);
    });
  }

  addEventListener('pointerdown', (event) => (pressAt = event.timeStamp), true);
  const context = CanvasRenderingContext2D.prototype;
  for (const name of ['putImageData', 'drawImage']) {
    const paint = context[name];
    context[name] = function (...args) {
      const result = paint.apply(this, args);
      if (this.canvas.id === 'board') boardChanged();
      return result;
    };
  }
  // A board painted while hidden shows once it is unhidden.
  new MutationObserver(boardChanged).observe(document, {
    subtree: true,
    attributes: true,
    attributeFilter: ['hidden'],
  });
})();
