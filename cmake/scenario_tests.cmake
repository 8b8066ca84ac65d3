# melorin_add_scenarios(TESTS NAME MODULE ARGS...): one CTest test for each scenario of the
# real-window script MODULE (tests/harness/scenarios.py), run with ARGS and named
# NAME.<scenario>, so that a failure names the scenario and one scenario runs alone (ctest -R
# NAME.<scenario>); the tests' names are left in the variable TESTS, for their properties. The
# script names its scenarios itself (--list), read here when the build is configured, and again
# whenever the script changes. It runs as a module from the source tree's root, as every Python
# harness of the project does.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(melorin_add_scenarios tests name module)
  execute_process(COMMAND ${Python3_EXECUTABLE} -m ${module} --list
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE listed ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR listed STREQUAL "")
    message(FATAL_ERROR "${module} --list named no scenario (${status}): ${error}")
  endif()
  string(REPLACE "." "/" script ${module})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/${script}.py)
  string(STRIP "${listed}" listed)
  string(REPLACE "\n" ";" scenarios "${listed}")
  set(added)
  foreach(scenario IN LISTS scenarios)
    add_test(NAME ${name}.${scenario}
      COMMAND ${Python3_EXECUTABLE} -m ${module} ${ARGN} --scenario ${scenario}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(APPEND added ${name}.${scenario})
  endforeach()
  set(${tests} ${added} PARENT_SCOPE)
endfunction()
