// Under node the test suites play the page (cmake/web.cmake). The page's address is the working
// directory as a file: URL, and the answer for a picture's path is what a static server over the
// working directory would give at the moment the reader asks: the file's bytes, 404 for what is
// not there or not a file, 403 for what may not be read. A test may set the answer to the next
// request for a path (node_answers.js).
var melorinFs = require('fs');
var melorinUrl = require('url');

globalThis.document = {
  get baseURI() {
    return melorinUrl.pathToFileURL(process.cwd() + '/').href;
  },
};

Module['melorinTestAnswers'] = new Map();
Module['melorinFetched'] = {
  get: function (path) {
    var set = Module['melorinTestAnswers'].get(path);
    if (set) {
      Module['melorinTestAnswers'].delete(path);
      return set;
    }
    try {
      var status = melorinFs.statSync(path);
      if (!status.isFile()) return { status: 404 };
      // Read only when the reader takes it: a file past the reader's limit never is.
      return {
        status: 0,
        size: status.size,
        get bytes() {
          return melorinFs.readFileSync(path);
        },
      };
    } catch (error) {
      return { status: error.code === 'EACCES' || error.code === 'EPERM' ? 403 : 404 };
    }
  },
  delete: function () {},
};
