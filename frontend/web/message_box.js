// The page's message boxes: one modal <dialog id="box">, its caption, icon and text filled in for
// each message, named by its caption and described by its text. OK, Enter, Escape and the title's
// close button all close it alike; the game's code waits meanwhile (page_library.js) and goes on
// once it has closed.
Module['melorinBox'] = (function () {
  var box = document.getElementById('box');
  var caption = box.querySelector('.box-caption');
  var text = box.querySelector('.box-text');
  var ok = box.querySelector('.box-ok');
  var closeButton = box.querySelector('.box-close');
  var closed = null;

  function close() {
    if (box.open) box.close();
  }
  ok.addEventListener('click', close);
  closeButton.addEventListener('click', close);
  box.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      close();
    } else if (event.key === 'Tab' || event.code === 'Tab') {
      // Tab and Shift+Tab go round the box's two buttons: the focus never leaves an open box.
      // WebKitGTK gives Shift+Tab the key "Unidentified", and only its code says Tab.
      event.preventDefault();
      (document.activeElement === ok ? closeButton : ok).focus();
    }
  });
  // The browser's own ways out (Escape where the keys above did not see it, a phone's back
  // gesture) end in the same close.
  box.addEventListener('cancel', function (event) {
    event.preventDefault();
    close();
  });
  // The OK button keeps the focus whatever is pressed outside the buttons: on the box's text, or
  // on the page behind it, the second press of a double click that opened it among them.
  box.addEventListener('mousedown', function (event) {
    if (!(event.target instanceof HTMLButtonElement)) event.preventDefault();
  });
  box.addEventListener('close', function () {
    var then = closed;
    closed = null;
    if (then) then();
  });

  return {
    // Shows the box and calls then once it has closed.
    show: function (kind, title, message, then) {
      box.dataset.kind = kind;
      caption.textContent = title;
      text.textContent = message;
      closed = then;
      Module['melorinLoaded']();
      box.showModal();
      ok.focus();
    },
    isOpen: function () {
      return box.open;
    },
  };
})();
