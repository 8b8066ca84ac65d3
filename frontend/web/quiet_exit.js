// Once main has returned the game lives on in the page's events, and the runtime marks main's end
// by throwing an ExitStatus for the page to catch. Nothing is left to unwind then, and the throw
// holds the first frame back by milliseconds in Chromium, so that one ending returns quietly.
// Anything else handed over (an abort, an uncaught exception) is still thrown.
Module['quit'] = function (status, toThrow) {
  if (!(toThrow instanceof ExitStatus)) throw toThrow;
};
