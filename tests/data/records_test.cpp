/*
 * Loads small tables written for each test and checks how the records turn their cells into
 * values: lists by level, enumerations, abilities, ranges and weighted draws. Most tests go
 * through OneRow, which writes a single row, reads it back with the real loader and lends out the
 * record. Draws are checked by Tally, which seeds the generator and counts 4000 answers, so the
 * expected counts are shares of 4000. Much of the weight lies on empty, short and malformed cells,
 * where a record falls back to a default, logs or throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/loaders.h"
#include "engine/base/random.h"
#include "support/log_capture.h"
#include "table_files.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads one row of a record's table and hands out the record.
template <class Key, class Record>
class OneRow {
 public:
  // Throws because a fatal gtest assertion cannot be used in a constructor. An exception from the
  // loader passes through unchanged, which lets a test expect TableError from building a row.
  OneRow(std::initializer_list<TableRow::value_type> row) {
    files_.WriteRecords<Record>("records", {TableRow(row)});
    if (!loader_.Init() || loader_.GetAll().size() != 1) throw std::runtime_error("the row was not read");
  }
  OneRow(const OneRow&) = delete;
  // The record belongs to loader_, so the pointer is good only while this object lives. A
  // temporary such as Shop(...) lasts to the end of its expression, which is enough for a single
  // call.
  const Record* operator->() const { return &loader_.GetAll().begin()->second; }

 private:
  TableFiles files_;
  RecordDB<Key, Record> loader_{"records"};
};

using Stone = OneRow<std::string, Table::DolInfo>;
using Gimmick = OneRow<std::string, Table::GimmickInfo>;
using Capsule = OneRow<std::string, Table::CapsuleInfo>;
using Skill = OneRow<int, Table::SkillInfo>;
using Shop = OneRow<int, Table::ShopInfo>;
using Guide = OneRow<int, Table::GuideInfo>;

// How often each answer comes in `draws` draws.
std::map<std::string, int> Tally(const std::function<std::string()>& draw, int draws = 4000) {
  // Seeding at every call gives each tally the same sequence on every run, so the tolerances do
  // not depend on luck. An answer that never came has no key, and at() throws for it.
  Random::Seed(7);
  std::map<std::string, int> tally;
  for (int i = 0; i < draws; ++i) ++tally[draw()];
  return tally;
}

TEST(Records, LevelListsAnswerTheFirstEntryOutsideTheirLength) {
  const Stone stone({{"s_Index", "s"}, {"sa_LevelScore", "10/20/30"}});
  const Stone plain({{"s_Index", "p"}});
  // Levels count from 1, so 1 reads 10 and 3 reads 30. Both 4 and 0 lie outside the list and fall
  // back to the first entry, 10.
  const std::pair<int, int> cases[] = {{1, 10}, {3, 30}, {4, 10}, {0, 10}};
  for (const auto& [level, score] : cases) EXPECT_EQ(stone->GetLevelScore(level), score) << level;
  // With no list there is no first entry to fall back to, and the answer is 0.
  EXPECT_EQ(plain->GetLevelScore(2), 0);
  EXPECT_EQ(plain->GetLevelLength(), 0);
}

TEST(Records, EnumerationCellsIgnoreCaseAndAnEmptyCellKeepsTheFirstMember) {
  const Stone stone({{"s_Index", "s"}, {"e_LineClearDamageType", "DEATH"}, {"e_BombDamageType", "immune"}});
  EXPECT_EQ(stone->GetDamageType(E_AttackType::LineClear), E_DamageApplyType::Death);
  EXPECT_EQ(stone->GetDamageType(E_AttackType::Bomb), E_DamageApplyType::Immune);
  // The row has no cell for Item, so it reads Normal, while ForceKill on the next line answers
  // Max.
  EXPECT_EQ(stone->GetDamageType(E_AttackType::Item), E_DamageApplyType::Normal);
  EXPECT_EQ(stone->GetDamageType(E_AttackType::ForceKill), E_DamageApplyType::Max);
  EXPECT_FALSE(stone->c_Ability);
  // An unknown name is not replaced by a default: reading the row already fails.
  EXPECT_THROW(Stone({{"s_Index", "s"}, {"e_ItemDamageType", "sometimes"}}), TableError);
}

TEST(Records, AbilityCellsGiveAKindWithACountOrAContent) {
  struct Case {
    std::string_view cell;
    E_Ability ability;
    int count;
    std::string_view content;
  };
  // What follows the colon decides: a number becomes the count, anything else the content, with
  // the count left at 1.
  const Case cases[] = {{"RandGen", E_Ability::RandGen, 1, ""},
                        {"TransferByUser:3", E_Ability::TransferByUser, 3, ""},
                        {"transferbyuser:rock_1", E_Ability::TransferByUser, 1, "rock_1"},
                        {"", E_Ability::None, 1, ""}};
  for (const Case& c : cases) {
    const AbilityInfo ability(c.cell);
    EXPECT_EQ(ability.e_Ability, c.ability) << c.cell;
    EXPECT_EQ(ability.i_Count, c.count) << c.cell;
    EXPECT_EQ(ability.s_Content, c.content) << c.cell;
  }
}

TEST(Records, AbilityTargets) {
  const Stone stone({{"s_Index", "s"}, {"e_Ability", "PropaByTurn"}, {"sa_AbilityDol", "a/b"}});
  ASSERT_TRUE(stone->c_Ability);
  EXPECT_TRUE(stone->IsHaveAbility(E_Ability::PropaByTurn));
  EXPECT_EQ(stone->c_Ability->GetTargetByUser(), "a");
  EXPECT_TRUE(stone->c_Ability->GetIsTarget("b"));
  // Target names are compared with their case, unlike the names in enumeration cells.
  EXPECT_FALSE(stone->c_Ability->GetIsTarget("B"));
  // The map is sorted and must hold exactly these two keys, so both targets are drawn and nothing
  // else is.
  EXPECT_THAT(Tally([&] { return stone->c_Ability->GetRandomTargetByUser(); }),
              ElementsAre(testing::Key("a"), testing::Key("b")));

  AbilityInfo none("RandGen");
  // An empty cell must give no target at all, not one target with an empty name. Otherwise
  // GetIsTarget("") would be true.
  none.SetTarget("");
  EXPECT_EQ(none.GetTargetByUser(), "");
  EXPECT_EQ(none.GetRandomTargetByUser(), "");
  EXPECT_FALSE(none.GetIsTarget(""));

  AbilityInfo named("Portal:2");
  named.SetTarget("x");
  named.SetEffectName("swirl");
  // A copy takes the count and the targets along but starts without an effect name.
  const AbilityInfo copy = named.Copy();
  EXPECT_EQ(copy.s_EffectName, "");
  EXPECT_EQ(copy.i_Count, 2);
  EXPECT_THAT(copy.sa_Target, ElementsAre("x"));
}

TEST(Records, CapsulesListTheirAbilities) {
  const Capsule capsule({{"s_Index", "c"}, {"ea_Ability", "PropaByTurn/EatByTurn:2"}});
  EXPECT_TRUE(capsule->IsHaveAbility(E_Ability::EatByTurn));
  EXPECT_EQ(capsule->ca_Ability[1].i_Count, 2);
  EXPECT_FALSE(capsule->IsHaveAbility(E_Ability::RandGen));
}

TEST(Records, GimmickRangesTakeOneValueForBoth) {
  // A single number serves as minimum and maximum. The second row has no e_CreatePosition and so
  // shows the default, R_All.
  const Gimmick one({{"s_Index", "g"}, {"sa_MoveRange", "2"}, {"e_CreatePosition", "lr"}});
  const Gimmick two({{"s_Index", "g"}, {"sa_MoveRange", "1/3"}});
  EXPECT_EQ(one->i_MoveMin, 2);
  EXPECT_EQ(one->i_MoveMax, 2);
  EXPECT_EQ(one->e_CreatePos, E_GimmickCreatePos::LR);
  EXPECT_EQ(two->i_MoveMin, 1);
  EXPECT_EQ(two->i_MoveMax, 3);
  EXPECT_EQ(two->e_CreatePos, E_GimmickCreatePos::R_All);
}

TEST(Records, IdleAnimationsArePickedByRateAndMalformedItemsNever) {
  const Stone even({{"s_Index", "s"}, {"sa_Eff_Idle", "None:50/blink:50"}});
  // The rates are stored as running sums: 50, then 50 + 50 = 100. A draw over the last sum falls
  // to either name half the time, about 2000 of 4000.
  EXPECT_THAT(even->Array_IdleRate, ElementsAre(50, 100));
  const std::map<std::string, int> tally = Tally([&] { return even->GetRandIdleAni(); });
  EXPECT_NEAR(tally.at("None"), 2000, 200);
  EXPECT_NEAR(tally.at("blink"), 2000, 200);

  const Stone broken({{"s_Index", "s"}, {"sa_Eff_Idle", "wink:10/bad/nod:30"}});
  // The item without a rate keeps its place, with an empty name and the bound 0, so names and
  // rates stay aligned. The sum goes on past it, 10 + 30 = 40, and no draw can land on the 0.
  EXPECT_THAT(broken->Array_IdleName, ElementsAre("wink", "", "nod"));
  EXPECT_THAT(broken->Array_IdleRate, ElementsAre(10, 0, 40));
  EXPECT_THAT(Tally([&] { return broken->GetRandIdleAni(); }), testing::Not(testing::Contains(testing::Key(""))));

  const Stone none({{"s_Index", "s"}});
  EXPECT_EQ(none->GetRandIdleAni(), "");
}

TEST(Records, BlocksThatCannotBeReadKeepAnEmptyChoice) {
  TableFiles files;
  // The first entry lacks the stone after its colon. It is logged but still takes up a choice, so
  // half of the draws return an empty index.
  files.WriteRecords<Table::BlockInfo>("blockdb", {{{"s_Index", "b"}, {"sa_ShapeDol", "I3/L4:rock"}}});
  LogCapture log;
  BlockDB blocks("blockdb");
  ASSERT_TRUE(blocks.Init());
  const Table::BlockInfo& block = *blocks.GetInfo("b");
  const std::map<std::string, int> tally = Tally([&] { return block.GetBlockShapeDol().s_DolIndex; });
  EXPECT_NEAR(tally.at("rock"), 2000, 200);
  EXPECT_NEAR(tally.at(""), 2000, 200);
  EXPECT_THAT(log.errors, ElementsAre("BlockDB의 sa_ShapeDol 필드의 정보가 잘못되었습니다"));
}

TEST(Records, SkillScopesHoldFromTheirLevelOn) {
  // Entries are a level, a colon and positions, with semicolons between positions. The entry with
  // the highest level not above the one asked for applies: 2 still uses that of 1, and 8 that of
  // 3. Level 0 gets the first entry, but a negative level gets null.
  const Skill skill({{"i_Index", "1"}, {"sa_LevelScope", "1:1^1/3:3^3;5^1/3:9^9"}, {"sa_LevelMaxGauge", "4/6"}});
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 3}, {8, 3}};
  for (const auto& [level, scope] : cases) EXPECT_EQ(skill->GetLevelScope(level)->Level, scope) << level;
  EXPECT_EQ(skill->GetLevelScope(-1), nullptr);
  EXPECT_THAT(skill->GetLevelScope(3)->Scopes, ElementsAre(POS(3, 3), POS(5, 1)));  // the first definition stays
  EXPECT_EQ(skill->GetMaxGauge(2), 6);
  // Gauges do not hold on like the scopes. Level 3 is past the two values and goes back to the
  // first, 4.
  EXPECT_EQ(skill->GetMaxGauge(3), 4);
  EXPECT_EQ(skill->GetLevelScore(1), 0);
  EXPECT_EQ(skill->e_SkillType, E_SkillType::Magnet);
  EXPECT_EQ(skill->e_UseEffectType, E_EffectType::Max);
}

TEST(Records, ASkillWithOneTargetStoneTargetsItAtEveryLevel) {
  const Skill one({{"i_Index", "1"}, {"sa_LevelTargetDol", "rock"}});
  const Skill none({{"i_Index", "2"}});
  for (int level : {1, 2, 5}) {
    EXPECT_EQ(one->GetTargetDol(level), "rock");
    EXPECT_TRUE(one->IsTargetDol("rock", level));
    EXPECT_FALSE(one->IsTargetDol("ice", level));
    // A skill without targets must not match an empty name, which a plain comparison with an empty
    // target would do.
    EXPECT_FALSE(none->IsTargetDol("", level));
  }
}

TEST(Records, RandomBoxesDrawByRateOrEvenly) {
  TableFiles files;
  // Box 7001 has rates of 1, 0 and 3, so "a" gets a quarter of the draws, 1000 of 4000, and "b"
  // none. Box 7002 has three stones but two rates. Its rates are set aside with a warning, and
  // each stone gets a third, about 1333.
  files.WriteRecords<Table::zFuncRandBox>("zfuncrandboxdb",
                                          {{{"i_Index", "7001"}, {"sa_Dol", "a/b/c"}, {"sa_Rate", "1/0/3"}},
                                           {{"i_Index", "7002"}, {"sa_Dol", "a/b/c"}, {"sa_Rate", "1/2"}}});
  files.WriteRecords<Table::zFuncSkillGauge>(
      "zfuncskillgaugedb", {{{"i_Index", "8001"}, {"sa_AddGage", "5/10"}}, {{"i_Index", "8002"}, {"sa_AddGage", "7"}}});
  files.WriteRecords<Table::zFuncMoney>("zfuncmoneydb", {{{"i_Index", "5001"}, {"sa_AddCoin", "9"}}});
  LogCapture log;
  zFuncDB functions;
  functions.Init();
  // GetInfo answers for rows of several tables through one base type. The cast to a reference
  // throws if the row is of another type, so a mix-up fails the test.
  const auto& weighted = dynamic_cast<const Table::zFuncRandBox&>(*functions.GetInfo(7001));
  const auto& even = dynamic_cast<const Table::zFuncRandBox&>(*functions.GetInfo(7002));
  const std::map<std::string, int> by_rate = Tally([&] { return weighted.GetRandDol(); });
  EXPECT_FALSE(by_rate.contains("b"));
  EXPECT_NEAR(by_rate.at("a"), 1000, 150);
  const std::map<std::string, int> evenly = Tally([&] { return even.GetRandDol(); });
  EXPECT_NEAR(evenly.at("b"), 1333, 150);
  EXPECT_THAT(log.warnings, testing::Contains("ItemRandBox - SetInfo() : 돌 배열과 확률 배열의 갯수가 맞지 않음"));

  const auto& gauge = dynamic_cast<const Table::zFuncSkillGauge&>(*functions.GetInfo(8001));
  const std::map<std::string, int> gauges = Tally([&] { return std::to_string(gauge.GetAddGauge()); });
  // The upper bound of 5/10 is not drawn: the answers are 5 to 9. A single value, as in row 8002,
  // is returned as it is.
  EXPECT_THAT(gauges, ElementsAre(testing::Key("5"), testing::Key("6"), testing::Key("7"), testing::Key("8"),
                                  testing::Key("9")));
  EXPECT_EQ(dynamic_cast<const Table::zFuncSkillGauge&>(*functions.GetInfo(8002)).GetAddGauge(), 7);
  const auto& money = dynamic_cast<const Table::zFuncMoney&>(*functions.GetInfo(5001));
  // With only one amount in the cell the maximum stays 0 and is not set to 9.
  EXPECT_EQ(money.i_MaxMoney, 0);
  EXPECT_EQ(money.e_MoneyType, E_Money::Coin);
}

TEST(Records, BuyItemsAndTheKindOfAShopRow) {
  // The parts are an item, a least count and a greatest count. With two parts the count serves as
  // both, and a cell with four parts is not read at all, which leaves zeros.
  const Table::ShopBuyItemInfo cases[] = {Table::ShopBuyItemInfo("100001:5"), Table::ShopBuyItemInfo("100001:5:9"),
                                          Table::ShopBuyItemInfo("1:2:3:4")};
  EXPECT_EQ(std::tie(cases[0].i_ItemId, cases[0].i_MinCount, cases[0].i_MaxCount), std::tuple(100001, 5, 5));
  EXPECT_EQ(std::tie(cases[1].i_ItemId, cases[1].i_MinCount, cases[1].i_MaxCount), std::tuple(100001, 5, 9));
  EXPECT_EQ(std::tie(cases[2].i_ItemId, cases[2].i_MinCount, cases[2].i_MaxCount), std::tuple(0, 0, 0));

  const std::pair<std::string, E_ShopItemType> kinds[] = {{"200001:1", E_ShopItemType::SkillItem},
                                                          {"602001:1", E_ShopItemType::Collection},
                                                          {"100001:1", E_ShopItemType::Goods}};
  for (const auto& [item, kind] : kinds)
    EXPECT_EQ(Shop({{"i_Index", "1"}, {"sa_LinkItemCount", item}})->e_ShopItemType(), kind);
  // The same item made a SkillItem above. A filled s_Resource takes precedence over the linked
  // item and makes the row Goods.
  EXPECT_EQ(Shop({{"i_Index", "1"}, {"s_Resource", "coins"}, {"sa_LinkItemCount", "200001:1"}})->e_ShopItemType(),
            E_ShopItemType::Goods);
}

TEST(Records, PackagesFillTheirSlotsFromValidItemsOnly) {
  // The second entry has item 0 and leaves Item2 empty, yet the later ones do not move up: 100002
  // is still in Item3. The list has six entries, one more than Item5 needs.
  const OneRow<int, Table::PackageInfo> package({{"i_Index", "1"}, {"sa_Items", "100001:10/0:3/100002:2/1:1/1:1/9:9"}});
  EXPECT_EQ(package->Item1->i_ItemCount, 10);
  EXPECT_FALSE(package->Item2);
  EXPECT_EQ(package->Item3->i_ItemIndex, 100002);
  EXPECT_TRUE(package->Item5);
}

TEST(Records, BuffValuesByLevel) {
  const OneRow<int, Table::BuffInfo> time({{"i_Index", "1"}, {"sa_LevelValue", "1.5/2/3"}});
  const OneRow<int, Table::BuffInfo> stones({{"i_Index", "2"}, {"e_Type", "timedol"}, {"sa_LevelValue", "1/2"}});
  // Levels 0 and 4 are outside the three values and read the first, 1.5.
  const std::pair<int, float> cases[] = {{0, 1.5f}, {1, 1.5f}, {3, 3}, {4, 1.5f}};
  for (const auto& [level, value] : cases) EXPECT_FLOAT_EQ(time->GetLevelValue(level), value) << level;
  // For a row of type timedol the level values are not given out as numbers, so even a level
  // inside the list answers 0.
  EXPECT_FLOAT_EQ(stones->GetLevelValue(2), 0);
}

TEST(Records, AGuideShowsAMissionWhenOneOfItsPicturesIsOne) {
  // The pictures start after the number. The mission prefix counts in any position and in any
  // case.
  const std::pair<std::string, bool> cases[] = {{"Up/UI_Guide/1/mission:score", true},
                                                {"Up/UI_Guide/1/Dol:rock/MISSION:lines", true},
                                                {"Up/UI_Guide/1", false},
                                                {"Up/UI_Guide/1/Dol:rock", false}};
  for (const auto& [items, mission] : cases) {
    EXPECT_EQ(Guide({{"i_Index", "1"}, {"sa_Value", items}})->GetIsMissionInfo(), mission) << items;
  }
}

TEST(Records, ExploreSkillsAreDrawnByTheirPercentageAndTheFirstOfAKeyStays) {
  // The third entry repeats skill 90101 at level 1 and is dropped together with its share of 5.
  // The total is then 3 + 1 = 4, so 90101 gets 3000 of 4000 draws and 90102 gets 1000.
  const OneRow<int, Table::ExploreInfo> explore({{"i_Index", "1"},
                                                 {"sa_SkillPercentage", "3/1/5"},
                                                 {"sa_SkillIndex", "90101/90102/90101"},
                                                 {"sa_SkillLevel", "1/1/1"},
                                                 {"sa_SkillGauge", "5/5/5"},
                                                 {"sa_SkillReadyTime", "1/2/3"}});
  const std::map<std::string, int> tally =
      Tally([&] { return std::to_string(explore->GetRandomSkill()->i_SkillIndex); });
  EXPECT_NEAR(tally.at("90101"), 3000, 200);
  EXPECT_NEAR(tally.at("90102"), 1000, 200);
  // The key is the skill index followed by the level, 90101 and 1. The ready time 1 shows that the
  // first entry was kept and not overwritten by the third with its 3.
  EXPECT_FLOAT_EQ(explore->dic_Skill.at(901011).f_SkillReadyTime, 1);
}

TEST(Records, EnumerationsSetOnlyFromAFilledCellKeepTheirStart) {
  // These rows leave the enumeration cells out, so what is read below are the values the members
  // start with.
  const OneRow<std::string, Table::MissionInfo> mission({{"s_Index", "m"}});
  const OneRow<int, Table::GoodsInfo> goods({{"i_Index", "1"}});
  const OneRow<int, Table::ShopInfo> shop({{"i_Index", "1"}, {"sa_LinkItemCount", "100001:1"}});
  EXPECT_EQ(mission->e_TargetType, E_MissionTargetType::None);
  EXPECT_EQ(mission->e_Process, E_MissionProcess::Max);
  EXPECT_EQ(goods->e_Type, E_GoodsType::Max);
  EXPECT_EQ(shop->e_BuyMoney, E_Money::Coin);
}

TEST(Records, ATemplateOfAMemberThatDoesNotExistIsLoadedAndLogged) {
  LogCapture log;
  const OneRow<std::string, Table::EnumPrefabInfo> known({{"s_Index", "D1"}, {"s_EnumType", "E_ShapeType"}});
  EXPECT_THAT(log.errors, IsEmpty());
  // A name the enumeration lacks costs only an error in the log. The row is still loaded, so the
  // record must not be taken as proof that the member exists.
  const OneRow<std::string, Table::EnumPrefabInfo> unknown({{"s_Index", "Q9"}, {"s_EnumType", "E_ShapeType"}});
  EXPECT_EQ(unknown->s_Index, "Q9");
  EXPECT_THAT(log.errors, ElementsAre("GameDefine.E_ShapeType의 Enum에는 Q9값이 정의 되어 있지 않습니다."));
}

}  // namespace
