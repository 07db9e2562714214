// Random integers in a half-open range, repeatable with a seed.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace wardlux::testing {
namespace {

// Draws from seeded generators to check that the low bound can come up and the high bound cannot,
// and that equal seeds give equal draws.
TEST(Random, StaysInTheHalfOpenRangeAndReachesEveryValue) {
  engine::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    int value = random.Range(0, 4);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 4u);
  // With an empty or reversed range there is nothing to draw, and the first argument comes back.
  EXPECT_EQ(random.Range(3, 3), 3);
  EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  engine::Random a(99);
  engine::Random b(99);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace wardlux::testing
