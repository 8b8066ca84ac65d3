# What the game on Linux needs beyond the compiler: Qt 6's widgets for its window, and Debian's
# GoogleTest for the tests.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
endif()
