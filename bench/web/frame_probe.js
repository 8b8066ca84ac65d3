// Run before a page's own scripts, in the game's page and in the reference pages alike: notes
// the frames in which the board changed, and for each press the time from the pointer event to
// the frame that shows its paint, split into the wait for the event to be handed to the page,
// the page's handling until its paint, and the wait for the frame. Times are performance.now(),
// from the navigation's start.
(() => {
  const probe = { boardFrames: [], pressTimes: [], pressSteps: [] };
  window.melorinProbe = probe;
  let frameAsked = false;
  let press = null;

  // The first animation frame after a change of the board is the one that shows it.
  function boardChanged() {
    const pressed = press;
    press = null;
    if (frameAsked && pressed === null) return;
    frameAsked = true;
    const paintedAt = performance.now();
    requestAnimationFrame(() => {
      frameAsked = false;
      const now = performance.now();
      probe.boardFrames.push(now);
      if (pressed === null) return;
      probe.pressTimes.push(now - pressed.at);
      probe.pressSteps.push({
        delivered: pressed.handedAt - pressed.at,
        handled: paintedAt - pressed.handedAt,
        shown: now - paintedAt,
      });
    });
  }

  addEventListener('pointerdown', (event) => (press = { at: event.timeStamp, handedAt: performance.now() }), true);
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
