// What reading a file takes from the page on the web: Module.melorinFetched, the answers to the
// picture requests the page made before the game started, by path (fetch_pictures.js). An
// answer is { status: 0, size, bytes }, { status: <HTTP status> } or { status: -1 } for no
// response.
mergeInto(LibraryManager.library, {
  page_fetched_file: function (path, size) {
    var answer = Module['melorinFetched'].get(UTF8ToString(path));
    if (!answer) return -1;
    if (answer.status === 0) HEAPF64[size >> 3] = answer.size;
    return answer.status;
  },

  // Each file is read once: its bytes go to the reader and the page lets them go.
  page_take_fetched_file: function (path, into) {
    var key = UTF8ToString(path);
    HEAPU8.set(Module['melorinFetched'].get(key).bytes, into);
    Module['melorinFetched'].delete(key);
  },
});
