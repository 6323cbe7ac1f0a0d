/*
 * Plays an explore round from a stage file and checks where the opponent's hit points come from.
 * One test takes the opponent's record away, to see that the panel still shows a beaten opponent.
 */
#include <gtest/gtest.h>

#include "data/ingame_data.h"
#include "engine/ui/label.h"
#include "ingame/panels/explore_panel.h"
#include "rules/mode/ai_enemy.h"
#include "support/played_game.h"

namespace {

class ExploreRound : public PlayedGame {
 protected:
  void SetUp() override {
    Boot();
    driver->StartRound(E_RoundModeType::Explore, "ex001", 1);
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
  }

  static AIEnemy& Opponent() { return *Mode().AiEnemy; }
  static UIIngame_Panel_Mode_Explore& Panel() {
    return static_cast<UIIngame_Panel_Mode_Explore&>(*IngameScene::Instance().panel_ModeExplore);
  }
};

TEST_F(ExploreRound, TheOpponentIsTheStageFilesOwn) {
  ASSERT_NE(Opponent().TableExploreInfo, nullptr);
  EXPECT_EQ(Opponent().MaxHp, Opponent().TableExploreInfo->i_GoalScore);
  EXPECT_GT(Opponent().CurHp, 0);
}

TEST_F(ExploreRound, AnOpponentWithoutARecordIsShownBeaten) {
  IngameData::e_MatchFile = IngameData::E_StageFile::None;
  // SetInfo looks the record up again through e_MatchFile, and None leads to no record.
  Opponent().SetInfo();
  ASSERT_EQ(Opponent().TableExploreInfo, nullptr);
  Opponent().CurHp = 0;
  Panel().SetInfo();
  // Ten points of damage on zero must neither read the absent record nor show a negative number.
  Panel().ExploreAiDamage(10);
  driver->Wait(1);
  EXPECT_EQ(Panel().label_AiHp->Text(), "0");
}

}  // namespace
