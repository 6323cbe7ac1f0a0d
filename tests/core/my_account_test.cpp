// The account's wallet, rewards, stage state and daily shop, over the built tables.
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/net/web_net_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_collection.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_shop.h"
#include "data/table_manager.h"
#include "engine/platform/prefs.h"
#include "support/built_tables.h"

namespace {

using testing::ElementsAre;

// Feeds the static account and shop state through its setters, or through raw text put in the
// preference store, and then checks both the state in memory and the text written back. The
// fixture is also the lobby's hooks: coin and ruby refreshes share one counter, so a test can show
// that a change of the wallet outside the lobby reaches neither hook.
class Account : public OnBuiltTables, public LobbyHooks {
 protected:
  void RefreshCoin() override { ++refreshes; }
  void RefreshRuby() override { ++refreshes; }

  int refreshes = 0;
};

// AddCoin stops at zero, so 30 less 50 leaves 0. SetKey has no such floor and stores -3 as given.
TEST_F(Account, TheWalletNeverGoesBelowNothing) {
  MyPlayerPrefs::SetCoin(30);
  MyAccount::AddCoin(-50);
  EXPECT_EQ(MyPlayerPrefs::Coin(), 0);
  MyAccount::AddRuby(12);
  MyAccount::AddRuby(-5);
  EXPECT_EQ(MyPlayerPrefs::Ruby(), 7);
  MyAccount::SetKey(-3);
  EXPECT_EQ(MyPlayerPrefs::Key(), -3);
  EXPECT_EQ(refreshes, 0);  // not in the lobby

  // The item id decides which balance grows: the first id takes coin from 0 to 40, the second
  // takes ruby from 7 to 8, and an id that is neither leaves the coins alone.
  MyAccount::AddItem(100001, 40);
  MyAccount::AddItem(100002, 1);
  EXPECT_EQ(MyPlayerPrefs::Coin(), 40);
  EXPECT_EQ(MyPlayerPrefs::Ruby(), 8);
  MyAccount::AddItem(100999, 40);
  EXPECT_EQ(MyPlayerPrefs::Coin(), 40);
}

TEST_F(Account, LevelRewardsOnlyOfRealLevelsAreKept) {
  // Of the five parts only 2 and 5 survive: 1 and 99 are dropped as levels without a reward, x as
  // no number, and the closing slash adds no entry.
  Prefs::SetString("LevelReward", "1/2/99/x/5/");
  MyAccount::Init();
  EXPECT_THAT(MyAccount::list_ReceiveLevelReward, ElementsAre(2, 5));
  // Adding 5 a second time changes nothing, while 7 is appended and the list is stored at once
  // with a slash after each level.
  MyAccount::AddReceiveLevelReward(5);
  MyAccount::AddReceiveLevelReward(7);
  EXPECT_EQ(MyPlayerPrefs::LevelReward(), "2/5/7/");
  EXPECT_TRUE(MyAccount::IsReceiveLevelReward(7));
}

TEST_F(Account, TheStageStateFollowsTheThreeIndexes) {
  struct Case {
    int cleared, opened, highest;
    E_StageState state;
  };
  // A case lists cleared, opened, highest. All equal gives Ready, cleared level with opened but
  // below highest gives Open, and cleared behind opened gives Play.
  for (const Case& each : {Case{15, 15, 15, E_StageState::Ready}, Case{14, 14, 15, E_StageState::Open},
                           Case{3, 15, 15, E_StageState::Play}}) {
    MyAccount::SetStageOpenIndex(each.opened);
    MyAccount::SetStageMaxIndex(each.highest);
    MyAccount::SetStageClearIndex(each.cleared);
    EXPECT_EQ(MyAccount::e_StageState, each.state) << each.cleared << " " << each.opened << " " << each.highest;
  }
}

TEST_F(Account, TheDeviceIdIsKeptForItsServerType) {
  WebNetManager::e_ServerType = E_ServerType::None;
  MyAccount::GetUDID();
  EXPECT_FALSE(MyAccount::s_UDID.empty());
  EXPECT_EQ(MyPlayerPrefs::AmazonUDID(), "");
  EXPECT_EQ(MyPlayerPrefs::DevUDID(), "");

  // A server type of None made an id without storing it. DevSub stores the id under its own key,
  // and for AmazonMain an id already stored replaces the one in memory.
  WebNetManager::e_ServerType = E_ServerType::DevSub;
  MyAccount::GetUDID();
  EXPECT_EQ(MyPlayerPrefs::DevUDID(), MyAccount::s_UDID);
  MyPlayerPrefs::SetAmazonUDID("kept");
  WebNetManager::e_ServerType = E_ServerType::AmazonMain;
  MyAccount::GetUDID();
  EXPECT_EQ(MyAccount::s_UDID, "kept");
}

TEST_F(Account, ASoundSwitchActsOnlyWhenItChanges) {
  GameManager::Instance().Init();
  MyAccount::SetSoundOn(true);
  EXPECT_GT(SoundManager::Instance().Volumn_Eff, 0);
  MyAccount::SetSoundOn(false);
  EXPECT_EQ(Prefs::GetInt("SoundOn"), 0);
  EXPECT_EQ(SoundManager::Instance().Volumn_Eff, 0);
  EXPECT_GT(SoundManager::Instance().Volumn_Bgm, 0);
}

TEST_F(Account, AnOutdatedOrMisshapenDailyShopIsErased) {
  // The first text is complete but its date has passed. The second is still in date but ends
  // before the two bought flags.
  for (const char* text : {"2001-01-01 00:00:00;1;400001;400002;False;False;", "2999-01-01 00:00:00;1;400001"}) {
    Prefs::SetString("SpecialShopInfo", text);
    MyShop::LoadSpecialShop();
    EXPECT_FALSE(MyShop::c_DailyShop.has_value()) << text;
    EXPECT_EQ(MyPlayerPrefs::SpecialShopInfo(), "") << text;
  }

  // The date after the flags is accepted on loading but is not written back when a purchase saves
  // the shop again.
  Prefs::SetString("SpecialShopInfo", "2999-01-01 00:00:00;1;400001;400002;False;True;2001-01-01 00:00:00");
  MyShop::LoadSpecialShop();
  ASSERT_TRUE(MyShop::c_DailyShop.has_value());
  EXPECT_THAT(MyShop::c_DailyShop->b_Buy, ElementsAre(false, true));
  MyShop::BoughtSpecialItem(400001);
  EXPECT_EQ(MyPlayerPrefs::SpecialShopInfo(), "2999-01-01 00:00:00;1;400001;400002;True;True;");
}

}  // namespace
