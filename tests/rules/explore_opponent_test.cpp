// The opponent of an explore round, on the first area: 60 hit points and a rockfall on a gauge of 6.
#include "rules/mode/ai_enemy.h"
#include "support/played_game.h"

namespace {

class ExploreOpponent : public PlayedGame {
 protected:
  void SetUp() override {
    BootServerAccount();
    driver->StartRound(E_RoundModeType::Explore, "ex001", 1);
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::GameMode(); }));
    driver->Wait(1);
  }

  static AIEnemy& Opponent() { return *Mode().AiEnemy; }
};

TEST_F(ExploreOpponent, ClearsInOneDirectionChargeItsGaugeAndCrossClearsDrainIt) {
  AIEnemy& opponent = Opponent();
  ASSERT_EQ(opponent.MaxSkillGauge, 6);
  struct Case {
    int before, rows, columns, after;
  };
  for (const Case& c : {Case{0, 2, 0, 2}, Case{3, 2, 1, 1}, Case{0, 1, 1, 0}, Case{2, 0, 3, 5}}) {
    opponent.CurSkillGauge = c.before;
    opponent.UpdateSkillGauge(c.rows, c.columns);
    EXPECT_EQ(opponent.CurSkillGauge, c.after) << c.before << " " << c.rows << "x" << c.columns;
    EXPECT_FALSE(opponent.IsSkillUsing);
  }
  opponent.UpdateSkillGauge(1, 0);
  EXPECT_TRUE(opponent.IsSkillUsing);
  opponent.UpdateSkillGauge(0, 2);
  EXPECT_EQ(opponent.CurSkillGauge, 6);
}

TEST_F(ExploreOpponent, DamageBeyondItsHitPointsWinsTheRoundOnceAndLeavesForTheLobby) {
  AIEnemy& opponent = Opponent();
  ASSERT_EQ(opponent.MaxHp, 60);
  opponent.SetDamage(25);
  EXPECT_EQ(opponent.CurHp, 35);
  opponent.SetDamage(100);
  EXPECT_EQ(opponent.CurHp, 0);
  ASSERT_TRUE(RunUntil([] { return IngameScene::Instance().IsGameEnd(); }));
  opponent.SetDamage(10);
  EXPECT_EQ(opponent.CurHp, 0);
  EXPECT_EQ(IngameScene::Instance().GameResult(), E_GameResult::Explore_Success);
  // No server answers the end, so after its banner the round goes back to the lobby.
  EXPECT_TRUE(RunUntil([] { return IsIn(e_SceneType::Lobby); }));
}

}  // namespace
