// After one visit the game starts and plays without a network: the service worker keeps every
// file it loads (service-worker.js). Where the page may not register one (a plain http:// page
// that is not on this machine, say) the game simply needs the network.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js').catch(function () {});
}
