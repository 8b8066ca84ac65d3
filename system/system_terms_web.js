// What the error texts take from the page on the web: a file's path is a URL relative to the
// page, and its full path is the absolute URL it was fetched from.
mergeInto(LibraryManager.library, {
  melorin_absolute_url__deps: ['malloc'],
  melorin_absolute_url: function (path) {
    var url;
    try {
      url = new URL(UTF8ToString(path), document.baseURI).href;
    } catch (error) {
      return 0;
    }
    var size = lengthBytesUTF8(url) + 1;
    var copy = _malloc(size);
    stringToUTF8(url, copy, size);
    return copy;
  },
});
