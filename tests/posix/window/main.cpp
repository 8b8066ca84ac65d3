#include <gtest/gtest.h>

#include "application.h"

// Every window test runs inside the program's own application object, so
// exceptions and boxes behave as they do in the program.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no screen.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  melorin::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
