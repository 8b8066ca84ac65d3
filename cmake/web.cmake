# What the game in a browser needs beyond the toolchain (cmake/emscripten.cmake): C++ exceptions,
# which emscripten leaves off unless asked, and for the tests GoogleTest from its sources and node
# to run them (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The site: the page, its module, style sheet, pictures, icons, manifest and service worker, and
# nothing else, so that this folder is the thing to publish.
set(MELORIN_SITE_DIR ${CMAKE_BINARY_DIR}/site)
if(BUILD_TESTING)
  include(${CMAKE_CURRENT_LIST_DIR}/googletest_source.cmake)
endif()

# A test program run by node: the same code as the page's, the page played by
# tests/web/window/node_page.js (the page's address and its fetched files from the working directory).
# Node 20 cannot start 3.1.6's default output, which fetches the .wasm by its path: the module is
# compiled at once instead, and the tests reach the real file system through node.
function(melorin_node_suite target)
  set(page ${PROJECT_SOURCE_DIR}/tests/web/window/node_page.js)
  set(answers ${PROJECT_SOURCE_DIR}/tests/web/window/node_answers.js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS -sALLOW_MEMORY_GROWTH
    -sEXIT_RUNTIME "SHELL:--pre-js ${page}" "SHELL:--js-library ${answers}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page} ${answers})
endfunction()
