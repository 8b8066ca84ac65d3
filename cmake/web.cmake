# The game in a browser, compiled to WebAssembly with emscripten (cmake/emscripten.cmake): the
# page's front end and its site folder; its system layer is system/web/, its tests tests/web/ and
# its preset cmake/web-presets.json (web). No benchmark is built: tools/bench.sh web drives the
# site itself.
set(MELORIN_FRONTEND frontend/web)
set(MELORIN_SYSTEM_DIRS)
set(MELORIN_BENCH_DIRS)
# What tools/setup.sh installs for it: emscripten, GoogleTest's sources, optipng for the icons,
# the browsers of its tests and benchmark (node and npm come with tools/setup.sh itself; WebKitGTK's
# MiniBrowser comes with its WebDriver, named webkitgtk-webdriver from Debian 13 on and
# webkit2gtk-driver on Debian 12), and nginx with its brotli modules, which serves the site as a
# host does (tests/web/browser/nginx_site.mjs, bench/web).
set(MELORIN_SETUP_PACKAGES
  emscripten node-acorn optipng googletest
  chromium firefox-esr webkitgtk-webdriver|webkit2gtk-driver
  nginx libnginx-mod-http-brotli-filter libnginx-mod-http-brotli-static
)

# What the game in a browser needs beyond the toolchain: C++ exceptions, which emscripten leaves
# off unless asked, and for the tests GoogleTest from its sources and node to run them (the
# toolchain's CMAKE_CROSSCOMPILING_EMULATOR).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The runtime's functions that the project's own JavaScript calls (its --js-library and --pre-js
# files: the page's, the system layer's and the suites'). Emscripten up to 3.1.34 puts them in
# every module and refuses them as __deps; later ones include each only when something names it,
# and 4.0.14 on treats the run dependencies alike. Exporting them names them the one way every
# release takes. Emscripten itself keeps the memory views and Asyncify that the same files use.
add_link_options(
  -sEXPORTED_RUNTIME_METHODS=[UTF8ToString,lengthBytesUTF8,stringToUTF8,addRunDependency,removeRunDependency])

# The site: the page, its module, style sheet, pictures, icons, manifest and service worker, and
# nothing else, so that this folder is the thing to publish.
set(MELORIN_SITE_DIR ${CMAKE_BINARY_DIR}/site)
if(BUILD_TESTING)
  include(${CMAKE_CURRENT_LIST_DIR}/googletest_source.cmake)
endif()

# Every suite program is run by node (cmake/gtest_suite.cmake): the same code as the page's, the
# page played by tests/web/window/node_page.js (the page's address and its fetched files from the
# working directory). Node 20 cannot start 3.1.6's default output, which fetches the .wasm by its
# path: the module is compiled at once instead, and the tests reach the real file system through
# node.
function(melorin_system_suite target)
  set(page ${PROJECT_SOURCE_DIR}/tests/web/window/node_page.js)
  set(answers ${PROJECT_SOURCE_DIR}/tests/web/window/node_answers.js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS -sALLOW_MEMORY_GROWTH
    -sEXIT_RUNTIME "SHELL:--pre-js ${page}" "SHELL:--js-library ${answers}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page} ${answers})
endfunction()
