// Once main has returned the game lives on in the page's events. The runtime, were it to call main
// itself, would mark main's end by throwing an ExitStatus and catching it again, and the throw
// holds the first frame back by milliseconds in Chromium (3.1.6 let the page take that throw
// over, as Module.quit; 3.1.69 and later no longer ask). So the page calls main itself, as the
// runtime would: once the runtime is ready and the pictures are in (fetch_pictures.js). An abort
// or an uncaught exception still reaches the page.
Module['noInitialRun'] = true;
Module['onRuntimeInitialized'] = function () {
  Module['_main']();
};
