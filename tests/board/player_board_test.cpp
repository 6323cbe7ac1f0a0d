/*
 * Checks how a board is built from stage data and how its tiles, stones, capsules and gimmicks
 * behave afterwards. A test first fills `stage` with Resize, AddTile, AddStone and AddSupply,
 * because Build() is what turns that data into the board; a later change to the stage needs
 * another Build(). Results are read back through Board(), User() and Rows(), whose pictures list
 * the top row first, so the last string is row y = 0. Stones change cells in the data at once
 * while their pictures follow over time, which is why checks on pictures come after RunSeconds.
 */
#include "board/board_fixture.h"
#include "board/pieces/base_gimmick.h"
#include "core/state/backup_manager.h"
#include "data/table_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "support/log_capture.h"

namespace {

using BoardTest = BoardFixture;

// Takes the point into the space of the board's parent, so that distances come out in layout units
// whatever scale the canvas has in the world.
Vec2 OnBoard(const PlayerBoard& board, Vec3 world) { return board.GetNode().Parent()->WorldToLocal(world); }

// With 7 columns and 8 rows the middle lies at column 3, row 3.5, so tile (0, 0) belongs at (0 -
// 3, 0 - 3.5) = (-3, -3.5) tiles from it. Rails lie one tile outside the edge: x = -4 and 4, y =
// 4.5 and -4.5.
TEST_F(BoardTest, ASmallMapIsCentredInItsFrameWithItsRailsAround) {
  Resize(7, 8);
  stage.list_Gimmick = {"owl"};
  Build();
  const PlayerBoard& board = Board();
  const Vec2 center = OnBoard(board, board.board_Bg->GetNode().Position());
  const auto expect_at = [&](Vec3 world, Vec2 tiles) {
    // Tiles are 76 units apart. The position is measured from the background's centre, so the
    // check holds wherever the board sits in the layout.
    EXPECT_LT(glm::distance(OnBoard(board, world) - center, tiles * 76.0f), 0.01f) << tiles.x << " " << tiles.y;
  };
  expect_at(board.GetBaseTile(0, 0)->WorldPos(), {-3, -3.5});
  expect_at(board.GetBaseTile(6, 7)->WorldPos(), {3, 3.5});
  // On the left and right rails the index counts rows, on the upper and lower ones columns: Left 7
  // is beside the top row, Up 6 above the last column.
  expect_at(board.GetGimmickWorldPos(E_Direction::Left, 7), {-4, 3.5});
  expect_at(board.GetGimmickWorldPos(E_Direction::Right, 0), {4, -3.5});
  expect_at(board.GetGimmickWorldPos(E_Direction::Up, 6), {3, 4.5});
  expect_at(board.GetGimmickWorldPos(E_Direction::Down, 0), {-3, -4.5});
  // Column 7 is one past the last. A rail answers with the zero vector, which is no sign of
  // failure by itself, while GetBaseTile answers with null.
  EXPECT_EQ(board.GetGimmickWorldPos(E_Direction::Up, 7), Vec3());
  EXPECT_EQ(board.GetBaseTile(7, 0), nullptr);
}

TEST_F(BoardTest, AnOversizedMapIsRefusedAndHasNoTilesBeyondTheBoard) {
  Resize(12, 9);
  // The capture has to exist before Build(), which is where the size is reported.
  const LogCapture log;
  Build();
  EXPECT_TRUE(log.Contains("넓이 : 12"));
  EXPECT_FALSE(Board().IsEnableDraw(11, 0));
}

TEST_F(BoardTest, CellsAnswerForTheirTileAndStoneAndTheFramesFollowTheClock) {
  Resize(4, 2);
  AddStone(1, 0);
  Build();
  PlayerBoard& board = Board();
  // Fractions are cut off, not rounded: 2.9 is column 2, which is free, and 1.9 is column 1, where
  // the stone lies. Rounded, 1.9 would have given the free column 2.
  EXPECT_TRUE(board.IsEnableDraw(Vec2(2.9f, 0.5f)));
  EXPECT_FALSE(board.IsEnableDraw(Vec2(1.9f, 0.5f)));
  // Asks about the tile alone, so the stone on (1, 0) does not matter here.
  EXPECT_TRUE(board.IsEnableDrawTile(1, 0));
  EXPECT_FALSE(board.IsEnableDraw(4, 0));  // the scene has a tile there, but not this stage
  for (E_Direction side : {E_Direction::Left, E_Direction::Right, E_Direction::Up, E_Direction::Down}) {
    EXPECT_FALSE(board.Rail(side)->IsShown());
  }

  // Time added twice keeps its frame until a second after the second time.
  board.SetActiveAddTimeBg();
  // The first frame would end at 1.0 s and the second at 1.6 s. The checks fall at 1.2 s, when a
  // timer left over from the first call would have hidden it, and at 1.7 s.
  RunSeconds(0.6);
  board.SetActiveAddTimeBg();
  RunSeconds(0.6);
  EXPECT_TRUE(board.board_AddTimeBg->IsShown());
  RunSeconds(0.5);
  EXPECT_FALSE(board.board_AddTimeBg->IsShown());
}

// V4 lays four stones along the top row from x = 0, and the green RandPos stone, whose own cell is
// then covered, ends in the one cell left in that row, x = 4. The H3 group at (3, 1) lays nothing,
// not even its first stone. The ToggleGen stones take turns: laid, skipped, laid.
TEST_F(BoardTest, MapStonesFollowTheirRulesOfCreation) {
  Resize(5, 3);
  AddStone(1, 2, "stone_green").RandPos = true;
  AddStone(0, 2).GroupClone = "V4";
  AddStone(3, 1).GroupClone = "H3";
  for (int x = 0; x < 3; ++x) AddStone(x, 0, "stone_blue").ToggleGen = true;
  Build();
  EXPECT_EQ(Rows(), (Picture{"rrrrg", ".....", "b.b.."}));
}

// The supply's KeepCount stone stands in for a lost one. While the map's stone is on the board the
// call lays nothing and returns false; once that stone is cleared, the green one comes in on the
// top row.
TEST_F(BoardTest, KeepCountStonesAreLaidAndThenOnlyReplaced) {
  Resize(2, 2);
  AddStone(0, 0).KeepCount = true;
  AddSupply(1, 0, "stone_green").KeepCount = true;
  stage.i_ExtHeight = 1;
  Build();
  EXPECT_EQ(Rows(), (Picture{"..", "r."}));
  EXPECT_FALSE(Board().CreateNextSupplyDol(1));
  User().ClearCliBlock(0, 0, E_AttackType::Item, 1);
  EXPECT_TRUE(Board().CreateNextSupplyDol(1));
  EXPECT_EQ(Rows(), (Picture{".g", ".."}));
}

TEST_F(BoardTest, SupplyRowsComeInTurnAndSlideIntoView) {
  Resize(3, 3);
  stage.i_ExtHeight = 3;
  AddSupply(0, 0, "stone_rose");
  AddSupply(1, 1, "stone_green");
  AddSupply(2, 2, "stone_blue");
  Build();
  Board().CurSupplyIndex = 2;
  User().ClearHCount = 2;
  // Two rows are due, starting from supply row 2. Its blue stone lands on board row 1, then the
  // index wraps to supply row 0, whose rose stone lands on row 2. The next call would start at
  // supply row 1, the green one.
  EXPECT_TRUE(Board().CreateNextSupplyDol(2));
  EXPECT_EQ(Rows(), (Picture{"r..", "..b", "..."}));
  EXPECT_EQ(Board().CurSupplyIndex, 1);

  const Handle<BaseDol> dol = User().GetDol(0, 2);
  // The stone already counts as being in its cell, but its picture is still wholly hidden and
  // fills in as it slides down to the tile.
  EXPECT_EQ(dol->sprite->FillAmount(), 0);
  RunSeconds(1);
  EXPECT_EQ(dol->sprite->FillAmount(), 1);
  EXPECT_LT(glm::distance(dol->GetNode().Position(), Board().GetBaseTile(0, 2)->WorldPos()), 1e-4f);
}

// Toggled supply stones share one switch. When a stage has an even number of them, the switch also turns as the
// supply rows start over, so that a row does not give the same stones every time round.
TEST_F(BoardTest, ToggledSupplyStonesTakeTurnsAcrossTheRounds) {
  struct Case {
    int toggled;
    Picture first;
    Picture second;
  };
  // With two stones the first round lays x = 0 and skips x = 1, which leaves the switch where it
  // began; the extra turn makes the second round skip x = 0 and lay x = 1. With three the switch
  // ends the other way round by itself, so r.r is followed by .r. without an extra turn.
  for (const Case& want : {Case{2, {"r.."}, {".r."}}, Case{3, {"r.r"}, {".r."}}}) {
    SCOPED_TRACE(want.toggled);
    // The stage is reused by both cases, so the blocks of the one before have to go first.
    stage.MapDols->Blocks.clear();
    stage.MapSupplyDols->Blocks.clear();
    Resize(3, 1);
    stage.i_ExtHeight = 1;
    AddStone(0, 0, "stone_green").GenRate = 0;  // a map stone, which need not be laid
    for (int x = 0; x < want.toggled; ++x) AddSupply(x, 0, "stone_rose").ToggleGen = true;
    Build();
    User().ClearHCount = 1;
    for (const Picture& row : {want.first, want.second}) {
      // The board is one row high, so the row before must be emptied to make room, and Rows() then
      // shows nothing but the new one.
      for (POS cell : User().Cells()) User().DeleteDol(cell.x, cell.y);
      Board().CreateNextSupplyDol(1);
      EXPECT_EQ(Rows(), row);
    }
  }
}

// Stones on recall tiles are held back by Build(). The one on tile_recall_fix comes with
// StartCreateRecallFixDol and is fixed; the one on tile_recall_firm comes with the next supply.
TEST_F(BoardTest, RecallTilesBringTheirStoneAndAreForgottenWithTheStage) {
  Resize(3, 1);
  AddTile(0, 0, "tile_recall_fix").GenBan = true;
  AddTile(1, 0, "tile_recall_firm");
  AddStone(0, 0);
  AddStone(1, 0, "stone_green");
  Build();
  EXPECT_EQ(Rows(), Picture{"..."});
  Board().StartCreateRecallFixDol();
  EXPECT_EQ(Rows(), Picture{"r.."});
  EXPECT_TRUE(User().GetDol(0, 0)->IsFixedDol());
  // No rows are asked for and the test adds no supply, so the true answer comes from the recalled
  // stone alone.
  EXPECT_TRUE(Board().CreateNextSupplyDol(0));
  EXPECT_EQ(Rows(), Picture{"rg."});

  // The second Build() has neither tiles nor stones to read. A recall kept from the first stage
  // would make the supply call return true, and a GenBan that was not reset would still mark tile
  // (0, 0).
  stage.MapTiles.reset();
  stage.MapDols.reset();
  Build();
  EXPECT_FALSE(Board().CreateNextSupplyDol(0));
  EXPECT_FALSE(Board().GetBaseTile(0, 0)->IsRandGenBan);
}

// An unknown stone name lays nothing and returns false. An unknown capsule name costs just the
// capsule: the stone is laid bare and the call returns true.
TEST_F(BoardTest, UnknownSavedStonesAndCapsulesAreDropped) {
  Resize(2, 1);
  Build();
  EXPECT_FALSE(Board().InfoBlock->CreateInstantMapBlock({0, 0}, "unknown", "", true));
  EXPECT_TRUE(Board().InfoBlock->CreateInstantMapBlock({1, 0}, "stone_rose", "unknown", true));
  EXPECT_EQ(Rows(), Picture{".r"});
  EXPECT_FALSE(User().GetDol(1, 0)->IsActiveCapsule());
}

// One hit takes off one form however strong it is: 100 turns tile_moss_2 into its next form and
// the surplus is lost. The call returns true for the hit that breaks the last form, and false
// again for a tile already broken.
TEST_F(BoardTest, ATileBreaksThroughItsFormsOnce) {
  AddTile(0, 0, "tile_moss_2");
  Build();
  EXPECT_FALSE(Board().IsTileBroken(0, 0, 100));
  EXPECT_TRUE(Board().IsTileBroken(0, 0, 1));
  EXPECT_EQ(Board().GetBaseTile(0, 0)->sprite->SpriteName(), "tile_normal");
  EXPECT_FALSE(Board().IsTileBroken(0, 0, 1));
}

TEST_F(BoardTest, ATilesButtonRestsOnThePictureOfItsTile) {
  AddTile(0, 0, "tile_push_left");
  Build();
  BaseTile& tile = *Board().GetBaseTile(0, 0);
  // The layout gives the button no look of its own; this one shows what it goes back to.
  tile.GetNode().Get<Button>()->disabled_sprite = "tile_white";
  // Disabling puts the disabled picture on the sprite, so enabling again must bring back the
  // tile's own picture and not keep whatever is shown at that moment.
  for (const bool enabled : {true, false, true}) tile.SetActiveButton(enabled);
  EXPECT_EQ(tile.sprite->SpriteName(), "tile_push_left");
  tile.SetActiveButton(false);
  EXPECT_EQ(tile.sprite->SpriteName(), "tile_white");
}

// A paint shows after a delay, so blue is still hidden right after it is set. A second later blue
// is the one on show, and nothing that red started half a second earlier may bring red back.
TEST_F(BoardTest, TheLastPaintWins) {
  Build();
  BaseTile& tile = *Board().GetBaseTile(0, 0);
  tile.SetPaintType(E_PaintType::Red, false);
  RunSeconds(0.5);
  tile.SetPaintType(E_PaintType::Blue, false);
  EXPECT_FALSE(tile.sprite_PaintBlue->IsShown());
  RunSeconds(1);
  EXPECT_TRUE(tile.sprite_PaintBlue->IsShown());
  EXPECT_FALSE(tile.sprite_PaintRed->IsShown());
}

// Push tiles

TEST_F(BoardTest, AFullPushLoopTurnsAsAWholeOrNotAtAll) {
  // The four tiles send stones round (0, 0), (1, 0), (1, 1), (0, 1) and back. Each cell is full,
  // so no stone has a free cell ahead and the move works only if they all step together: rose goes
  // to (1, 0), green to (1, 1), blue to (0, 1), yellow to (0, 0).
  Resize(2, 2);
  AddTile(1, 1, "tile_push_left");
  AddTile(0, 0, "tile_push_right");
  AddTile(1, 0, "tile_push_up");
  AddTile(0, 1, "tile_push_down");
  AddStone(0, 0, "stone_rose");
  AddStone(1, 0, "stone_green");
  AddStone(1, 1, "stone_blue");
  AddStone(0, 1, "stone_yellow");
  Build();
  EXPECT_TRUE(Board().PushDolByTile());
  EXPECT_EQ(Rows(), (Picture{"bg", "yr"}));
  // Lets the slides end, so that the refusal below is due to the iced stone, which holds the other
  // three back as well.
  RunSeconds(1);
  User().GetDol(0, 0)->SetCapsuleInfo("ice_1", true);
  EXPECT_FALSE(Board().PushDolByTile());
}

TEST_F(BoardTest, APushLineMovesEachStoneOnceFrontFirst) {
  Resize(5, 1);
  // The tiles are added out of order, so the line has to be found from their places and
  // directions, not from the order in the list.
  for (int x : {1, 2, 0, 3}) AddTile(x, 0, "tile_push_right");
  AddStone(0, 0, "stone_rose");
  AddStone(1, 0, "stone_green");
  Build();
  EXPECT_TRUE(Board().PushDolByTile());
  // Green steps from 1 to 2 first and so clears the way for rose from 0 to 1. Green then stays at
  // 2, although that tile pushes too, because one call moves a stone by one cell.
  EXPECT_EQ(Rows(), Picture{".rg.."});
}

// Six tiles are laid. Of the three in row 0 that push right, two stay linked and SubOrder cuts off
// the third. That one, the random tile and the two in row 2 that push against each other make the
// four single pushes.
TEST_F(BoardTest, ChainsEndAtSubOrderOpposedAndRandomTiles) {
  AddTile(0, 0, "tile_push_right");
  AddTile(1, 0, "tile_push_right").SubOrder = true;
  AddTile(2, 0, "tile_push_right");
  AddTile(3, 0, "tile_push_random");
  AddTile(0, 2, "tile_push_right");
  AddTile(1, 2, "tile_push_left");
  Build();
  const PushChains& chains = Board().Pushes;
  ASSERT_EQ(chains.list_LinearSubOrderPush.size(), 1u);
  EXPECT_EQ(chains.list_LinearSubOrderPush[0].size(), 2u);
  EXPECT_EQ(chains.list_DotPush.size(), 4u);
}

// Pieces

TEST_F(BoardTest, AStoneScoresAllItsFormsAndTheGameLevel) {
  AddStone(0, 0, "rock_3");
  User().gameLevel = 4;
  Build();
  // The score of the first form counts three times, the game level once: 3 * s + 4, not 3 * (s +
  // 4).
  EXPECT_EQ(User().GetDol(0, 0)->i_Score, 3 * TableManager::Instance().GetDolInfo("rock_1")->GetLevelScore(1) + 4);
}

TEST_F(BoardTest, ACapsuleTakesTheHitsForItsStone) {
  AddStone(0, 0).Capsule = "ice_3";
  AddStone(1, 0).Capsule = "safe";
  Build();
  BaseDol& iced = *User().GetDol(0, 0);
  EXPECT_EQ(iced.Capsule->CurHp, 3);
  // Even a hit of strength 0 takes one layer, from ice_3 to ice_2. The answer is true when the
  // last layer goes, as with the hit of 5 below.
  EXPECT_FALSE(iced.IsCapsuleClear(0, E_AttackType::LineClear));
  EXPECT_EQ(iced.Capsule->GetCapsuleType(), "ice_2");
  EXPECT_TRUE(iced.IsCapsuleClear(5, E_AttackType::Bomb));
  EXPECT_FALSE(iced.IsActiveCapsule());

  BaseDol& locked = *User().GetDol(1, 0);
  // This capsule hides its stone while it is closed. A line clear cannot open it at any strength
  // tried here, but a bomb of strength 1 does.
  EXPECT_FALSE(locked.sprite->Enabled());
  EXPECT_FALSE(locked.IsUseLineClear());
  EXPECT_FALSE(locked.IsCapsuleClear(100, E_AttackType::LineClear));
  EXPECT_TRUE(locked.IsCapsuleClear(1, E_AttackType::Bomb));
  EXPECT_TRUE(locked.sprite->Enabled());
}

// A move to the same cell covers no distance, but it still sets IsMoving and must clear it in the
// end, or the stone would count as moving for good.
TEST_F(BoardTest, ASlideToTheStonesOwnCellIsLoggedAndStillEnds) {
  AddStone(0, 0);
  Build();
  BaseDol& stone = *User().GetDol(0, 0);
  const LogCapture log;
  stone.PlaySlide(0, 0, 0.2f, 0.6f);
  EXPECT_TRUE(log.Contains("PlaySlide failed"));
  EXPECT_TRUE(stone.IsMoving);
  RunSeconds(1);
  EXPECT_FALSE(stone.IsMoving);
}

TEST_F(BoardTest, AHidingCapsuleShowsItsStoneWhenItBreaksAndASlidingStoneOnAPortalSinks) {
  AddTile(0, 0, "tile_portal");
  AddStone(0, 0, "acorn").Capsule = "parcel";
  AddStone(1, 0, "acorn").Capsule = "parcel";
  Build();
  // Both acorns are freed in the same way, but just the one at (0, 0) lies on a portal, so it
  // alone reaches the bucket.
  for (int x : {0, 1}) {
    BaseDol& acorn = *User().GetDol(x, 0);
    EXPECT_FALSE(acorn.sprite->Enabled());
    EXPECT_TRUE(acorn.IsCapsuleClear(1, E_AttackType::LineClear));
    EXPECT_TRUE(acorn.sprite->Enabled());
  }
  ASSERT_EQ(User().list_Bucket.size(), 1u);
  EXPECT_EQ(User().list_Bucket.front()->CurPos, POS(0, 0));
}

// A broken capsule, or one that a pooled stone wore in an earlier life, must not come back when the game resumes.
TEST_F(BoardTest, OnlyACapsuleThatStillCoversItsStoneIsSaved) {
  Resize(3, 1);
  AddStone(0, 0).Capsule = "ice_2";
  AddStone(1, 0).Capsule = "ice_1";
  AddStone(2, 0).Capsule = "chain_1";
  Build();
  EXPECT_FALSE(User().GetDol(0, 0)->IsCapsuleClear(1, E_AttackType::LineClear));
  EXPECT_TRUE(User().GetDol(1, 0)->IsCapsuleClear(1, E_AttackType::LineClear));
  // Remembers the node of a stone that wore a chain, to recognise it when the pool hands it out
  // again.
  const Node* earlier = &User().GetDol(2, 0)->GetNode();
  User().DeleteDol(2, 0);
  // The deleted stone needs this time to get back to the pool. The assertion below makes sure of
  // the reuse, since a fresh node could not carry an old capsule and the last entry would prove
  // nothing.
  driver->Wait(1.5);
  ASSERT_EQ(&User().CreateMapDol(2, 0, "stone_green", true, false)->GetNode(), earlier);

  User().SaveMapDols();
  std::vector<std::string> capsules;
  for (const auto& saved : BackupManager::Instance().GetPlayStatus().allDols) capsules.push_back(saved.capsule);
  // The hit on ice_2 leaves ice_1 to be saved, the broken ice_1 leaves an empty name, and so does
  // the reused stone.
  EXPECT_EQ(capsules, (std::vector<std::string>{"ice_1", "", ""}));
}

TEST_F(BoardTest, AGimmickChangesFormInItsSlotAndMovesAlongItsRail) {
  stage.list_Gimmick = {"knight_2"};
  Build();
  User().CheckCreateGimmick();
  const Handle<BaseGimmick> knight = Board().GetNode().GetInChildren<BaseGimmick>();
  ASSERT_TRUE(knight);
  // IsDeadCheck is more than a question: it takes the gimmick one form down, here from knight_2 to
  // knight_1, and returns true once no form is left. The handle stays valid through the change.
  EXPECT_FALSE(knight->IsDeadCheck());
  EXPECT_EQ(knight->ObjectName, "knight_1");

  // The rail has slots 0 to 8, so a knight on 8 goes to (8 + 1) % 9 = 0.
  const int goal = (knight->CurPos + 1) % 9;
  knight->Move(goal);
  RunSeconds(GameValue::GIMMICK_MOVE_DURING_TIME() + 0.1);
  EXPECT_EQ(knight->CurPos, goal);
  EXPECT_EQ(knight->GetNode().Position(), Board().GetGimmickWorldPos(knight->e_GimmickPos, goal));
  EXPECT_TRUE(knight->IsDeadCheck());
}

}  // namespace
