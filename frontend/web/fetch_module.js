// The module's code, fetched as index.html preloads it, so that the browser hands the fetch the
// preload's answer and asks the server once. A fetch takes a preload's answer only when both go
// alike: here without CORS and with credentials, as a preload link without crossorigin goes.
// WebKit takes no CORS preload (which it sends with an Origin header) for a same-origin fetch
// (which it sends without), and emscripten's own fetch of the module goes with CORS.
function fetchPreloaded(href) {
  return fetch(href, { mode: 'no-cors', credentials: 'include' });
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
