// The nineteen picture files, all requested at once while the module loads: index.html links
// each for the browser to fetch while it still reads the page, and those links are the list. The
// game starts once every request has ended; its reader then takes each file's answer in its own
// order (file_reading.js in system/web), so the first failure it meets is the one reported, and
// the picture it read last is the one a failed start failed on.
//
// A picture a start failed on may be a copy kept on the way (by the service worker or the HTTP
// cache) of a file the host has mended since: a file cut short, or a "not found" page sent as the
// picture. The page remembers it (for this copy of the game, in localStorage) and asks the server
// itself for it on every later visit, until a start succeeds (service-worker.js).
Module['melorinFetched'] = (function () {
  var paths = Array.prototype.map.call(
    document.querySelectorAll('link[rel="preload"][data-picture]'),
    function (link) {
      return link.getAttribute('href');
    });

  var DOUBTED = 'melorin doubted pictures ' + new URL('.', document.baseURI).href;
  // Storage may be refused (a browser's setting): the page then simply forgets.
  function doubted() {
    try {
      var list = JSON.parse(localStorage.getItem(DOUBTED));
      return Array.isArray(list) ? list : [];
    } catch (error) {
      return [];
    }
  }
  function setDoubted(list) {
    try {
      if (list.length) localStorage.setItem(DOUBTED, JSON.stringify(list));
      else localStorage.removeItem(DOUBTED);
    } catch (error) {}
  }
  var fromServer = doubted();

  var answers = new Map();
  var reading = null;
  function request(path) {
    var url = new URL(path, document.baseURI);
    var answer;
    if (fromServer.indexOf(path) >= 0) {
      // The query tells the service worker to ask the server first and takes the request past
      // the routes that give the kept copy.
      url.search = 'from=server';
      answer = fetch(url.href, { cache: 'no-cache' });
    } else {
      answer = fetchPreloaded(url.href);
    }
    return answer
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

  Module['melorinPictures'] = {
    // The start failed on the picture read last.
    failed: function () {
      if (reading && fromServer.indexOf(reading) < 0) fromServer.push(reading);
      setDoubted(fromServer);
    },
    // The start succeeded: every picture it read was good.
    started: function () {
      setDoubted([]);
    },
  };
  return {
    get: function (path) {
      reading = path;
      return answers.get(path);
    },
    delete: function (path) {
      answers.delete(path);
    },
  };
})();
