// What a test sets of the page under node (node_page.js).
mergeInto(LibraryManager.library, {
  // The next answer for path is the HTTP status, or no response for -1, instead of the file.
  page_test_answer: function (path, status) {
    Module['melorinTestAnswers'].set(UTF8ToString(path), { status: status });
  },

  // The next answer for path is a body of size bytes, which must never be read.
  page_test_answer_size: function (path, size) {
    Module['melorinTestAnswers'].set(UTF8ToString(path), {
      status: 0,
      size: size,
      get bytes() {
        throw new Error('the body of ' + UTF8ToString(path) + ' was read');
      },
    });
  },
});
