// What the game's window (form.cpp, application.cpp) asks of the page.
mergeInto(LibraryManager.library, {
  // Only a change of size touches the canvas: setting its size clears it.
  page_set_board_size: function (width, height) {
    var board = document.getElementById('board');
    if (board.width !== width) board.width = width;
    if (board.height !== height) board.height = height;
  },

  page_show_board: function () {
    document.getElementById('board').hidden = false;
    Module['melorinLoaded']();
  },

  // Puts the rectangle (x, y, w, h) of the width x height RGBA pixels at pixels onto the board.
  // The ImageData only views the module's memory, so nothing else is copied. The board is only
  // ever painted from the module's pixels, so its canvas is kept in memory rather than on the
  // graphics card, and drawn without waiting for the rest of the page: the pixels then show in
  // the next frame, with no upload to wait for.
  page_put_board: function (pixels, width, height, x, y, w, h) {
    var board = document
      .getElementById('board')
      .getContext('2d', { willReadFrequently: true, desynchronized: true });
    var view = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    board.putImageData(new ImageData(view, width, height), 0, 0, x, y, w, h);
  },

  // The board is painted once the handling of the present event is done, before the browser
  // draws its next frame.
  page_request_paint: function () {
    if (Module['melorinPaintPending']) return;
    Module['melorinPaintPending'] = true;
    Promise.resolve().then(function () {
      Module['melorinPaintPending'] = false;
      Module['_melorin_paint']();
    });
  },

  // Shows the box and returns once it has closed: the calling code sleeps meanwhile (Asyncify).
  page_show_box: function (kind, caption, text) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['melorinBox'].show(UTF8ToString(kind), UTF8ToString(caption), UTF8ToString(text),
                                wakeUp);
    });
  },

  // A failed start is remembered as its error box opens; a good one lets the worker keep the
  // pictures it started with (fetch_pictures.js, offline.js).
  // Either way the page then has every file it asks for (offline.js).
  page_start_failed: function () {
    Module['melorinStartFailed'] = true;
    Module['melorinPictures'].failed();
    Module['melorinFilesLoaded']();
  },

  page_start_pointer: function () {
    Module['melorinPointer'].start();
    document.body.dataset.started = 'true';
    if (Module['melorinStartFailed']) return;
    Module['melorinFilesLoaded']();
    Module['melorinPictures'].started();
    Module['melorinStarted']();
  },
});
