// While the module and the pictures load, the page says so (index.html's #loading); the line goes
// once the board shows or a box opens. A page opened as a file can fetch neither its module's code
// nor its pictures: the line says how to serve it instead, and the module is never started.
Module['melorinLoaded'] = function () {
  document.getElementById('loading').hidden = true;
};
if (location.protocol === 'file:') {
  document.getElementById('loading').textContent =
    'Игру нужно открыть с веб-сервера, а не как файл: из файла страница не может загрузить ' +
    'свои части. Например, в папке проекта выполните ' +
    '«python3 -m http.server --bind 127.0.0.1 8000 --directory build/web/site» ' +
    'и откройте http://127.0.0.1:8000/.';
  Module['instantiateWasm'] = function () {
    return {};
  };
}
