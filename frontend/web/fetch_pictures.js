// The nineteen picture files, all requested at once while the module loads: index.html links
// each for the browser to fetch while it still reads the page, and those links are the list. The
// game starts once every request has ended; its reader then takes each file's answer in its own
// order (file_reading.js in system/web), so the first failure it meets is the one reported.
Module['melorinFetched'] = (function () {
  var paths = Array.prototype.map.call(
    document.querySelectorAll('link[rel="preload"][href$=".bmp"]'),
    function (link) {
      return link.getAttribute('href');
    });

  var answers = new Map();
  function request(path) {
    return fetch(new URL(path, document.baseURI).href)
      .then(function (response) {
        if (!response.ok) return { status: response.status };
        return response.arrayBuffer().then(function (body) {
          return { status: 0, size: body.byteLength, bytes: new Uint8Array(body) };
        });
      })
      // No response at all, or a body cut off on its way.
      .catch(function () {
        return { status: -1 };
      })
      .then(function (answer) {
        answers.set(path, answer);
      });
  }
  // Asked for once this script has run, after the module's own .wasm, which is on the way to the
  // board too and has the longer way.
  var fetched = Promise.resolve().then(function () {
    return Promise.all(paths.map(request));
  });

  Module['preRun'] = [function () {
    addRunDependency('melorin-pictures');
    fetched.then(function () {
      removeRunDependency('melorin-pictures');
    });
  }];
  return answers;
})();
