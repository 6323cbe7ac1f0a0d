/*
 * Checks that a seed fixes the sequence of draws, and where the ranges of whole and fractional
 * numbers end.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

std::vector<float> Draws() {
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i) {
    draws.push_back(static_cast<float>(Random::Int(-3, 4)));
    draws.push_back(Random::Float(-1, 1));
  }
  return draws;
}

TEST(Random, ASeedRepeatsItsDraws) {
  Random::Seed(2612);
  const std::vector<float> first = Draws();
  Random::Seed(2613);
  EXPECT_NE(Draws(), first);
  Random::Seed(2612);
  EXPECT_EQ(Draws(), first);
}

TEST(Random, AnIntegerNeverReachesTheEndOfItsRange) {
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(Random::Int(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

  // An empty or reversed range gives its first bound.
  EXPECT_EQ(Random::Int(5, 5), 5);
  EXPECT_EQ(Random::Int(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // The width of this range does not fit an int, so it has to be computed in a wider type.
    EXPECT_NE(Random::Int(INT_MIN, INT_MAX), INT_MAX);
    const float drawn = Random::Float(2, 3);
    EXPECT_TRUE(drawn >= 2 && drawn <= 3) << drawn;
  }
  EXPECT_EQ(Random::Float(2, 2), 2);
}

}  // namespace
