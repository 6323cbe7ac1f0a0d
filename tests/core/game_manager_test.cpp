// The start of the services on the built tables, the account's countdowns and the country look-up.
#include <gmock/gmock.h>
#include <time.h>

#include <thread>

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_buff.h"
#include "core/state/my_collection.h"
#include "core/state/my_player_prefs.h"
#include "core/state/season_manager.h"
#include "data/game_value.h"
#include "data/table_manager.h"
#include "engine/base/clock.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/local_server.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;

// Starts the game's services on the real tables and checks the state they build from the
// preferences: collection, buffs, countdowns and country. Each test gets an empty preference
// database, writes what a device would have stored, and only then calls Start(), because the
// services read those values as they start. Much of that state is static and is read directly
// through the classes that hold it. Time passes through simulated frames, except for the country
// look-up, which talks to a local server and needs real time as well.
class Services : public testing::Test {
 protected:
  void SetUp() override { Prefs::Open(folder.Path("prefs.db")); }

  // Tables first: GameManager's start builds the collection and the buffs out of their rows.
  static void Start() {
    TableManager::Instance().Init();
    GameManager::Instance().Init();
  }

  // The names in the order in which the root holds its children, so a test can check the order of
  // the start as well as its result.
  static std::vector<std::string> LastingNames() {
    std::vector<std::string> names;
    for (const Node* node : Scenes::LastingRoot().Children()) names.push_back(node->Name());
    return names;
  }

  TempFolder folder;
};

TEST_F(Services, StartInOrderOnTheBuiltTables) {
  // Written straight to the preferences, so no rise of the level takes place that could compute
  // the buffs on its own.
  Prefs::SetInt("Level", 3);
  Prefs::SetString(BackupManager::kKey, R"({"isPlaying":true,"playScore":80})");
  Prefs::SetString("savedSeasonList", "4");
  // A season's record has "SS" and its id as key; the list above tells which ids there are.
  Prefs::SetString("SS4", R"({"seasonId":4,"no1Name":"Ana","no1Score":5,"myRank":1,"myRate":10})");
  Start();

  // ElementsAre wants exactly these names in this order, so a new service, a dropped one or a
  // changed order has to be entered here.
  EXPECT_THAT(LastingNames(),
              ElementsAre("TableManager", "GameManager", "ResourceManager", "SoundManager", "ObjectPoolManager",
                          "GuideManager", "AdsManager", "BackupManager", "SeasonManager"));
  EXPECT_FALSE(GameManager::IsAssetBundle);
  EXPECT_TRUE(GameManager::IsComboCheck);
  EXPECT_FALSE(GameManager::IsAccountLinkReLogin);
  EXPECT_EQ(GameManager::TileSize, GameValue::TILE_GAP().at(0));
  EXPECT_GT(GameManager::TileSize, 0);

  EXPECT_TRUE(BackupManager::Instance().hasPrevPlay());
  EXPECT_EQ(BackupManager::Instance().GetPlayStatus().playScore, 80);
  EXPECT_TRUE(SeasonManager::Instance().hasSeason(4));

  // Every collection row has its entry: skills and buffs locked, the rest owned.
  const auto& rows = TableManager::Instance().GetCollectionAllInfo();
  // An empty table would let the loop below pass without checking a single row.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(MyCollection::dic_Collection.size(), rows.size());
  for (const auto& [index, row] : rows) {
    const bool locked =
        row.e_ApplyType == E_CollectionApplyType::Skill || row.e_ApplyType == E_CollectionApplyType::Buff;
    ASSERT_NE(MyCollection::GetInfo(index), nullptr) << index;
    EXPECT_EQ(MyCollection::GetInfo(index)->i_Level, locked ? -1 : 1) << index;
  }
  // The text form of a locked entry: index, then level -1, then 0 pieces, closed by a slash.
  EXPECT_THAT(MyPlayerPrefs::Collection(), testing::HasSubstr(":-1:0/"));

  // The buffs of the stored level are there before any rise of it: a timed round needs them.
  EXPECT_EQ(MyBuff::i_ApplyPlayTime, 22);
  EXPECT_EQ(MyBuff::f_ApplyBlockRespawnTime, GameValue::BlockRespawnTime);
}

TEST_F(Services, ARiseOfTheLevelRecomputesTheBuffs) {
  Prefs::SetInt("Level", 3);
  Start();
  MyPlayerPrefs::SetLevel(4);
  EXPECT_EQ(MyBuff::i_ApplyPlayTime, 23);
  // A lower level is stored, but the buffs stay as they were: the play time remains at the 23 of
  // level 4.
  MyPlayerPrefs::SetLevel(2);
  EXPECT_EQ(Prefs::GetInt("Level"), 2);
  EXPECT_EQ(MyBuff::i_ApplyPlayTime, 23);
  MyPlayerPrefs::SetLevel(25);
  // The time does not grow by one per level all the way: 3 gives 22 and 4 gives 23, but 25 gives
  // 39, not 44.
  EXPECT_EQ(MyBuff::i_ApplyPlayTime, 39);

  // An owned time buff adds its level's value.
  const MyCollection::Collection* buff = MyCollection::GetInfoByBuff(E_AccountBuff::time);
  ASSERT_NE(buff, nullptr);
  MyCollection::UpdateInfo(buff->i_Index, 2, 0);
  // 39 from level 25 and 4 from the buff at its level 2. Updating the entry is enough to recompute
  // the sum.
  EXPECT_EQ(MyBuff::i_ApplyPlayTime, 39 + 4);
  EXPECT_EQ(MyBuff::i_LineClearScore, 0);
}

TEST_F(Services, TheStoredCollectionIsKeptWhereItCanBeRead) {
  // Four items, of which one is readable: a full one, one that is no number, one without its piece
  // count, and one whose index 1 is in no table. The rest are dropped and do not spoil the good
  // one.
  Prefs::SetString("Collection", "602101:2:5/bad/602102:1/1:1:1/");
  Start();
  ASSERT_NE(MyCollection::GetInfo(602101), nullptr);
  EXPECT_EQ(MyCollection::GetInfo(602101)->i_Level, 2);
  EXPECT_EQ(MyCollection::GetInfo(602101)->i_PieceCount, 5);
  EXPECT_EQ(MyCollection::GetInfo(1), nullptr);
  EXPECT_THAT(MyPlayerPrefs::Collection(), testing::StartsWith("602101:2:5/"));

  MyCollection::UpdateInfo(602102, -1, 4);
  // Pieces added to a locked entry unlock it at level 1 and mark it as new; the count becomes 4 +
  // 3 = 7.
  MyCollection::AddPieceInfo(602102, 3);
  EXPECT_EQ(MyCollection::GetInfo(602102)->i_Level, 1);
  EXPECT_EQ(MyCollection::GetInfo(602102)->i_PieceCount, 7);
  EXPECT_TRUE(MyCollection::GetInfo(602102)->IsNew);

  // Index 1 has no entry, so slot 0 stays at 0, while 602102 goes into slot 1.
  MyCollection::SetQuickSlotInfo(1, 0);
  MyCollection::SetQuickSlotInfo(602102, 1);
  EXPECT_EQ(MyPlayerPrefs::QuickSlotInfo(), "0/602102");
}

// A second start in the same process, on tables read anew, reads the stored collection anew: no entry is kept that
// points into the tables of the first.
TEST_F(Services, ASecondStartReadsTheCollectionAnew) {
  Start();
  MyCollection::UpdateInfo(602101, 2, 5);
  // Written past MyCollection, whose entry still says level 2. Level 3 below can therefore only
  // come from reading the text again.
  Prefs::SetString("Collection", "602101:3:1/");
  Start();
  ASSERT_NE(MyCollection::GetInfo(602101), nullptr);
  EXPECT_EQ(MyCollection::GetInfo(602101)->i_Level, 3);
  // Compares pointers, not contents: the entry must point to the row of the tables that are loaded
  // now.
  EXPECT_EQ(MyCollection::GetInfo(602101)->TableInfo, TableManager::Instance().GetCollectionInfo(602101));
}

// "yyyy-MM-dd HH:mm:ss" in local time, that many seconds from now.
std::string LocalTimeIn(int seconds) {
  const time_t when = Clock::UtcMilliseconds() / 1000 + seconds;
  tm local{};
  localtime_r(&when, &local);
  // The text takes 19 characters and the closing zero, so 32 is ample.
  char text[32];
  strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

TEST_F(Services, TheLoginPeriodCountsDownByTheMinute) {
  Start();
  int updates = 0;
  GameManager::event_LoginTimeUpdate.Add([&] { ++updates; });

  // Already over: a new login is due at once, and no update is sent.
  GameManager::s_LoginEndTime = LocalTimeIn(-5);
  GameManager::Instance().SetLoginRemainTime();
  EXPECT_TRUE(GameManager::b_ReLogin);
  EXPECT_EQ(updates, 0);

  GameManager::s_LoginEndTime = LocalTimeIn(150);
  GameManager::Instance().SetLoginRemainTime();
  EXPECT_FALSE(GameManager::b_ReLogin);
  // Setting a running period sends one update right away and clears the flag that the expired one
  // had set.
  EXPECT_EQ(updates, 1);
  RunSeconds(121);
  // One from the start and one for each full minute of the 121 seconds.
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(GameManager::b_ReLogin);
  RunSeconds(60);
  // 181 seconds have passed, beyond the 150 of the period: two more updates, and the login has run
  // out with a remainder of exactly 0.
  EXPECT_EQ(updates, 5);
  EXPECT_TRUE(GameManager::b_ReLogin);
  EXPECT_EQ(GameManager::f_LoginRemainTime, 0);
}

// The round clock's side of a loss of focus.
class FocusedServices : public Services, public PlayHooks {
 protected:
  void SetFocusPause(bool paused) override { pauses.push_back(paused); }
  float FocusOutElapsedTime() override { return away_seconds; }

  std::vector<bool> pauses;
  float away_seconds = 0;
};

TEST_F(FocusedServices, ALongAbsenceOutsideTheEndlessGameLeadsBackToTheTitle) {
  // Switches the endless game off. Without this line it is on, as the next test shows, and the
  // focus would be ignored.
  Prefs::SetInt("InfiniteGame", 0);
  Start();
  GameManager::Instance().OnFocus(false);
  away_seconds = 10;
  GameManager::Instance().OnFocus(true);
  // Losing the focus pauses and getting it back resumes, each once; 10 seconds away is too short
  // to leave the scene.
  EXPECT_THAT(pauses, ElementsAre(true, false));
  EXPECT_EQ(SceneLoadingManager::Instance().LoadingScene, e_SceneType::None);

  // One second over the limit, taken from the game's own value so that a change to it does not
  // break the test.
  away_seconds = GameValue::FocusTimeOut() + 1.0f;
  GameManager::Instance().OnFocus(true);
  EXPECT_EQ(SceneLoadingManager::Instance().LoadingScene, e_SceneType::Title);
}

TEST_F(FocusedServices, TheEndlessGameIgnoresTheFocus) {
  // Nothing is stored for the mode here, which means the endless game. Even an absence over the
  // limit neither pauses nor changes the scene.
  Start();
  away_seconds = GameValue::FocusTimeOut() + 1.0f;
  GameManager::Instance().OnFocus(false);
  GameManager::Instance().OnFocus(true);
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(SceneLoadingManager::Instance().LoadingScene, e_SceneType::None);
}

TEST(ClientVersion, IsANumberOfThreeParts) {
  // 1.2.3 gives 1 * 10000 + 2 * 100 + 3 = 10203. Too few or too many parts, or a part that is no
  // number, all give 10000.
  for (const auto& [version, number] : std::initializer_list<std::pair<const char*, int>>{
           {"1.2.3", 10203}, {"1.2", 10000}, {"1.2.3.4", 10000}, {"1.x.3", 10000}, {"", 10000}}) {
    EXPECT_EQ(GameManager::ClientVersionNumber(version), number) << version;
  }
}

TEST_F(Services, OnlyATwoLetterCountryIsStored) {
  Start();
  // The country is the second field between semicolons: two letters, stored in capitals. A longer
  // one, an empty one, a missing one or one with a digit gives "UN".
  for (const auto& [reply, country] : std::initializer_list<std::pair<std::string, std::string>>{
           {"1;kr;KOR;Korea", "KR"}, {"1;Korea;KOR", "UN"}, {"1;;", "UN"}, {"1", "UN"}, {"1;k1;x", "UN"}}) {
    // Removes the result of the case before, which could otherwise pass for this one's.
    Prefs::DeleteKey("Country");
    const LocalServer service([&reply](httplib::Server& server) {
      server.Get("/self", [&reply](const httplib::Request&, httplib::Response& response) {
        response.set_content(reply, "text/plain");
      });
    });
    // Every case has a server of its own, so the address is set again each time.
    Settings::Set("geoip.host", service.Address());
    GameManager::Instance().StartRoutine(GameManager::Instance().Coroutine_GetGeoIP());
    // The answer comes over a real socket and needs real time, while the coroutine moves on only
    // with frames, so each turn gives both. The 50 turns take at least half a second.
    for (int frame = 0; frame < 50; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      RunFrames(4);
    }
    EXPECT_EQ(MyPlayerPrefs::Country(), country) << reply;
  }
}

}  // namespace
