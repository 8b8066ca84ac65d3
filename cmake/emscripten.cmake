# Toolchain for the game in a browser: Debian's emscripten.
#   cmake --preset web   (or -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcc's link step runs JavaScript tools that need acorn. Debian keeps node-acorn in
# /usr/share/nodejs, where Debian's own node looks; another node finds it only through NODE_PATH.
set(MELORIN_NODE_PATH /usr/share/nodejs CACHE PATH "Where emcc's JavaScript tools find acorn")
set(ENV{NODE_PATH} ${MELORIN_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${MELORIN_NODE_PATH})
