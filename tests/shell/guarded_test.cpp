#include "guarded.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "exception.h"

namespace melorin::testing {
namespace {

// What the error box is handed for each way a step can end.
TEST(RunGuardedTest, ReturnsTheMessageOfWhateverTheStepThrew) {
  EXPECT_EQ(RunGuarded([] {}), std::nullopt);
  EXPECT_EQ(RunGuarded([] { throw EReadError(kStreamReadError); }), "Stream read error");
  EXPECT_EQ(RunGuarded([] { throw OutOfMemoryError(); }), OutOfMemoryError().Message());
  EXPECT_EQ(RunGuarded([] { throw std::length_error("vector"); }), "vector");
  EXPECT_EQ(RunGuarded([] { throw 7; }), "Unknown error");
}

// The step runs exactly once, whether or not it throws.
TEST(RunGuardedTest, RunsTheStepOnce) {
  int runs = 0;
  RunGuarded([&runs] {
    ++runs;
    throw EInvalidGraphic(kInvalidBitmap);
  });
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace melorin::testing
