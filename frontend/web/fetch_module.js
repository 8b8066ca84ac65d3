// The module's code, fetched as index.html preloads it, so that on a first visit the browser
// hands the fetch the preload's answer and asks the server once. A fetch takes a preload's answer
// only when both go alike: here without CORS and with credentials, as a preload link without
// crossorigin goes. WebKit takes no CORS preload (which it sends with an Origin header) for a
// same-origin fetch (which it sends without), and emscripten's own fetch of the module goes with
// CORS. But WebKit also gives a page the preload of an earlier page of the game that it still
// keeps (to go back to), whatever that page's worker has kept since: a page the worker serves,
// which costs no round trip, asks the worker past that copy.
function fetchPreloaded(href) {
  var served = 'serviceWorker' in navigator && navigator.serviceWorker.controller;
  return fetch(href, { mode: 'no-cors', credentials: 'include', cache: served ? 'no-cache' : 'default' });
}

Module['instantiateWasm'] = function (imports, receive) {
  var href = document.querySelector('link[rel="preload"][type="application/wasm"]').href;
  fetchPreloaded(href)
    .then(function (response) {
      // Compiled as it arrives where the server sends it as application/wasm, else once it is
      // all there.
      return WebAssembly.instantiateStreaming(response.clone(), imports).catch(function () {
        return response.arrayBuffer().then(function (bytes) {
          return WebAssembly.instantiate(bytes, imports);
        });
      });
    })
    .then(function (result) {
      receive(result.instance, result.module);
    }, abort);
  return {};
};
