# The game on Windows, cross-built with mingw-w64 (cmake/mingw-w64.cmake) and tested under Wine:
# the Win32 front end and the packages for Windows; its system layer is system/win32/, its tests
# tests/win32/ and its preset cmake/win32-presets.json (windows).
set(MELORIN_FRONTEND frontend/win32)
set(MELORIN_SYSTEM_DIRS packaging/windows)
set(MELORIN_BENCH_DIRS win32)
# What tools/setup.sh installs for it: the cross compiler, GoogleTest's sources, Wine, NSIS, and
# what reads the protections of the program as it ships.
set(MELORIN_SETUP_PACKAGES
  g++-mingw-w64-x86-64-posix googletest wine wine64 nsis
  python3-pefile 7zip
)

# What the cross-built Windows program and its tests need beyond the toolchain.

# The linker stamps the PE header with SOURCE_DATE_EPOCH when it is set, with the time of the link
# otherwise (and the header's checksum covers the stamp): every program gets the sources' time.
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${MELORIN_SOURCE_DATE_EPOCH})

# GoogleTest built from Debian's sources with the cross compiler, without winpthread.
include(${CMAKE_CURRENT_LIST_DIR}/googletest_source.cmake)

# The tests run under Wine, all in one prefix and one server for the whole test run
# (tests/win32/wine_session/wine_session.sh); every test program is started by tests/win32/wine_session/wine_run.sh.
# Debian keeps Wine's own programs out of PATH, beside its loader: in /usr/lib/wine (wine64,
# wineserver64) up to Debian 13, in the multiarch folder from unstable on (wineserver, with
# /usr/bin/wine64 starting the loader there).
set(wine_dirs /usr/lib/wine /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/wine)
find_program(MELORIN_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(MELORIN_WINE NAMES wine64 wine)
find_program(MELORIN_WINESERVER NAMES wineserver64 wineserver PATHS ${wine_dirs} NO_DEFAULT_PATH)
find_program(MELORIN_WINESERVER NAMES wineserver)
find_program(MELORIN_DBUS_DAEMON NAMES dbus-daemon)
find_program(MELORIN_XVFB NAMES Xvfb)
foreach(tool MELORIN_WINE MELORIN_WINESERVER MELORIN_DBUS_DAEMON MELORIN_XVFB)
  if(NOT ${tool})
    message(WARNING "${tool} not found (bash tools/setup.sh installs it): the build cannot list "
                    "the tests' suites nor can they run (-DBUILD_TESTING=OFF builds without them)")
  endif()
endforeach()

set(MELORIN_WINE_STATE ${CMAKE_BINARY_DIR}/wine)
configure_file(${PROJECT_SOURCE_DIR}/tests/win32/wine_session/wine_config.sh.in ${MELORIN_WINE_STATE}/config.sh
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${PROJECT_SOURCE_DIR}/tests/win32/wine_session/wine_run.sh
                                  ${MELORIN_WINE_STATE})
# The suite programs' tests run in the test run's session (cmake/gtest_suite.cmake); the build
# lists their suites in the session too, one of its own where no test run's is up.
set(MELORIN_SUITE_FIXTURES wine)
set(MELORIN_EMULATOR_SESSION
    bash ${PROJECT_SOURCE_DIR}/tests/win32/wine_session/wine_session.sh within ${MELORIN_WINE_STATE})

# Every executable target below dir, for the check of what the programs import.
function(melorin_executables dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    melorin_executables(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A test that every program of ours imports only DLLs that Windows itself ships: a runtime of
# the compiler's left dynamic would be missing on a player's machine.
function(melorin_check_imports)
  melorin_executables(${PROJECT_SOURCE_DIR} targets)
  set(files)
  foreach(target IN LISTS targets)
    list(APPEND files $<TARGET_FILE:${target}>)
  endforeach()
  add_test(NAME windows_dll_imports
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} "-DFILES=${files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/check_imports.cmake)
endfunction()

# Once every program is defined, at the end of the top-level directory.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL melorin_check_imports)
