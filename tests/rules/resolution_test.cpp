// Placements on small boards, resolved by the cascade: lines, crossings, gravity and damage.
#include "board/board_fixture.h"
#include "board/cache_resource.h"
#include "core/state/backup_manager.h"
#include "core/state/my_buff.h"
#include "rules/mode/ingame_mission.h"
#include "support/log_capture.h"

namespace {

class Resolution : public BoardFixture {
 protected:
  // Builds a board of the picture's size from its top row down. A letter is a plain stone of that colour, a digit
  // a rock of that many levels, 'S' steel, 'P' a pillar, 'c' a clam; '_' is a wall tile and 'x' an empty tile, '='
  // a pipe and '~' a pipe that lets stones fall.
  void Lay(const Picture& rows) {
    Resize(rows.front().size(), rows.size());
    stage.MapTiles->Tiles.clear();
    stage.MapDols->Blocks.clear();
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        const int row = rows.size() - 1 - y;
        const char cell = rows[y][x];
        static const std::map<char, std::string> kTiles = {
            {'_', "tile_wall"}, {'x', "tile_x"}, {'=', "tile_pipe_firm"}, {'~', "tile_pipe_fall"}};
        const auto tile = kTiles.find(cell);
        AddTile(x, row, tile == kTiles.end() ? "tile_normal" : tile->second);
        if (const std::string stone = StoneOf(cell); !stone.empty()) AddStone(x, row, stone);
      }
    }
    Build();
    IngameMission::i_PlayScore = 0;
    User().levelPoint = 0;
    ASSERT_TRUE(driver->WaitUntilReady());
  }

  // Drops that shape with the lower left corner of its box on the cell, and waits until the board is still.
  void Place(std::string_view shape, IVec2 corner) {
    Deal(shape);
    driver->Place(0, corner);
    ASSERT_TRUE(driver->WaitUntilReady());
  }

  // Compares the board with a picture in which any stone that is not plain reads as #.
  static void ExpectRows(const Picture& rows) { EXPECT_EQ(Rows(), rows); }

  std::string StoneAt(int x, int y) const {
    const BaseDol* dol = User().GetDol(x, y);
    return dol ? dol->TableInfo->s_Index : "";
  }

 private:
  static std::string StoneOf(char cell) {
    static const std::map<char, std::string> kStones = {{'b', "stone_blue"}, {'g', "stone_green"},  {'r', "stone_rose"},
                                                        {'t', "stone_teal"}, {'v', "stone_violet"}, {'1', "rock_1"},
                                                        {'2', "rock_2"},     {'3', "rock_3"},       {'S', "steel"},
                                                        {'P', "pillar"},     {'c', "clam"}};
    const auto found = kStones.find(cell);
    return found == kStones.end() ? "" : found->second;
  }
};

// The single block is yellow, the line of two lime, the line of three blue. A cleared plain stone scores its own
// score at level one and the level.
constexpr int kClearedStone = 1 + 1;

// An upright line of two at the lower right completes two rows and a column.
const std::vector<std::string> kTwoRowsAndAColumnOpen = {
    "...b",
    "...b",
    "bbb.",
    "bbb.",
};

TEST_F(Resolution, AFullRowClearsAndScoresItsCellsAndOneLevelPoint) {
  Lay({
      "....",
      "bbb.",
  });
  Place("D1", {3, 0});
  EXPECT_EQ(Rows(), (Picture{"....", "...."}));
  EXPECT_EQ(IngameMission::i_PlayScore, 1 + 4 * kClearedStone);
  EXPECT_EQ(User().levelPoint, 1);
}

TEST_F(Resolution, LinesAreFullOnlyWhenEveryCellIsTakenAndOneStoneClearsLines) {
  struct Case {
    const char* name;
    Picture board;
    Picture after;
  };
  const Case cases[] = {
      // A wall counts as taken; an empty tile and a free cell do not.
      {"wall", {"....", "b_b."}, {"....", "...."}},
      {"empty tile", {"....", "bxb."}, {"....", "b.by"}},
      {"gap", {"....", "b.b."}, {"....", "b.by"}},
      // Steel shrugs off the clear that the yellow stone brings about, and then sinks into the yellow stone's cell.
      // A row of steel alone is not full.
      {"steel", {"....", "SSSS", "SSS."}, {"....", "###.", "####"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Lay(test.board);
    Place("D1", {3, 0});
    EXPECT_EQ(Rows(), test.after);
  }
}

TEST_F(Resolution, RowsAndColumnsClearedTogetherScoreTheirCrossBonus) {
  Lay(kTwoRowsAndAColumnOpen);
  Place("I2", {3, 0});
  ExpectRows({
      "....",
      "....",
      "....",
      "....",
  });
  // Two cells, ten cleared stones, and two rows times one column times level one times ten.
  EXPECT_EQ(IngameMission::i_PlayScore, 2 + 10 * kClearedStone + 20);
  EXPECT_EQ(User().levelPoint, 3);
}

TEST_F(Resolution, TheLineClearBuffScoresEachLineWhetherOrNotItsSweepIsShown) {
  MyBuff::i_LineClearScore = 7;
  CacheResource& cache = CacheResource::Instance();
  const Template* sweep = cache.PrefabLCEffect;
  for (const Template* shown : {sweep, static_cast<const Template*>(nullptr)}) {
    SCOPED_TRACE(shown ? "with its sweep" : "without a sweep");
    cache.PrefabLCEffect = shown;
    Lay(kTwoRowsAndAColumnOpen);
    Place("I2", {3, 0});
    // As without the buff, and seven for each of the two rows and the column.
    EXPECT_EQ(IngameMission::i_PlayScore, 2 + 10 * kClearedStone + 20 + 3 * 7);
  }
  cache.PrefabLCEffect = sweep;
}

TEST_F(Resolution, TheBoardIsSavedOnceItHasSettledAfterAClear) {
  Lay({
      "....",
      "bbb.",
  });
  User().SaveMapDols();
  BackupManager::Instance().SaveAllData(true);
  Place("D1", {3, 0});
  BackupManager::Instance().LoadPlayData();
  EXPECT_THAT(BackupManager::Instance().GetPlayStatus().allDols, testing::IsEmpty());
}

TEST_F(Resolution, RowsAloneScoreNoBonus) {
  Lay({
      "....",
      "bbb.",
      "bbb.",
  });
  Place("I2", {3, 0});
  EXPECT_EQ(IngameMission::i_PlayScore, 2 + 8 * kClearedStone);
  EXPECT_EQ(User().levelPoint, 2);
}

TEST_F(Resolution, PointsBeyondALevelAreDropped) {
  Lay({
      "....",
      "bbb.",
      "bbb.",
  });
  User().levelPoint = 11;
  Place("I2", {3, 0});
  EXPECT_EQ(User().gameLevel, 2);
  EXPECT_EQ(User().levelPoint, 0);
  EXPECT_THAT(driver->Labels(), testing::Contains("0 / 15"));
}

TEST_F(Resolution, ACrossingIsHitOnceByItsRowAndColumn) {
  Lay({
      "...b",
      "...b",
      "bb.3",
  });
  Place("D1", {2, 0});
  EXPECT_EQ(StoneAt(3, 0), "rock_2");
  ExpectRows({
      "....",
      "....",
      "...#",
  });
}

TEST_F(Resolution, StonesAboveClearedRowsDropByTheRowsBelowThem) {
  Lay({
      "g...",
      "....",
      "bbb.",
      "r...",
      "bbb.",
  });
  Place("I3", {3, 0});
  ExpectRows({
      "....",
      "....",
      "g...",
      "....",
      "r..b",
  });
}

// A pipe takes no stone: one that drops onto it comes out on the free cell below, or stays above when that is taken.
TEST_F(Resolution, StonesDropThroughPipesOrStayAboveThem) {
  const struct {
    Picture before, after;
    int rests_on;  // the row of the green stone afterwards
  } cases[] = {
      {{"g..", "~b.", "..."}, {"...", "...", "g.."}, 0},
      {{"g..", "=b.", "..."}, {"...", "...", "g.."}, 0},
      {{"...", "g..", "=b.", "r.."}, {"...", "g..", "...", "r.."}, 2},
  };
  for (const auto& [before, after, rests_on] : cases) {
    SCOPED_TRACE(before.end()[-2] + " over " + before.back());
    Lay(before);
    Place("D1", {2, 1});
    ExpectRows(after);
    EXPECT_EQ(User().GetDolState(0, rests_on), E_DolState::Firm);
  }
}

TEST_F(Resolution, AFixedStoneStaysAndHoldsWhatStandsOnIt) {
  Lay({
      "g...",
      "P...",
      "....",
      "r...",
      "bbb.",
  });
  Place("D1", {3, 0});
  ExpectRows({
      "g...",
      "#...",
      "....",
      "....",
      "r...",
  });
}

TEST_F(Resolution, WithoutAFullLineNothingFallsOrScoresBeyondThePlacement) {
  Lay({
      "...",
      "...",
      "b.b",
  });
  Place("D1", {0, 1});
  ExpectRows({
      "...",
      "y..",
      "b.b",
  });
  EXPECT_EQ(IngameMission::i_PlayScore, 1);
  EXPECT_EQ(User().levelPoint, 0);
}

TEST_F(Resolution, AHitTakesALevelPerPointTurnsOrSparesTheStoneAsItsTableSays) {
  struct Case {
    char stone;
    E_AttackType attack;
    int damage;
    const char* after;
    bool removed;
  };
  const Case cases[] = {
      {'3', E_AttackType::LineClear, 1, "rock_2", false}, {'3', E_AttackType::LineClear, 2, "rock_1", false},
      {'2', E_AttackType::LineClear, 2, "", true},        {'1', E_AttackType::Bomb, 0, "", true},
      {'S', E_AttackType::LineClear, 5, "steel", false},  {'S', E_AttackType::Bomb, 1, "", true},
      {'P', E_AttackType::Item, 3, "pillar", false},      {'c', E_AttackType::LineClear, 1, "pearl", false},
      {'b', E_AttackType::ForceKill, 1, "", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(1, test.stone) + " " + std::to_string(test.damage));
    Lay({std::string(1, test.stone) + "."});
    EXPECT_EQ(User().ClearCliBlock(0, 0, test.attack, test.damage, ""), test.removed);
    EXPECT_EQ(StoneAt(0, 0), test.after);
  }
}

TEST_F(Resolution, NegativeDamageIsLoggedAndChangesNothing) {
  Lay({"3."});
  const LogCapture log;
  EXPECT_FALSE(User().ClearCliBlock(0, 0, E_AttackType::LineClear, -1, ""));
  EXPECT_EQ(StoneAt(0, 0), "rock_3");
  EXPECT_TRUE(log.Contains("Damage가 < 0"));
}

TEST_F(Resolution, TheFallbackShapeIsTheFirstSpareThatFitsAndElseTheSingleBlock) {
  Lay({
      ".bb",
      "b.b",
      "b.b",
  });
  EXPECT_EQ(User().GetCurrentEnableBlock(E_ShapeType::L4), E_ShapeType::I2);
  // A line is walked rightwards or downwards from its first cell, so the gap is found at its top.
  EXPECT_EQ(POS(User().posFoundX, User().posFoundY), POS(1, 1));
  EXPECT_EQ(User().GetFoundPosDir(E_ShapeType::I2), E_Direction::Down);
  EXPECT_EQ(User().GetCurrentEnableBlock(E_ShapeType::I2), E_ShapeType::I2);

  Lay({
      ".b",
      "b.",
  });
  EXPECT_EQ(User().GetCurrentEnableBlock(E_ShapeType::V3), E_ShapeType::D1);
  EXPECT_EQ(User().posFoundX, -1);
  EXPECT_EQ(User().GetFoundPosDir(E_ShapeType::I2), E_Direction::Max);
}

}  // namespace
