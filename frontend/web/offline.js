// After one visit the game starts and plays without a network: the service worker keeps every
// file it loads (service-worker.js). It is registered once the page has loaded, so that it never
// competes with the game's own files. Where the page may not register one (a plain http:// page
// that is not on this machine, say) the game simply needs the network.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('service-worker.js').catch(function () {});
  });
}
