# cmake -DLISTINGS=<file> -P gtest_cases.cmake
# Lists the suites of the cross-built GoogleTest programs, each program run with
# --gtest_list_tests under the system's emulator, and writes for each program the CTest file that
# makes one test a suite, named for the suite and running its cases (--gtest_filter=Suite.*).
# LISTINGS, written by cmake/gtest_suite.cmake, calls melorin_list_suites once a program. No two
# tests of the build may share a name.
cmake_minimum_required(VERSION 3.25)

# An argument of the CTest file, quoted so that nothing in it is read as CMake's.
function(melorin_quoted out value)
  set(${out} "[==[${value}]==]" PARENT_SCOPE)
endfunction()

# melorin_list_suites(PROGRAM file DIRECTORY dir TESTS file EMULATOR command...
#                     PROPERTIES name value...): TESTS gets the suites of PROGRAM as tests run in
# DIRECTORY with the properties.
function(melorin_list_suites)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "PROGRAM;DIRECTORY;TESTS" "EMULATOR;PROPERTIES")
  execute_process(COMMAND ${arg_EMULATOR} ${arg_PROGRAM} --gtest_list_tests
                  WORKING_DIRECTORY ${arg_DIRECTORY} OUTPUT_VARIABLE listed
                  ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${arg_PROGRAM} --gtest_list_tests ended with ${status}:\n${listed}${errors}")
  endif()

  set(command)
  foreach(word IN LISTS arg_EMULATOR ITEMS ${arg_PROGRAM})
    melorin_quoted(word "${word}")
    string(APPEND command " ${word}")
  endforeach()
  set(properties)
  foreach(word IN LISTS arg_PROPERTIES)
    melorin_quoted(word "${word}")
    string(APPEND properties " ${word}")
  endforeach()
  melorin_quoted(directory "${arg_DIRECTORY}")

  # A suite's line is its name and a dot, maybe followed by a comment naming its type; its
  # cases' lines below it are indented. gtest_main's greeting is neither.
  string(REPLACE "\r" "" listed "${listed}")
  string(REGEX MATCHALL "(^|\n)[^ \n#]+\\." suites "${listed}")
  if(NOT suites)
    message(FATAL_ERROR "${arg_PROGRAM} lists no suite:\n${listed}")
  endif()
  set(script)
  get_property(named GLOBAL PROPERTY melorin_named)
  foreach(suite IN LISTS suites)
    string(STRIP "${suite}" suite)
    string(REGEX REPLACE "\\.$" "" suite "${suite}")
    if(suite IN_LIST named)
      message(FATAL_ERROR "two suites of the build are named ${suite}, the second in ${arg_PROGRAM}")
    endif()
    list(APPEND named ${suite})
    melorin_quoted(name "${suite}")
    melorin_quoted(filter "--gtest_filter=${suite}.*")
    string(APPEND script
      "add_test(${name}${command} ${filter} --gtest_brief=1)\n"
      "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${directory}${properties})\n")
  endforeach()
  set_property(GLOBAL PROPERTY melorin_named ${named})
  file(WRITE ${arg_TESTS} "${script}")
endfunction()

include(${LISTINGS})
