include(GoogleTest)

# melorin_add_gtest(target [PROPERTIES ...]): registers a GoogleTest program with CTest, so that a
# failure names what broke.
# Built for the host, every case becomes a CTest test. Table cases carry the names their
# generators give: NO_PRETTY_VALUES keeps CMake from appending its rendering of the parameter,
# raw bytes and pointers that change from build to build.
# Cross-built, every suite becomes a CTest test named for it, run by the system's emulator (Wine,
# node): a process a case, started by the emulator, costs more than a minute a test run on two
# cores, some suites being tables of hundreds of cases. The build lists the suites once every
# program is linked (cmake/gtest_cases.cmake), inside MELORIN_EMULATOR_SESSION, where the
# emulator needs one; every test requires the fixtures in MELORIN_SUITE_FIXTURES besides its own,
# and melorin_system_suite, where the system has one, prepares the program for its emulator.
function(melorin_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  if(NOT CMAKE_CROSSCOMPILING)
    if(arg_PROPERTIES)
      gtest_discover_tests(${target} NO_PRETTY_VALUES PROPERTIES ${arg_PROPERTIES})
    else()
      gtest_discover_tests(${target} NO_PRETTY_VALUES)
    endif()
    return()
  endif()

  if(COMMAND melorin_system_suite)
    melorin_system_suite(${target})
  endif()
  # The properties as arguments of the listing, the system's fixtures joined to the program's.
  set(fixtures ${MELORIN_SUITE_FIXTURES})
  set(properties)
  set(key)
  foreach(word IN LISTS arg_PROPERTIES)
    if(NOT key)
      set(key ${word})
    elseif(key STREQUAL "FIXTURES_REQUIRED")
      list(APPEND fixtures ${word})
      set(key)
    else()
      string(APPEND properties " [==[${key}]==] [==[${word}]==]")
      set(key)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES fixtures)
  if(fixtures)
    string(APPEND properties " FIXTURES_REQUIRED [==[${fixtures}]==]")
  endif()

  # CTest reads the suites from the file the build writes; until then the program's one test
  # says that it is not built.
  set(tests ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include}
    "if(EXISTS [==[${tests}]==])\n"
    "  include([==[${tests}]==])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})

  set(emulator)
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND emulator " [==[${word}]==]")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY melorin_gtest_programs ${target})
  set_property(GLOBAL APPEND PROPERTY melorin_gtest_suite_files ${tests})
  set_property(GLOBAL APPEND_STRING PROPERTY melorin_gtest_listings
    "melorin_list_suites(PROGRAM [==[$<TARGET_FILE:${target}>]==]\n"
    "  DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==] TESTS [==[${tests}]==]\n"
    "  EMULATOR${emulator}\n"
    "  PROPERTIES TIMEOUT 600${properties})\n")
endfunction()

# Once every program is defined: the step that lists their suites, again whenever one of them is
# linked anew.
function(melorin_list_gtest_suites)
  get_property(programs GLOBAL PROPERTY melorin_gtest_programs)
  if(NOT programs)
    return()
  endif()
  get_property(files GLOBAL PROPERTY melorin_gtest_suite_files)
  get_property(listings GLOBAL PROPERTY melorin_gtest_listings)
  set(listing_file ${CMAKE_BINARY_DIR}/gtest_listings.cmake)
  file(GENERATE OUTPUT ${listing_file} CONTENT "${listings}")
  add_custom_command(OUTPUT ${files}
    COMMAND ${MELORIN_EMULATOR_SESSION} ${CMAKE_COMMAND} -DLISTINGS=${listing_file}
            -P ${PROJECT_SOURCE_DIR}/cmake/gtest_cases.cmake
    DEPENDS ${programs} ${listing_file} ${PROJECT_SOURCE_DIR}/cmake/gtest_cases.cmake
    COMMENT "Listing the suites of the test programs"
    VERBATIM)
  add_custom_target(melorin_gtest_suites ALL DEPENDS ${files})
endfunction()

if(CMAKE_CROSSCOMPILING)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL melorin_list_gtest_suites)
endif()
