// The endless game's two skills, charged by play and fired by touch, and a charge from an advert.
#include "board/pieces/base_dol.h"
#include "core/state/backup_manager.h"
#include "core/state/my_buff.h"
#include "data/records/skills.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "ingame/hud/button_skill_item.h"
#include "rules/skills/base_skill.h"
#include "support/played_game.h"

namespace {

class EndlessSkills : public PlayedGame {
 protected:
  static int Points(int slot) { return Mode().i_CurSkillPoint[slot]; }
  static int Full(int slot) { return Mode().UseSkill[slot]->i_MaxGuage; }
  static UIIngame_Button_SkillItem& SkillButton(int slot) {
    return slot == 0 ? *Tray().button_SelectSkill : *Tray().button_RandomSkill;
  }

  // Empties the board, lays the bottom row but for its first cell and drops a single stone there.
  void ClearARow() {
    for (POS cell : Board().Cells()) {
      if (Board().HasDol(cell)) Board().DeleteDolNonCheckAbility(cell.x, cell.y);
    }
    LayStones([](POS cell) { return cell.y == 0 && cell.x > 0; });
    Deal("D1");
    driver->Place(0, {0, 0});
    ASSERT_TRUE(driver->WaitUntilReady());
  }

  void Press(const Component& button) {
    driver->TapAt(IngameScene::Instance().SceneUICamera->WorldToScreen(button.GetNode().Position()));
  }
};

TEST_F(EndlessSkills, AreChargedByPlayFiredByTouchAndChargedByAnAdvert) {
  StartEndless();
  ASSERT_EQ(Mode().i_SetSkillSlotIndex, 2);
  for (int clears = 0; Points(0) < Full(0) || Points(1) < Full(1); ++clears) {
    ASSERT_LT(clears, 40);
    ASSERT_NO_FATAL_FAILURE(ClearARow());
  }
  EXPECT_TRUE(SkillButton(0).button->Enabled());
  EXPECT_TRUE(SkillButton(1).button->Enabled());

  // The hammer: armed by its button, it strikes the tapped stone.
  LayStones([](POS cell) { return cell.y == 4 && cell.x < 3; });
  Press(*SkillButton(0).button);
  EXPECT_TRUE(Mode().IsSkillUsing[0]);
  driver->TapCell({1, 4});
  RunSeconds(4);
  EXPECT_FALSE(Board().HasDol(1, 4));
  EXPECT_FALSE(Mode().IsSkillUsing[0]);
  EXPECT_LT(Points(0), Full(0));

  // The second skill puts its own stone on the tapped free cell.
  Press(*SkillButton(1).button);
  EXPECT_TRUE(Mode().IsSkillUsing[1]);
  driver->TapCell({6, 6});
  RunSeconds(4);
  ASSERT_TRUE(Board().HasDol(6, 6));
  EXPECT_EQ(Board().GetDol(6, 6)->TableInfo->s_Index, Mode().UseSkill[1]->TableInfo()->GetTargetDol(1));
  EXPECT_LT(Points(1), Full(1));

  // Played on to a part of a gauge, a skill is at times offered a charge for an advert.
  Mode().SetSkillItemPoint(1, Full(1) / 2);
  Tray().UpdateSkillItemGauge(1);
  for (int placements = 0; !SkillButton(1).AdsButton->GetNode().IsActiveInTree(); ++placements) {
    ASSERT_LT(placements, 200);
    ASSERT_NO_FATAL_FAILURE(ClearARow());
    Mode().SetSkillItemPoint(0, 0);
    Mode().SetSkillItemPoint(1, Full(1) / 2);
    Tray().UpdateSkillItemGauge(0);
    Tray().UpdateSkillItemGauge(1);
  }
  Press(*SkillButton(1).AdsButton);
  driver->Wait(5);
  EXPECT_EQ(Points(1), Full(1));
  EXPECT_FALSE(SkillButton(1).AdsButton->GetNode().IsActiveInTree());
}

TEST_F(EndlessSkills, APressedSkillIsPutAwayByASecondPressAndKeepsItsCharge) {
  StartEndless();
  Mode().SetSkillItemPoint(0, Full(0));
  Mode().SetSkillItemPoint(1, Full(1));
  Tray().UpdateSkillItemGauge(0);
  Tray().UpdateSkillItemGauge(1);
  Press(*SkillButton(0).button);
  ASSERT_TRUE(Mode().IsSkillUsing[0]);

  // The other skill waits while this one is out.
  Press(*SkillButton(1).button);
  EXPECT_FALSE(Mode().IsSkillUsing[1]);

  Press(*SkillButton(0).button);
  EXPECT_FALSE(Mode().IsSkillUsing[0]);
  EXPECT_EQ(Points(0), Full(0));
  EXPECT_TRUE(SkillButton(0).button->Enabled());
}

TEST_F(EndlessSkills, AfterAUseTheGaugeClimbsToTheBuffsShareInASecond) {
  StartEndless();
  MyBuff::f_ApplySkillCharge = 25;
  Mode().SkillApplyEnd(0);
  RunSeconds(0.5);
  EXPECT_GT(Points(0), 0);
  EXPECT_LT(Points(0), Full(0) / 4);
  RunSeconds(0.6);
  EXPECT_EQ(Points(0), Full(0) / 4);
  EXPECT_EQ(BackupManager::Instance().GetPlayStatus().skillLeft, Full(0) / 4);
}

TEST_F(EndlessSkills, TheMeteorOfTimedSupplyFiresItselfOnceCharged) {
  StartEndless({{"TimeSupplyOn", "1"}});
  ASSERT_EQ(Mode().UseSkill[1]->TableInfo()->i_Index, 90101);
  for (POS cell : Board().Cells()) {
    if (Board().HasDol(cell)) Board().DeleteDolNonCheckAbility(cell.x, cell.y);
  }
  Board().CreateMapDol(4, 4, "stone_blue", true, false);
  Mode().SetSkillItemPoint(1, Full(1));
  Tray().UpdateSkillItemGauge(1);
  EXPECT_TRUE(Mode().IsSkillUsing[1]);
  RunSeconds(4);
  EXPECT_FALSE(Board().HasDol(4, 4));
  EXPECT_FALSE(Mode().IsSkillUsing[1]);
}

// Timed supply lends skills that need no aim: the first fires where it aims itself as soon as its button is pressed.
TEST_F(EndlessSkills, TheFirstSkillOfTimedSupplyFiresAtAPressWithoutATap) {
  StartEndless({{"TimeSupplyOn", "1"}});
  ASSERT_TRUE(Mode().UseSkill[0]);
  LayStones([](POS cell) { return cell.y < 3 && (cell.x + cell.y) % 3 != 0; });
  Mode().SetSkillItemPoint(0, Full(0));
  Tray().UpdateSkillItemGauge(0);
  Press(*SkillButton(0).button);
  EXPECT_TRUE(Mode().IsSkillUsing[0]);
  RunSeconds(4);
  EXPECT_FALSE(Mode().IsSkillUsing[0]);
  EXPECT_LT(Points(0), Full(0));
}

}  // namespace
