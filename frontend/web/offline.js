// After one visit the game starts at once and plays without a network: the service worker keeps
// every file it loads (service-worker.js). It is registered once the page has loaded, so that it
// never competes with the game's own files, and told when the game has started, when it may ask
// the server for the pictures again. Where the page may not register one (a plain http:// page
// that is not on this machine, say) the game simply needs the network.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('service-worker.js').catch(function () {});
  });
}
Module['melorinStarted'] = function () {
  var worker = 'serviceWorker' in navigator && navigator.serviceWorker.controller;
  if (worker) worker.postMessage('started');
};
