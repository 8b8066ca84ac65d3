// The board's pointer: every press and release of a mouse button, a pen or a finger on the canvas
// goes to the game's window (form.cpp), which tells the cards' buttons apart and finds double
// clicks. Nothing reaches it before the game has started nor while a box is open.
Module['melorinPointer'] = (function () {
  var board = document.getElementById('board');
  var started = false;

  function ready() {
    return started && !Module['melorinBox'].isOpen();
  }
  function modifiers(event) {
    return (event.shiftKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.ctrlKey ? 4 : 0);
  }
  // A press or a release of event.button: pointerdown and pointerup carry the first press and
  // the last release, pointermove the buttons pressed or released while another is held.
  function change(event) {
    if (event.button < 0) return;
    event.preventDefault();
    if (!ready()) return;
    // Button numbers against the bits of event.buttons; past the pen eraser, none.
    var bit = [1, 4, 2, 8, 16, 32][event.button] || 0;
    var pressed = (event.buttons & bit) !== 0;
    if (pressed) {
      if (event.button === 0) board.setPointerCapture(event.pointerId);
      var rect = board.getBoundingClientRect();
      Module['_melorin_press'](event.button, event.buttons, modifiers(event),
                               Math.floor(event.clientX - rect.left),
                               Math.floor(event.clientY - rect.top), event.timeStamp);
    } else {
      Module['_melorin_release'](event.button);
    }
  }
  board.addEventListener('pointerdown', change);
  board.addEventListener('pointermove', change);
  board.addEventListener('pointerup', change);
  board.addEventListener('pointercancel', lost);
  board.addEventListener('lostpointercapture', lost);
  function lost() {
    if (ready()) Module['_melorin_capture_lost']();
  }
  // No menu, no middle-button scrolling, no selection or drag of the board.
  ['contextmenu', 'mousedown', 'auxclick', 'selectstart', 'dragstart'].forEach(function (type) {
    board.addEventListener(type, function (event) {
      event.preventDefault();
    });
  });

  return {
    start: function () {
      started = true;
    },
  };
})();
