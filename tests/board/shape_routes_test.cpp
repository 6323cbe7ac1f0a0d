/*
 * Checks the rules that decide, cell by cell, whether a drawn stroke is a given shape. Explore
 * feeds a rule longer and longer lines and collects those it accepts, which are compared with a
 * complete list for four starting directions. Shapes with a branch cannot be drawn as one line, so
 * a separate test draws them from their middle and lets CheckRounteInverted reorder the stroke
 * first.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/shapes/shape_helper.h"
#include "core/types/vectors.h"

namespace {

using Rule = E_Route (*)(std::span<const Vec2>, int);
using Words = std::set<std::string>;

// Follows every line that the rule lets go on. A word spells its steps as seen from the first one.
void Explore(Rule rule, Vec2 first, std::vector<Vec2> line, const std::string& word, Words& accepted) {
  // The verdict steers the search: FAIL cuts a line off, CONT lets it grow, and TRUE records it
  // but lets it grow too, so a rule that wrongly accepts a longer line is caught. The recursion
  // ends because the rules refuse lines that are too long.
  const E_Route verdict = rule(line, static_cast<int>(line.size()));
  if (verdict == E_Route::TRUE) accepted.insert(word);
  if (verdict == E_Route::FAIL) return;
  // Letters are relative to the first step, not to the latest one. With a first step to the right,
  // FLB goes right, up, left and so closes a square.
  const std::pair<char, Vec2> steps[] = {
      {'F', first}, {'B', -first}, {'L', VT2::GetLeft(first)}, {'R', VT2::GetRight(first)}};
  for (const auto& [letter, step] : steps) {
    // A line may not cross itself, so cells already on it are skipped.
    if (std::ranges::count(line, line.back() + step) > 0) continue;
    std::vector<Vec2> longer = line;
    longer.push_back(line.back() + step);
    Explore(rule, first, longer, word + letter, accepted);
  }
}

TEST(ShapeRoutes, EachRuleAcceptsExactlyItsLinesInEveryRotation) {
  using S = ShapeHelper;
  // A word has one letter fewer than the shape has cells: FFLBB is the six cells of O6. Rules for
  // a mirror pair accept the words of both, as N4 does those of S4 and Z4. T4 and X5 accept no
  // unbroken line.
  const std::pair<Rule, Words> rules[] = {
      {S::CheckRouteI2, {"F"}},
      {S::CheckRouteV3, {"FL", "FR"}},
      {S::CheckRouteI3, {"FF"}},
      {S::CheckRouteI4, {"FFF"}},
      {S::CheckRouteO4, {"FLB", "FRB"}},
      {S::CheckRouteJ4, {"FFR", "FLL"}},
      {S::CheckRouteL4, {"FFL", "FRR"}},
      {S::CheckRouteF4, {"FFL", "FFR", "FLL", "FRR"}},
      {S::CheckRouteJ5, {"FFRB", "FLBB"}},
      {S::CheckRouteL5, {"FFLB", "FRBB"}},
      {S::CheckRouteF5, {"FFLB", "FFRB", "FLBB", "FRBB"}},
      {S::CheckRouteS4, {"FLF"}},
      {S::CheckRouteZ4, {"FRF"}},
      {S::CheckRouteN4, {"FLF", "FRF"}},
      {S::CheckRouteS5, {"FLLF"}},
      {S::CheckRouteZ5, {"FRRF"}},
      {S::CheckRouteN5, {"FLLF", "FRRF"}},
      {S::CheckRouteU5, {"FLLB", "FRRB"}},
      {S::CheckRouteO6, {"FFLBB", "FFRBB", "FLBBR", "FLLBR", "FRBBL", "FRRBL"}},
      {S::CheckRouteV5, {"FFLL", "FFRR"}},
      {S::CheckRouteM5, {"FLFL", "FRFR"}},
      {S::CheckRouteT4, {}},
      {S::CheckRouteX5, {}},
  };
  for (const auto& [rule, expected] : rules) {
    EXPECT_EQ(rule({}, 0), E_Route::CONT);
    for (Vec2 first : {VT2::Right, VT2::Up, VT2::Left, VT2::Down}) {
      Words accepted;
      Explore(rule, first, {Vec2(4), Vec2(4) + first}, "F", accepted);
      EXPECT_EQ(accepted, expected);
    }
  }
}

TEST(ShapeRoutes, BranchedShapesCanBeBegunAtTheirBranch) {
  std::vector<Vec2> stroke;
  const auto draw = [&](Vec2 cell) {
    stroke.push_back(cell);
    // Runs after each new cell and may reorder the stroke in place, so the rules below see the
    // changed order.
    ShapeHelper::CheckRounteInverted(stroke, static_cast<int>(stroke.size()));
  };
  // The stroke starts at the middle (1, 1), and its arms do not touch one another. The middle has
  // to move to second place, behind an arm. Four cells make a T4 and the start of an X5; the fifth
  // completes the X5 and is one too many for T4.
  for (Vec2 cell : {Vec2(1, 1), Vec2(2, 1), Vec2(0, 1), Vec2(1, 2)}) draw(cell);
  EXPECT_EQ(stroke[1], Vec2(1, 1));
  EXPECT_EQ(ShapeHelper::CheckRouteT4(stroke, 4), E_Route::TRUE);
  EXPECT_EQ(ShapeHelper::CheckRouteX5(stroke, 4), E_Route::CONT);
  draw({1, 0});
  EXPECT_EQ(ShapeHelper::CheckRouteX5(stroke, 5), E_Route::TRUE);
  EXPECT_EQ(ShapeHelper::CheckRouteT4(stroke, 5), E_Route::FAIL);
}

// This test starts no game, and without one even a single dot for D1 is refused.
TEST(ShapeRoutes, NoStrokeCountsOutsideTheGame) {
  const Vec2 dot[] = {{0, 0}};
  EXPECT_EQ(ShapeHelper::CheckRoute(E_ShapeType::D1, dot, 1), E_Route::FAIL);
}

}  // namespace
