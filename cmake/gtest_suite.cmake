include(GoogleTest)

# melorin_add_gtest(target [PROPERTIES ...]): registers a GoogleTest program with CTest.
# On Linux every test case becomes a CTest test. Cross-built, the whole program is one CTest test
# run under Wine or node: listing the cases would start them once per program at build time and
# once per case at test time, which costs more than every case of a suite takes to run.
# Table cases carry the names their generators give: NO_PRETTY_VALUES keeps CMake from appending
# its rendering of the parameter, raw bytes and pointers that change from build to build.
function(melorin_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    if(WIN32)
      set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine)
    else()
      melorin_node_suite(${target})
    endif()
    set_tests_properties(${target} PROPERTIES TIMEOUT 600 ${arg_PROPERTIES})
  elseif(arg_PROPERTIES)
    gtest_discover_tests(${target} NO_PRETTY_VALUES PROPERTIES ${arg_PROPERTIES})
  else()
    gtest_discover_tests(${target} NO_PRETTY_VALUES)
  endif()
endfunction()
