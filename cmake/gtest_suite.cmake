include(GoogleTest)

# melorin_add_gtest(target [PROPERTIES ...]): registers a GoogleTest program with CTest.
# Built for the host, every test case becomes a CTest test. Cross-built, the whole program is one
# CTest test run by the system's emulator (Wine, node), which melorin_system_suite of
# cmake/<system>.cmake prepares it for: listing the cases would start them once per program at
# build time and once per case at test time, which costs more than every case of a suite takes
# to run.
# Table cases carry the names their generators give: NO_PRETTY_VALUES keeps CMake from appending
# its rendering of the parameter, raw bytes and pointers that change from build to build.
function(melorin_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES TIMEOUT 600 ${arg_PROPERTIES})
    # What the system's runner needs of it, from cmake/<system>.cmake.
    melorin_system_suite(${target})
  elseif(arg_PROPERTIES)
    gtest_discover_tests(${target} NO_PRETTY_VALUES PROPERTIES ${arg_PROPERTIES})
  else()
    gtest_discover_tests(${target} NO_PRETTY_VALUES)
  endif()
endfunction()
