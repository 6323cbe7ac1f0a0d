// The shared helpers: ids from the clock, board scopes, time texts, item ids, cells and the board's origin.
#include <gmock/gmock.h>

#include "core/types/gbv.h"
#include "core/types/pos.h"
#include "core/util/helper.h"
#include "core/util/svc_helper.h"
#include "engine/scene/node.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Checks the small helpers by worked values: each test calls them directly and compares with
// numbers or texts that can be followed by hand. The expected ids are put together from the same
// symbol look-ups as the real ones, so they state the order of the digits and pads and not the
// symbols themselves. Some helpers keep static results between calls, namely the crossed edges of
// the last scope and the board's origin, so there the order of the calls matters.
std::string Codes(std::initializer_list<int> indexes) {
  std::string text;
  for (int index : indexes) text += SvcHelper::getCode(index);
  return text;
}

// The pads run in a circle of 8: starting at 6, they would be 6, 7, 0, 1 and so on.
std::string Pads(int first, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += SvcHelper::getPad((first + i) % 8);
  return text;
}

TEST(SvcHelper, IdsAreBase32WithTheLowestDigitFirstAndPaddedToLength) {
  EXPECT_EQ(SvcHelper::makeUniqueID(0, 0), Codes({0}));
  EXPECT_EQ(SvcHelper::makeUniqueID(31, 0), Codes({31}));
  // 32 is 0 + 1 * 32, so the digits are 0 and then 1.
  EXPECT_EQ(SvcHelper::makeUniqueID(32, 0), Codes({0, 1}));
  EXPECT_EQ(SvcHelper::makeUniqueID(32, 8), Codes({0, 1}) + Pads(0, 6));
  // Two digits and six pads make up the length of 8. The pads start at 0 for 32 and at 1 for 33,
  // so neighbouring numbers differ there too.
  EXPECT_EQ(SvcHelper::makeUniqueID(33, 8), Codes({1, 1}) + Pads(1, 6));
  // 2^45 is 32^9 and needs ten digits: the length is a minimum, and a longer id is not cut.
  EXPECT_EQ(SvcHelper::makeUniqueID(int64_t{1} << 45, 8).size(), 10u);
  // Negative numbers give a single symbol: -64 that of digit 0, and -5 the one that stands for an
  // index outside the table.
  EXPECT_EQ(SvcHelper::makeUniqueID(-64, 0), Codes({0}));
  EXPECT_EQ(SvcHelper::makeUniqueID(-5, 0), std::string(1, SvcHelper::getCode(-1)));

  // The tables: distinct symbols, and no pad that reads as a digit.
  std::string symbols = Codes({}) + Pads(0, 8);
  for (int index = 0; index < 32; ++index) symbols += SvcHelper::getCode(index);
  // Sorting puts equal symbols side by side, so one look at neighbours finds any double among the
  // 8 pads and 32 digits.
  std::ranges::sort(symbols);
  EXPECT_EQ(std::ranges::adjacent_find(symbols), symbols.end());
  EXPECT_EQ(symbols.find(SvcHelper::getCode(32)), std::string::npos);
  EXPECT_EQ(symbols.find(SvcHelper::getPad(8)), std::string::npos);

  const std::string tuid = SvcHelper::makeTUID();
  EXPECT_EQ(tuid.size(), 8u);
  // The lowest 13 bits are dropped, so 2^13 becomes 1.
  EXPECT_EQ(SvcHelper::makeNoTUID(int64_t{1} << 13), SvcHelper::makeUniqueID(1, 8));
}

TEST(SvcHelper, RankEstimates) {
  // 500 lies midway between 1000 and 0, which gives 51 among 100. The best value gives 1, and a
  // value below the lower bound, 90 against 100, lands behind the whole 100.
  EXPECT_EQ(SvcHelper::distRanking(1000, 0, 500, 100), 51);
  EXPECT_EQ(SvcHelper::distRanking(1000, 0, 1000, 100), 1);
  EXPECT_EQ(SvcHelper::distRanking(1000, 100, 90, 100), 111);
}

// One case: the areas and their centre, then the cells and edges expected in that order. A cell is
// written as x * 100 + y, so 402 is x 4 and y 2.
struct Scope {
  std::vector<POS> range;
  POS center;
  std::vector<int> cells;
  std::vector<int> edges;
};

TEST(Helper, ScopesCoverTheirCellsAndNoteTheEdgesThatTheyCross) {
  std::vector<int> row2;
  for (int x = 0; x < 9; ++x) row2.push_back(x * 100 + 2);
  std::vector<int> column_then_row;
  for (int y = 0; y < 9; ++y) column_then_row.push_back(400 + y);
  for (int x = 0; x < 9; ++x) {
    // The cell 404 lies on both lines and is listed once, with the column that comes first.
    if (x != 4) column_then_row.push_back(x * 100 + 4);
  }
  // A side of -1 stands for the whole line: {-1, 1} is a row and {1, -1} a column. The 3 by 3 area
  // at the corner keeps only its four cells on the board, {1, 1} gives its centre even off the
  // board, 12 * 100 - 3 = 1197, and a side of -2 gives nothing.
  const Scope scopes[] = {
      {{{3, 3}}, {0, 0}, {0, 100, 1, 101}, {-100, -200, -201, -101}},
      {{{-1, 1}}, {4, 2}, row2, {}},
      {{{1, -1}, {-1, 1}}, {4, 4}, column_then_row, {}},
      {{{1, 1}}, {12, -3}, {1197}, {}},
      {{{4, 0}}, {8, 0}, {600, 700, 800}, {100}},
      {{{-2, 3}}, {4, 4}, {}, {}},
  };
  for (const Scope& scope : scopes) {
    EXPECT_THAT(Helper::GetScopePos(scope.range, scope.center, 9, 9), ElementsAreArray(scope.cells));
    // Takes no arguments: it answers for the GetScopePos() call just before it, so nothing may
    // come between the two.
    EXPECT_THAT(Helper::GetGimmickScopePos(), ElementsAreArray(scope.edges));
  }
  EXPECT_TRUE(Helper::GetScopePos({}, {4, 4}, 9, 9).empty());

  // The nine cells of the 3 by 3 area less the centre make 8; the whole row adds nothing. A single
  // cell therefore counts as 0.
  EXPECT_EQ(Helper::GetScopeSize(std::vector<POS>{{3, 3}, {-1, 1}}), 8);
  EXPECT_EQ(Helper::GetScopeSize(std::vector<POS>{{1, 1}}), 0);
  EXPECT_EQ(Helper::GetScopeSize(std::vector<POS>{{5, 2}}), 4);
  EXPECT_EQ(Helper::GetScopeSize({}), 0);
}

TEST(Helper, TimeTextsAndItemIds) {
  // Whole numbers are minutes. The minutes of the text are not padded, so 65 gives "1:5", and
  // below an hour the hours read "00".
  for (const auto& [minutes, text] : std::initializer_list<std::pair<int, std::string>>{
           {60, "1:0"}, {65, "1:5"}, {59, "00:59"}, {5, "00:5"}, {0, "00:0"}}) {
    std::string made;
    Helper::PutRemainTime(minutes, made);
    EXPECT_EQ(made, text) << minutes;
  }
  std::string made;
  // A float is taken as seconds: 150.5 is two full minutes.
  Helper::PutRemainTime(150.5f, made);
  EXPECT_EQ(made, "00:2");

  int hour = -1;
  int minute = -1;
  // The flag rounds up: 61 seconds are 2 minutes with it and 1 without.
  Helper::GetHourMin(61, true, hour, minute);
  EXPECT_EQ(std::pair(hour, minute), std::pair(0, 2));
  Helper::GetHourMin(61, false, hour, minute);
  EXPECT_EQ(std::pair(hour, minute), std::pair(0, 1));
  int day = -1;
  // 26 hours and one second are 1 day and 2 hours; even with the flag the spare second does not
  // make a third hour.
  Helper::GetDayHour(26 * 3600 + 1, true, day, hour);
  EXPECT_EQ(std::pair(day, hour), std::pair(1, 2));

  // No text, a text that is no time and a time gone by all count as nothing left.
  EXPECT_FALSE(Helper::GetIsRemainTime(""));
  EXPECT_FALSE(Helper::GetIsRemainTime("soon"));
  EXPECT_FALSE(Helper::GetIsRemainTime("2001-01-01 00:00:00"));
  EXPECT_TRUE(Helper::GetIsRemainTime("2999-01-01 00:00:00"));

  EXPECT_EQ(Helper::GetItemType(411011), E_ItemType::Shop);
  EXPECT_EQ(Helper::GetSubIndex(411011, 2), 1);
  EXPECT_THAT(Helper::GetArrayString("a//b", '/'), ElementsAre("a", "", "b"));
  EXPECT_TRUE(Helper::GetArrayString("", '/').empty());
}

TEST(Helper, CellsFromTextsAndVectors) {
  EXPECT_EQ(POS("3:7"), POS(3, 7));
  // Anything but exactly two parts gives the cell 0, 0, whereas an empty part, as in ":5", reads
  // as 0 by itself.
  EXPECT_EQ(POS("3"), POS(0, 0));
  EXPECT_EQ(POS("3:7:1"), POS(0, 0));
  EXPECT_EQ(POS(":5"), POS(0, 5));
  // Cuts towards zero, so -0.5 becomes 0 and not -1.
  EXPECT_EQ(POS(Vec2(2.9f, -0.5f)), POS(2, 0));
  EXPECT_EQ(POS::FromCode(POS(8, 3).Code()), POS(8, 3));
}

// A component that copies, with fields of several kinds and a class below it.
class Keeper : public Component {
 public:
  // Marks the class as one that may be copied. Classes below it inherit the mark; Plain has none
  // and is refused.
  static constexpr bool kCopies = true;
  int count = 0;
  std::string name;
  Handle<Node> target;
};

// The extra field shows whether a copy made through a pointer to Keeper takes the whole object or
// only the Keeper part.
class SpecialKeeper final : public Keeper {
 public:
  bool special = false;
};

class Plain final : public Component {};

TEST(Helper, ACopiedComponentIsOfItsOwnClassWithItsFieldsAndLivesOnItsNewNode) {
  Node& source = Node::Create("Source");
  auto& original = source.Add<SpecialKeeper>();
  original.count = 3;
  original.name = "three";
  original.target = source;
  original.special = true;

  Node& destination = Node::Create("Destination");
  Keeper* copy = Helper::CopyComponent<Keeper>(&original, &destination);
  ASSERT_NE(copy, nullptr);
  // The fields are copied, but the tie to a node is not: the copy belongs to the destination.
  EXPECT_EQ(&copy->GetNode(), &destination);
  EXPECT_EQ(destination.Get<Keeper>(), copy);
  EXPECT_TRUE(copy->IsActiveAndEnabled());
  const auto* special = dynamic_cast<const SpecialKeeper*>(copy);
  ASSERT_NE(special, nullptr);
  EXPECT_TRUE(special->special);
  EXPECT_EQ(copy->count, 3);
  EXPECT_EQ(copy->name, "three");
  EXPECT_EQ(copy->target.Get(), &source);  // still the original's

  copy->count = 4;
  EXPECT_EQ(original.count, 3);
  EXPECT_EQ(&original.GetNode(), &source);

  // A refused copy gives null and leaves no half-made component on the destination, as the next
  // line checks.
  EXPECT_EQ(Helper::CopyComponent(&source.Add<Plain>(), &destination), nullptr);
  EXPECT_EQ(destination.Get<Plain>(), nullptr);
  EXPECT_EQ(Helper::CopyComponent<Keeper>(nullptr, &destination), nullptr);
}

TEST(GBV, TheOriginIsComputedOnceForTheStandardCellAndAgainOnRequest) {
  // Read before this test makes any call, so these are the values the statics start with.
  EXPECT_FLOAT_EQ(GBV::pos0X, -3.15f);
  EXPECT_FLOAT_EQ(GBV::pos0Y, -3.61f);
  GBV::ResetCalcPivotZero(80);
  // The middle of nine cells is the one at index 4, so the origin lies four cells back: -4 * 80.
  EXPECT_FLOAT_EQ(GBV::pos0X, -320);
  EXPECT_FLOAT_EQ(GBV::pos0Y, -320);
  GBV::CalcPivotZero();
  // The first plain call computes for the standard cell, -4 * 76, and overwrites what was set on
  // request.
  EXPECT_FLOAT_EQ(GBV::pos0X, -304);
  GBV::ResetCalcPivotZero(90);
  GBV::CalcPivotZero();
  // The second plain call computes nothing more, so the -4 * 90 from the request stays.
  EXPECT_FLOAT_EQ(GBV::pos0Y, -360);
}

}  // namespace
