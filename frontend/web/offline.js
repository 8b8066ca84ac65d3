// After one visit the game starts at once and plays without a network: the service worker keeps
// every file it loads (service-worker.js). It is registered once the page has loaded, so that it
// never competes with the game's own files, and told when the game has started well, when it may
// ask the server for the pictures again and keep them: after a start that failed it keeps none.
// Where the page may not register one (a plain http:// page that is not on this machine, say) the
// game simply needs the network; a registration the browser refuses is said on the console, since
// the page then quietly loses its offline play.
//
// A new build's worker waits while this page loads from the old one, and is told to take over
// once the page has every file it needs: the game has started, or its start has failed and its
// error box has opened. A worker that finishes installing after that is told as soon as it has.
var filesLoaded = false;
var registration = null;
function letNewBuildTakeOver() {
  if (filesLoaded && registration && registration.waiting) registration.waiting.postMessage('take over');
}
if ('serviceWorker' in navigator) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register(workerScript()).then(function (registered) {
      registration = registered;
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed') letNewBuildTakeOver();
        });
      });
      letNewBuildTakeOver();
    }, function (error) {
      console.warn('The service worker was not registered, so the game needs the network on every visit:', error);
    });
  });
}
// A host that requires Trusted Types for scripts lets a worker be registered only from an address
// a policy made. The policy vouches for the page's own worker and nothing else.
function workerScript() {
  var script = 'service-worker.js';
  if (!window.trustedTypes) return script;
  try {
    return trustedTypes.createPolicy('melorin', {
      createScriptURL: function (url) {
        if (url !== script) throw new TypeError('not the game\'s worker: ' + url);
        return url;
      },
    }).createScriptURL(script);
  } catch (error) {
    // A policy of this name the host's header does not allow: the registration is refused and said.
    return script;
  }
}
Module['melorinFilesLoaded'] = function () {
  filesLoaded = true;
  letNewBuildTakeOver();
};
Module['melorinStarted'] = function () {
  var worker = 'serviceWorker' in navigator && navigator.serviceWorker.controller;
  if (worker) worker.postMessage('started');
};
