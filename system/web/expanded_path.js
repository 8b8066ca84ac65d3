// How the web expands a path for the error texts: a file's path is a URL relative to the
// page, and its full path is the absolute URL it was fetched from.
mergeInto(LibraryManager.library, {
  page_absolute_url__deps: ['malloc'],
  page_absolute_url: function (path) {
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
