/*
 * Builds small stages with chosen gimmicks on the rails around the board and checks how they
 * appear, move, change form, leave and are replaced. Most tests set the stage's gimmick list, call
 * Build, clear a line or set off an effect, and then read the gimmicks again. Some run the whole
 * pass with Resolve, while others call its steps by hand to see the state in between. A group
 * whose gimmick has gone is flagged with IsAbleCreate, and CheckCreateGimmick fills it and lowers
 * the flag. Neon lamps are kept apart from the other gimmicks and are looked up by side and place.
 */
#include <gmock/gmock.h>

#include "board/gimmick_info.h"
#include "board/pieces/base_gimmick.h"
#include "board/play_report.h"
#include "core/game_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/backup_manager.h"
#include "data/table_manager.h"
#include "effects/beams/ui_lightning_anim_fx.h"
#include "rules/small_board.h"

namespace {

using Picture = std::vector<std::string>;

class Gimmicks : public SmallBoard {
 protected:
  static std::vector<BaseGimmick*> All() {
    std::vector<BaseGimmick*> all;
    for (BaseGimmick* gimmick : User().AllGimmicks()) all.push_back(gimmick);
    return all;
  }

  // Call it again after a pass instead of keeping the reference, since the gimmick may have been
  // replaced by then. With none on the board, at() throws.
  static BaseGimmick& Only() {
    const std::vector<BaseGimmick*> all = All();
    EXPECT_EQ(all.size(), 1u);
    return *all.at(0);
  }

  // Fills the line that the gimmick sits beside.
  static void FillLineBeside(const BaseGimmick& gimmick) {
    // On the left and right rails CurPos counts rows, on the upper and lower ones columns.
    const bool row = gimmick.e_GimmickPos == E_Direction::Left || gimmick.e_GimmickPos == E_Direction::Right;
    for (POS cell : User().Cells()) {
      if ((row ? cell.y : cell.x) == gimmick.CurPos) User().CreateMapDol(cell.x, cell.y, "stone_blue", true, false);
    }
  }

  // Where a bomb's blast names the gimmick.
  static int EdgeKey(const BaseGimmick& gimmick) {
    switch (gimmick.e_GimmickPos) {
      case E_Direction::Left: return -100 - gimmick.CurPos;
      case E_Direction::Right: return 100 + gimmick.CurPos;
      case E_Direction::Down: return -200 - gimmick.CurPos;
      default: return 200 + gimmick.CurPos;
    }
  }

  static std::string KindOf(const BaseGimmick* gimmick) { return gimmick ? gimmick->TableInfo->s_Index : "none"; }
};

TEST_F(Gimmicks, EachKindGetsGimmicksOnTheRailsThatItNames) {
  stage.list_Gimmick = {"owl", "bat"};
  Build();
  ASSERT_EQ(All().size(), 2u);
  const std::vector<BaseGimmick*> all = All();
  EXPECT_THAT(all[0]->e_GimmickPos, testing::AnyOf(E_Direction::Left, E_Direction::Right));
  EXPECT_THAT(all[1]->e_GimmickPos, testing::AnyOf(E_Direction::Up, E_Direction::Down));
  // The group index follows the order of the stage's list, not the rail.
  EXPECT_EQ(all[0]->GroupIndex, 0);
  EXPECT_EQ(all[1]->GroupIndex, 1);
}

TEST_F(Gimmicks, OneClearedBesideIsReplacedAtTheNextPassOnly) {
  stage.list_Gimmick = {"owl"};
  Resize(3, 3);
  Build();
  const Handle<BaseGimmick> owl = &Only();
  FillLineBeside(*owl);
  // The steps of the pass are called one by one because Resolve would also bring the replacement,
  // and the empty group could not be seen.
  User().CheckVHLineClear();
  User().ClearVHLines();
  User().CheckLinClearGimmick();
  EXPECT_TRUE(All().empty());
  EXPECT_TRUE(User().Array_GimmickGroup[0].IsAbleCreate);

  User().CheckCreateGimmick();
  EXPECT_EQ(KindOf(&Only()), "owl");
  EXPECT_FALSE(User().Array_GimmickGroup[0].IsAbleCreate);
}

TEST_F(Gimmicks, ATwoFormKnightTakesOneClearToChangeAndAnotherToGo) {
  stage.list_Gimmick = {"knight_2"};
  Resize(3, 3);
  Build();
  BaseGimmick& knight = Only();
  // Copied before the pass, because the changed form may be another object.
  const E_Direction side = knight.e_GimmickPos;
  FillLineBeside(knight);
  Resolve();
  ASSERT_EQ(All().size(), 1u);
  EXPECT_EQ(KindOf(&Only()), "knight_1");
  EXPECT_EQ(Only().e_GimmickPos, side);

  FillLineBeside(Only());
  Resolve();
  // The second clear removes knight_1, and the same pass puts a fresh gimmick of the listed kind
  // in its place. That is why there is still one, back in its first form.
  ASSERT_EQ(All().size(), 1u);
  EXPECT_EQ(KindOf(&Only()), "knight_2");
}

TEST_F(Gimmicks, ABombAtTheEdgeBlowsAwayTheGimmickBesideIt) {
  stage.list_Gimmick = {"owl"};
  Resize(3, 3);
  Build();
  const BaseGimmick& owl = Only();
  // The owl sits on the left or the right rail, so the bomb goes into column 0 or column 2 of its
  // row, next to it.
  const int x = owl.e_GimmickPos == E_Direction::Left ? 0 : 2;
  User().CreateMapDol(x, owl.CurPos, "bomb", true, false);
  User().ClearCliBlock(x, owl.CurPos, E_AttackType::Item, 1);
  // Only the item routine runs here, not a whole pass, so the group is still waiting for its
  // replacement when it is checked.
  User().StartRoutine(User().Coroutine_ItemApply());
  RunSeconds(0.5);
  EXPECT_TRUE(All().empty());
  EXPECT_TRUE(User().Array_GimmickGroup[0].IsAbleCreate);
}

TEST_F(Gimmicks, ATrashGimmickLeavesAtTheEndOfItsRailAndIsReplaced) {
  stage.list_Gimmick = {"balloon"};
  // Beside a single row a side rail has only place 0, so the first step already leads off its end.
  Resize(3, 1);
  Build();
  const Handle<BaseGimmick> balloon = &Only();
  ASSERT_EQ(balloon->CurPos, 0);
  // With no cleared line counted, the check below removes nothing and lets the gimmick move
  // instead.
  User().ClearHCount = User().ClearVCount = 0;
  User().CheckLinClearGimmick();
  RunSeconds(GameValue::GIMMICK_MOVE_DURING_TIME() + 0.1);
  EXPECT_TRUE(All().empty());
  // The handle still reaches the gimmick after it has left the list, and its node is merely
  // switched off.
  EXPECT_FALSE(balloon->GetNode().IsActive());
  EXPECT_TRUE(User().Array_GimmickGroup[0].IsAbleCreate);
}

TEST_F(Gimmicks, OneThatWouldMoveIntoATakenPlaceStays) {
  stage.list_Gimmick = {"ghost", "ghost"};
  Resize(2, 2);
  // Two ghosts on one rail of two places: each would step into the other's place or off the rail.
  for (int tries = 0; tries < 100 && (All().size() != 2 || All()[0]->e_GimmickPos != All()[1]->e_GimmickPos); ++tries) {
    Build();
  }
  const std::vector<BaseGimmick*> ghosts = All();
  ASSERT_EQ(ghosts.size(), 2u);
  ASSERT_EQ(ghosts[0]->e_GimmickPos, ghosts[1]->e_GimmickPos);
  const int first = ghosts[0]->CurPos;
  User().ClearHCount = User().ClearVCount = 0;
  // Several rounds are played because a ghost that moved in just one of them would already break
  // the rule. With places 0 and 1 taken, the second ghost must stay at 1 - first.
  for (int round = 0; round < 6; ++round) {
    User().CheckLinClearGimmick();
    RunSeconds(GameValue::GIMMICK_MOVE_DURING_TIME() + 0.1);
    ASSERT_EQ(All().size(), 2u);
    EXPECT_EQ(ghosts[0]->CurPos, first);
    EXPECT_EQ(ghosts[1]->CurPos, 1 - first);
  }
}

TEST_F(Gimmicks, ARailGimmickThrowsItsStonesFromItsSlotWhenItIsCleared) {
  stage.list_Gimmick = {"ufo"};
  Resize(3, 3);
  Build();
  FillLineBeside(Only());
  Resolve();
  // The filled line is gone and the board was otherwise empty, so the two stones counted can only
  // be those that were thrown.
  EXPECT_EQ(std::ranges::count_if(User().Cells(), [](POS cell) { return User().HasDol(cell); }), 2);
  EXPECT_EQ(KindOf(&Only()), "ufo");
}

TEST_F(Gimmicks, ABeamFromARailStartsAtItsSlotAndTakesAStoneAway) {
  stage.list_Gimmick = {"owl"};
  Lay({"xxx", ".3."});
  // The source is no board cell: kRailLeft in place of x names the left rail, and 0 is the place
  // on it.
  User().list_RandDeleteInfo.push_back(
      {{ClientUser::kRailLeft, 0}, TableManager::Instance().GetDolInfo("zapper"), AbilityInfo("RandGen:1")});
  User().StartRoutine(User().Coroutine_RandDelete());
  // Two frames are enough for the beam to exist but not to finish, so its ends can still be
  // measured.
  RunFrames(2);
  const UILightningAnimFx* beam = Board().GetNode().GetInChildren<UILightningAnimFx>();
  ASSERT_NE(beam, nullptr);
  EXPECT_LT(glm::distance(beam->GetNode().Position(), Board().GetGimmickWorldPos(E_Direction::Left, 0)), 0.001f);
  // The board holds a single stone, so the random choice has only this target.
  EXPECT_LT(glm::distance(beam->End->Position(), Board().GetBaseTile(1, 0)->WorldPos()), 0.001f);
  RunSeconds(2);
  EXPECT_EQ(Show(), (Picture{"xxx", "..."}));
}

TEST_F(Gimmicks, NeonsAtTheEndsOfAClearedRowSwitchUnlessImmune) {
  stage.list_Gimmick = {"neon_off"};
  Resize(4, 4);
  Build();
  User().SetSyncNeon(E_Direction::Right, 1, "neon_broken");
  LayStones([](POS cell) { return cell.y == 1; });
  Resolve();
  EXPECT_EQ(KindOf(User().GetNeonGimmick(E_Direction::Left, 1)), "neon_on");
  EXPECT_EQ(KindOf(User().GetNeonGimmick(E_Direction::Right, 1)), "neon_broken");
  // Row 2 was not cleared, and the upper lamp in the next line has the same number 1 but belongs
  // to a column. Neither may switch.
  EXPECT_EQ(KindOf(User().GetNeonGimmick(E_Direction::Left, 2)), "neon_off");
  EXPECT_EQ(KindOf(User().GetNeonGimmick(E_Direction::Up, 1)), "neon_off");
  // Lamps do not count among the gimmicks that AllGimmicks returns.
  EXPECT_TRUE(All().empty());
}

// The long random games hear a lamp that keeps its kind through a clear as its ability at work.
TEST_F(Gimmicks, ALampThatKeepsItsKindThroughAClearIsToldAsItsAbility) {
  struct Heard final : PlayListener {
    void AbilityActed(E_Ability ability) override { abilities.push_back(ability); }
    void FunctionRan(E_FuncLinkType) override {}
    void SkillFired(E_SkillType) override {}
    void MissionCounted(E_MissionProcess, E_MissionTargetType) override {}
    void MapFlagTookEffect(std::string_view, std::string_view) override {}
    std::vector<E_Ability> abilities;
  } heard;
  stage.list_Gimmick = {"neon_off"};
  Resize(4, 4);
  Build();
  User().SetSyncNeon(E_Direction::Left, 1, "neon_lit");
  User().SetSyncNeon(E_Direction::Right, 1, "neon_broken");
  LayStones([](POS cell) { return cell.y == 1; });
  // The listener is a local object known to PlayReport by its address, so it must be taken off
  // again before the test returns. Listening starts only here, so that building the stage adds
  // nothing to the list.
  PlayReport::Listen(&heard);
  Resolve();
  PlayReport::Listen(nullptr);
  // Both lamps report in the same pass, and the order between them is left open.
  EXPECT_THAT(heard.abilities, testing::UnorderedElementsAre(E_Ability::NeonOn, E_Ability::NeonImmune));
  EXPECT_EQ(KindOf(User().GetNeonGimmick(E_Direction::Left, 1)), "neon_lit");
}

TEST_F(Gimmicks, ARailOfASmallStageUsesOneSlotForEachLineBesideIt) {
  stage.list_Gimmick = {"owl"};
  Resize(7, 8);
  Build();
  // The stage is 7 wide and 8 high, so a side rail has places 0 to 7 and a lower one 0 to 6.
  EXPECT_EQ(Board().Rail(E_Direction::Left)->i_Max, 8);
  EXPECT_EQ(Board().Rail(E_Direction::Down)->i_Max, 7);
  EXPECT_EQ(Board().Rail(E_Direction::Left)->GetWorldPos(-1), Vec3());
  EXPECT_EQ(Board().Rail(E_Direction::Left)->GetWorldPos(8), Vec3());
  EXPECT_EQ(Board().Rail(E_Direction::Left)->GetGimmicBgTransform(8), nullptr);

  // Past its ends a rail names the place one tile further on, and only when asked to.
  const Vec3 up(0, GameManager::TileSize, 0), right(GameManager::TileSize, 0, 0);
  const GimmickInfo& left = *Board().Rail(E_Direction::Left);
  const GimmickInfo& down = *Board().Rail(E_Direction::Down);
  EXPECT_EQ(left.GetPostion(-1, false), Vec3());
  // A side rail counts upwards, so the place before its first lies one tile below it. The lower
  // rail counts to the right, so there the place lies one tile to the left.
  EXPECT_EQ(left.GetPostion(-1, true), left.GetPostion(0, false) - up);
  EXPECT_EQ(left.GetPostion(8, true), left.GetPostion(7, false) + up);
  EXPECT_EQ(down.GetPostion(-1, true), down.GetPostion(0, false) - right);
  EXPECT_EQ(down.GetPostion(7, true), down.GetPostion(6, false) + right);
}

// A resumed game brings each gimmick back in the form that it was saved in, and a kind that had none gets one.
TEST_F(Gimmicks, AResumedGameRestoresTheSavedFormsAndFillsAnEmptyGroup) {
  // The cast changes the stage's own table entry, so that the round loaded later reads this list.
  // It has to happen before the scene changes.
  const_cast<Table::StageInfo&>(*IngameScene::CurStageInfo()).list_Gimmick = {"knight_2", "owl"};
  BackupManager& backup = BackupManager::Instance();
  backup.ClearGimmicks();
  // The saved form differs from the listed knight_2 on purpose: finding knight_1 later proves that
  // it came from the save. Nothing is saved for group 1.
  backup.AddGimmick({0, E_Direction::Up, 4, "knight_1"});
  backup.SaveAllData(true);
  backup.GetPlayStatus().prevPlay = true;

  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Lobby); }));
  driver->Wait(3);
  // The button is tapped only if it is there, and the wait below covers both ways into the round.
  if (std::ranges::count(driver->Buttons(), "OnClicked_ScorePlay") > 0) driver->Tap("OnClicked_ScorePlay");
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));

  const std::vector<BaseGimmick*> gimmicks = All();
  ASSERT_EQ(gimmicks.size(), 1u);
  EXPECT_EQ(KindOf(gimmicks[0]), "knight_1");
  EXPECT_EQ(gimmicks[0]->e_GimmickPos, E_Direction::Up);
  EXPECT_EQ(gimmicks[0]->CurPos, 4);
  // Resuming does not fill the unsaved group by itself. It only leaves the flag up, and the next
  // CheckCreateGimmick brings the owl.
  EXPECT_TRUE(User().Array_GimmickGroup[1].IsAbleCreate);
  User().CheckCreateGimmick();
  EXPECT_EQ(KindOf(All().at(1)), "owl");
}

}  // namespace
