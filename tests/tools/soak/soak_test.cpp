/*
 * Draws preferences for a run of seeds and checks what a stage road or endless game draw may hold,
 * then starts a driver on one stage road draw and compares what MyCollection reports with it. Both
 * tests get their skill entries from CollectionSkills and look up the drawn pairs by name through
 * a map.
 */
#include "soak/soak.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <set>

#include "core/state/my_collection.h"
#include "data/records/meta.h"
#include "driver/driver.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr int kSeeds = 300;

// A key that is assigned twice keeps its last value.
std::map<std::string, std::string> Named(const Options::Assignments& prefs) {
  std::map<std::string, std::string> named;
  for (const auto& [key, value] : prefs) named[key] = value;
  return named;
}

std::vector<SkillEntry> Skills() {
  const TempFolder folder;
  return CollectionSkills(Options{.data_dir = folder.Path()});
}

TEST(DrawnPrefs, GiveEachStageRoadPlayerTwoOfTheCollectionsSkillEntriesAndEveryEntryASlotInSomeGame) {
  const std::vector<SkillEntry> skills = Skills();
  std::set<int> indexes;
  for (const SkillEntry& entry : skills) indexes.insert(entry.index);
  // Those of the stage road alone, and those that the endless game lends.
  for (int index : {602002, 602006, 602007, 602105, 602106, 602001, 602101}) EXPECT_THAT(indexes, Contains(index));
  EXPECT_THAT(indexes, Not(Contains(603002))) << "a buff entry";

  std::set<int> in_slot[2];
  int stage_road = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937_64 random(seed);
    const std::map<std::string, std::string> prefs = Named(DrawnPrefs(random, skills));
    if (prefs.at("InfiniteGame") == "1") {
      EXPECT_FALSE(prefs.contains("Collection") || prefs.contains("QuickSlotInfo")) << "the endless game lends its own";
      continue;
    }
    // Only draws without the endless game get this far, so the two sets below hold stage road
    // slots alone.
    ++stage_road;
    int first = 0, second = 0;
    // The text must hold two numbers: "602002/602105" gives 602002 for the first slot and 602105
    // for the second. ASSERT ends the test here, so that unread zeros never reach the sets.
    ASSERT_EQ(std::sscanf(prefs.at("QuickSlotInfo").c_str(), "%d/%d", &first, &second), 2);
    EXPECT_NE(first, second);
    in_slot[0].insert(first);
    in_slot[1].insert(second);
  }
  // With 300 seeds, at least 101 must draw the stage road.
  EXPECT_GT(stage_road, kSeeds / 3);
  // Equality works both ways: each slot has held every entry, and nothing that is no skill entry.
  for (const std::set<int>& slot : in_slot) EXPECT_EQ(slot, indexes);
}

// The game reads the drawn preferences as a collection of its own: both entries owned, the skills' rows found.
TEST(DrawnPrefs, AreStoredAsTheGameReadsItsOwnedAndEquippedEntries) {
  const std::vector<SkillEntry> skills = Skills();
  std::mt19937_64 random;
  Options::Assignments prefs;
  // The empty start forces a first draw; a draw of the endless game has no QuickSlotInfo and moves
  // on to the next seed.
  for (int seed = 1; !Named(prefs).contains("QuickSlotInfo"); ++seed) {
    random.seed(seed);
    prefs = DrawnPrefs(random, skills);
  }
  const std::map<std::string, std::string> named = Named(prefs);

  const TempFolder folder;
  // Declared after the folder, so the driver is gone before its data folder is.
  const Driver driver(Options{.data_dir = folder.Path(), .prefs = prefs});
  // The title reads the collection once it has read the tables.
  ASSERT_TRUE(RunUntil([&] {
    return fmt::format("{}/{}", MyCollection::GetQuickSlotInfo(0), MyCollection::GetQuickSlotInfo(1)) ==
           named.at("QuickSlotInfo");
  }));
  for (int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    const MyCollection::Collection* entry = MyCollection::GetInfo(MyCollection::GetQuickSlotInfo(slot));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->TableInfo, nullptr);
    EXPECT_EQ(entry->TableInfo->e_ApplyType, E_CollectionApplyType::Skill);
    EXPECT_GE(entry->i_Level, 1) << "owned";
    EXPECT_TRUE(entry->TableSelectSkillInfo && entry->TableAutoSkillInfo);
    // An entry 602002 at level 3 must stand in the drawn text as "602002:3:".
    EXPECT_THAT(named.at("Collection"), testing::HasSubstr(fmt::format("{}:{}:", entry->i_Index, entry->i_Level)));
  }
}

}  // namespace
