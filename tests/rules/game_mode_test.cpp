/*
 * Plays rounds through the driver's touches and checks how blocks, tray, gauges, clock and scene
 * changes react. Most tests start an endless round, lay a chosen pattern of stones, deal known
 * blocks and then place or drag them. Where timing matters, they step single frames or call the
 * mode directly, and otherwise they wait until the board is ready. Two derived fixtures prepare
 * the last round of the round variant and a board with one narrow gap.
 */
#include "core/state/my_player_prefs.h"
#include "data/ingame_data.h"
#include "engine/platform/input.h"
#include "engine/ui/sprite.h"
#include "frontend/lobby/lobby_scene.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"
#include "rules/skills/base_skill.h"
#include "support/log_capture.h"
#include "support/played_game.h"

namespace {

class GameMode : public PlayedGame {
 protected:
  // Lifts the block of a slot and carries it over the board.
  void Carry(int slot) {
    const Vec2 start = RoundView::Require().SlotPoint(slot);
    driver->Down(start);
    // Twenty moves of 12 units end 240 above the slot.
    for (int step = 1; step <= 20; ++step) driver->Move(start + Vec2(0, 12 * step));
    ASSERT_FALSE(Tray().GetIsActiveNextBlock(slot));
  }

  // What the input component does at a release, so that a test can choose the very frame.
  static void PlaceNow(int slot, Vec2 cell) {
    // No frame passes between these four calls, so the block lands in exactly the frame that the
    // caller has stepped to.
    Mode().i_SelectedBlock = slot;
    Mode().AddDrawPos(cell);
    Mode().BlockDraw();
    Mode().ResetDraw(false);
  }
};

TEST_F(GameMode, APlacementInAnyFrameOfAPassIsResolved) {
  StartEndless();
  int delay = 0;
  // Each try waits one frame longer before the second placement. The loop ends with the first try
  // in which the pass was already over by then, so every frame of the pass has been hit once.
  for (bool during_pass = true; during_pass; ++delay) {
    SCOPED_TRACE(delay);
    Board().levelPoint = 0;
    for (POS cell : Board().Cells()) {
      if (Board().HasDol(cell)) Board().DeleteDolNonCheckAbility(cell.x, cell.y);
    }
    LayStones([](POS cell) { return cell.y == 0 && cell.x > 0; });
    Deal("D1");
    // Two turns remain and two blocks are placed, so a full new tray is due at the end of the try.
    Mode().i_CurRemainTurn = 2;

    PlaceNow(0, {4, 4});
    driver->Step(delay);
    during_pass = Mode().co_CheckPlay.IsRunning();
    PlaceNow(1, {0, 0});

    ASSERT_TRUE(driver->WaitUntilReady());
    // If both ends of the bottom row still held stones, the row that the second block completed
    // would have been left uncleared.
    ASSERT_FALSE(Board().HasDol(0, 0) && Board().HasDol(8, 0));
    ASSERT_TRUE(Tray().GetIsAllActive());
  }
  // The loop adds one after its last try, so a delay of 1 would mean that even the try without a
  // wait met no running pass.
  EXPECT_GT(delay, 1);
}

TEST_F(GameMode, ACancelledDragShowsItsBlockAgainAndASecondFingerDropsIt) {
  StartEndless();
  Deal("D1");
  Carry(1);
  // Switching input off in the middle of the drag cancels it, so the release that follows has
  // nothing to drop and scores nothing.
  Mode().SetInputUpdate(false);
  driver->Step();
  driver->Up();
  EXPECT_TRUE(Tray().GetIsActiveNextBlock(1));
  EXPECT_EQ(IngameMission::i_PlayScore, 0);

  Mode().SetInputUpdate(true);
  Carry(1);
  // A second touch, with an id of its own, drops the carried block although the first finger is
  // still down. The single stone scores 1.
  Input::FeedTouchDown(7, {0, 700});
  driver->Step();
  EXPECT_TRUE(Tray().GetIsEmptyNext(1));
  EXPECT_EQ(IngameMission::i_PlayScore, 1);
}

// The finger pointer presses at the fifth move of a touch, lifts at its release and goes in the tenth frame after.
TEST_F(GameMode, TheFingerPointerPressesAfterFourMovesAndGoesSoonAfterTheRelease) {
  StartEndless({{"ShowPointerOn", "1"}});
  Deal("D1");
  const Sprite& finger = *IngameScene::Instance().fingerPointer;
  const Vec2 start = RoundView::Require().SlotPoint(1);
  driver->Down(start);
  // The sprite's name right after the touch is the yardstick for both the change at the fifth move
  // and the return at the release.
  const std::string lifted = finger.SpriteName();
  for (int move = 1; move <= 4; ++move) driver->Move(start + Vec2(move, 0));
  EXPECT_EQ(finger.SpriteName(), lifted);
  driver->Move(start + Vec2(5, 0));
  EXPECT_NE(finger.SpriteName(), lifted);

  driver->Up();
  EXPECT_EQ(finger.SpriteName(), lifted);
  driver->Step(9);
  EXPECT_TRUE(finger.GetNode().IsActiveInTree());
  driver->Step();
  EXPECT_FALSE(finger.GetNode().IsActiveInTree());

  // A touch anew brings it back for the next round of moves.
  driver->Down(start);
  EXPECT_TRUE(finger.GetNode().IsActiveInTree());
  // Twenty frames are twice the ten after which a released pointer goes, so this shows that the
  // new touch holds it on screen.
  driver->Step(20);
  EXPECT_TRUE(finger.GetNode().IsActiveInTree());
  driver->Up();
}

TEST_F(GameMode, ABlockDroppedOnAStoneOrOffTheBoardGoesBack) {
  StartEndless();
  Deal("O4");
  LayStones([](POS cell) { return cell == POS(4, 4); });
  // From {3, 3} the block would cover the stone at {4, 4}, and from {8, 0} it would reach past the
  // last column.
  for (IVec2 corner : {IVec2(3, 3), IVec2(8, 0)}) {
    driver->Place(0, corner);
    EXPECT_TRUE(Tray().GetIsActiveNextBlock(0));
    EXPECT_EQ(IngameMission::i_PlayScore, 0);
  }
}

TEST_F(GameMode, TheFirstBlockOfANewTrayFits) {
  StartEndless();
  // On this chequered board no two free cells share a side, so a single stone is what fits. The
  // cells used below have an even sum and are free.
  LayStones([](POS cell) { return (cell.x + cell.y) % 2 == 1; });
  Deal("D1");
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(Tray().GetCurrentNextBlockCount(), 3 - slot);
    driver->Place(slot, {2 * slot, 2 * slot});
    ASSERT_TRUE(driver->WaitUntilReady());
  }
  EXPECT_TRUE(Tray().GetIsAllActive());
  EXPECT_EQ(TableBlockContainer::GetCurrentShapeType(0), E_ShapeType::D1);
}

TEST_F(GameMode, ClearedStonesFeedBothGaugesUntilEachIsFull) {
  StartEndless();
  const int full = Mode().UseSkill[0]->i_MaxGuage;
  // One point short of full, while the row brings nine stones: the surplus must be cut off at the
  // maximum. The other gauge takes at least those nine.
  Mode().SetSkillItemPoint(0, full - 1);
  LayStones([](POS cell) { return cell.y == 0 && cell.x > 0; });
  Deal("D1");
  driver->Place(0, {0, 0});
  ASSERT_TRUE(driver->WaitUntilReady());
  EXPECT_EQ(Mode().i_CurSkillPoint[0], full);
  EXPECT_GE(Mode().i_CurSkillPoint[1], 9);
}

TEST_F(GameMode, AddedTimeIsRoundedUpAndAPauseDoesNotStopTheClock) {
  StartEndless();
  IngameTimer::Init(12.5f);
  driver->Step();
  IngameTimer::AddPlayTime(5);
  driver->Back();
  driver->Wait(5);
  // 12.5 and 5 make 17.5, rounded up to 18, and the five seconds spent in the pause leave 13.
  EXPECT_NEAR(IngameTimer::f_RemainTime, 13.0f, 0.1f);

  IngameTimer::End();
  // Time added after the end must not bring the clock back to life.
  IngameTimer::AddPlayTime(5);
  driver->Step();
  EXPECT_EQ(IngameTimer::f_RemainTime, 0.0f);
}

TEST_F(GameMode, PlayingTheTutorialAgainKeepsTheAccount) {
  Boot({{"Coin", "250"}});
  const std::string code = MyPlayerPrefs::CSId();
  LobbyScene::Instance().OnClicked_Tutorial();
  // Each turn of the loop looks for the lobby for half a second and otherwise lets the bot place
  // one more block, so the test needs no knowledge of the tutorial's steps.
  for (int step = 1; !RunUntil([] { return IsIn(e_SceneType::Lobby); }, 0.5); ++step) {
    ASSERT_LT(step, 10);
    driver->Wait(2);
    driver->Bot(1);
  }
  EXPECT_EQ(MyPlayerPrefs::NickName(), "Tester");
  EXPECT_EQ(MyPlayerPrefs::CSId(), code);
  EXPECT_EQ(MyPlayerPrefs::Coin(), 250);
}

TEST_F(GameMode, ARoundThatCannotStartReturnsToTheLobby) {
  Boot();
  IngameData::e_RoundModeType = E_RoundModeType::Score;
  IngameData::SetStageFileName("mini_rotation");
  IngameData::i_StageId = 999;
  const LogCapture log;
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Ingame);
  // Makes sure that the lobby has really been left, or the wait below would succeed at once on the
  // old scene.
  ASSERT_FALSE(IsIn(e_SceneType::Lobby));
  EXPECT_TRUE(RunUntil([] { return IsIn(e_SceneType::Lobby); }));
  EXPECT_TRUE(log.Contains("mini_rotation-999"));
  driver->Wait(3);
  EXPECT_THAT(driver->Buttons(), testing::Contains("OnClicked_ScorePlay"));
}

// A round of the round variant, with the drag or with the draw input, whose last round is on the tray.
class LastRound : public GameMode {
 protected:
  void Start(std::string_view draw_input) {
    BootServerAccount({{"IsRoundMode", "1"}, {"IsInputDraw", std::string(draw_input)}});
    driver->StartRound(E_RoundModeType::Score, "sc001", 1);
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame); }));
    ASSERT_TRUE(AwaitPopup(E_Popup::GuideMsg_BtnOk));
    driver->Wait(1);
    driver->Tap("OnClicked_Close");
    ASSERT_TRUE(RunUntil([] { return IngameScene::Instance().IsStarted(); }));
    // Set only after the guide is closed and the round has started, so that the tray now shown is
    // the last.
    Mode().i_ModeCount = 1;
  }
};

TEST_F(LastRound, EndsThePlayOnceItsTrayIsUsed) {
  Start("0");
  // Ten placements are allowed, but the three blocks of the last tray are all that can be made.
  EXPECT_EQ(driver->Bot(10), 3);
  EXPECT_TRUE(IngameScene::Instance().IsGameEnd());
}

TEST_F(LastRound, EndsThePlayOfTheDrawInputToo) {
  Start("1");
  EXPECT_EQ(driver->Bot(10), 3);
  EXPECT_TRUE(IngameScene::Instance().IsGameEnd());
}

// Only a gap of three cells upright is left on the board.
class UprightGap : public GameMode {
 protected:
  // Whether the engine finds room for a line of three shown as `direction`, and the slot's ban mark agrees.
  bool RoomFor(E_Direction direction) {
    // Leaves x 4 with y 0 to 2 free, which is just enough for an upright line of three.
    LayStones([](POS cell) { return cell.x != 4 || cell.y > 2; });
    TableBlockContainer::ChangeCurrentBlock("I3", 0, direction);
    TableBlockContainer::IsNextBlockPlay = false;
    // Gives the tray time to refresh its ban mark before it is compared with the board's answer.
    driver->Wait(0.25);
    const bool fits = Board().IsCheckDrawSpace(0);
    EXPECT_EQ(Tray().GetBanActive(0), !fits);
    return fits;
  }
};

TEST_F(UprightGap, WithoutTurningABlockFitsOnlyAsTheTrayShowsIt) {
  StartEndless({{"TapRotationOn", "0"}});
  // Down shows the line upright and Right shows it lying, which needs three free cells side by
  // side.
  EXPECT_TRUE(RoomFor(E_Direction::Down));
  EXPECT_FALSE(RoomFor(E_Direction::Right));
}

TEST_F(UprightGap, ABlockThatCanBeTurnedFitsInAnyOrientation) {
  StartEndless();
  EXPECT_TRUE(RoomFor(E_Direction::Right));
}

}  // namespace
