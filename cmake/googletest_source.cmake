# GoogleTest built from Debian's sources with the build's own compiler, for the cross builds:
# Debian's compiled GoogleTest is for Linux only. The cross-built tests run single-threaded, so
# GoogleTest keeps no threads of its own either.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(MELORIN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
add_subdirectory(${MELORIN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest 1.18 tests GTEST_HAS_DEATH_TEST with #if, where a system without death tests
# (emscripten's) leaves it undefined, under its own -Wundef.
foreach(target gtest gtest_main)
  target_compile_options(${target} PRIVATE -Wno-undef)
endforeach()
