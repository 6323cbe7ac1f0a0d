/*
 * Changes the account's state by writing it to MyPlayerPrefs and then updating what depends on it,
 * such as the lobby's figures, the sound manager or the stage state. A gain in goods runs from
 * AddItem() through an add method to the matching setter, which stores the amount before the lobby
 * is told to refresh. The level reward list and the explore row are static members that Init()
 * fills from the stored values and the tables, so it has to run before they are used.
 */
#include "core/state/my_account.h"

#include <algorithm>
#include <limits>

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/net/web_net_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_collection.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/table_manager.h"
#include "engine/ui/localization.h"

namespace {

// The sum is taken in 64 bits so that it cannot overflow before it is clamped to the range of int.
// A stored 100 with an amount of -150 gives 0, and a stored maximum plus 1 stays at the maximum.
int Balance(int stored, int amount) {
  return std::clamp<int64_t>(int64_t{stored} + amount, 0, std::numeric_limits<int>::max());
}

bool IsInLobby() { return SceneLoadingManager::IsCurrentScene(e_SceneType::Lobby); }

// Level 1 has no reward, but the top level has one: with a top level of 50, levels 2 to 50 pass.
// Loading and saving both filter by this.
bool HasLevelReward(int level) { return level > 1 && level <= GameValue::AccoutMaxLevel(); }

}  // namespace

void MyAccount::Init() {
  LoadReceiveLevelReward();
  CheckExploreMatchInfo();
  // Until this is set the limit is 0, and b_RewardPointMax() would be true even without points.
  i_RewardMaxPoint = GameValue::Reward_Point().at(0);
}

// Device and options

void MyAccount::GetUDID() {
  const E_ServerType type = WebNetManager::e_ServerType;
  const bool is_dev = type == E_ServerType::DevMain || type == E_ServerType::DevSub;
  const bool is_live = type == E_ServerType::AmazonMain || type == E_ServerType::AmazonSub;
  if (is_dev) s_UDID = MyPlayerPrefs::DevUDID();
  if (is_live) s_UDID = MyPlayerPrefs::AmazonUDID();
  // For a server type in neither group nothing has been read, so an id already chosen in this run
  // is kept.
  if (!s_UDID.empty()) return;

  s_UDID = Application::DeviceId(GameManager::AppName);
  GameLog::Log(Helper::GetAppendString("************************************ UDID Create : {0}", s_UDID));
  if (is_dev) MyPlayerPrefs::SetDevUDID(s_UDID);
  if (is_live) MyPlayerPrefs::SetAmazonUDID(s_UDID);
}

void MyAccount::SetLanguage(E_Language language) {
  Localization::SetLanguage(EnumName(language));
  MyPlayerPrefs::SetLanguage(language);
}

void MyAccount::SetLanguage(std::string_view name) { SetLanguage(Helper::GetEnumType<E_Language>(name)); }

void MyAccount::SetSoundOn(bool on) {
  if (on == MyPlayerPrefs::SoundOn()) return;
  MyPlayerPrefs::SetSoundOn(on);
  // The first argument picks the channel: false here for sound, true in SetMusicOn() for music.
  SoundManager::Instance().SetSoundOn(false, on);
}

void MyAccount::SetMusicOn(bool on) {
  if (on == MyPlayerPrefs::MusicOn()) return;
  MyPlayerPrefs::SetMusicOn(on);
  SoundManager::Instance().SetSoundOn(true, on);
}

// Wallet

void MyAccount::SetCoin(int amount) {
  // Stored first, because the refresh carries no amount. The value is taken as given; AddCoin()
  // does the clamping.
  MyPlayerPrefs::SetCoin(amount);
  if (IsInLobby()) LobbyHooks::Get().RefreshCoin();
}

void MyAccount::SetRuby(int amount) {
  MyPlayerPrefs::SetRuby(amount);
  if (IsInLobby()) LobbyHooks::Get().RefreshRuby();
}

void MyAccount::SetKey(int amount) {
  MyPlayerPrefs::SetKey(amount);
  if (IsInLobby()) LobbyHooks::Get().RefreshKey();
}

void MyAccount::AddCoin(int amount) { SetCoin(Balance(MyPlayerPrefs::Coin(), amount)); }

void MyAccount::AddRuby(int amount) { SetRuby(Balance(MyPlayerPrefs::Ruby(), amount)); }

void MyAccount::Addkey(int amount) { SetKey(Balance(MyPlayerPrefs::Key(), amount)); }

void MyAccount::AddItem(int item_index, int count) {
  const E_ItemType kind = Helper::GetItemType(item_index);
  // The collection saves the pieces itself. Such an item is not goods, so the pointer below is
  // null and the method ends there.
  if (kind == E_ItemType::Collections) MyCollection::AddPieceInfo(item_index, count);
  const Table::GoodsInfo* goods =
      kind == E_ItemType::Goods ? TableManager::Instance().GetGoodsInfo(item_index) : nullptr;
  if (!goods) return;
  if (goods->e_Type == E_GoodsType::Coin) AddCoin(count);
  if (goods->e_Type == E_GoodsType::Ruby) AddRuby(count);
  if (goods->e_Type == E_GoodsType::Key) Addkey(count);
}

// Rewards

void MyAccount::LoadReceiveLevelReward() {
  for (std::optional<int> level : StoredValue::SplitNumbers(MyPlayerPrefs::LevelReward(), '/', "LevelReward")) {
    // An unreadable number or a level out of range is skipped, and the rest of the list is still
    // read.
    if (level && HasLevelReward(*level)) list_ReceiveLevelReward.push_back(*level);
  }
}

void MyAccount::SaveReceiveLevelReward() {
  // An empty list is not written, which is why ClearReceiveLevelReward() writes the empty text
  // itself. Levels 2 and 5 are stored as "2/5/".
  if (list_ReceiveLevelReward.empty()) return;
  std::string text;
  for (int level : list_ReceiveLevelReward) {
    if (HasLevelReward(level)) text += std::to_string(level) + '/';
  }
  MyPlayerPrefs::SetLevelReward(text);
}

void MyAccount::ClearReceiveLevelReward() {
  list_ReceiveLevelReward.clear();
  MyPlayerPrefs::SetLevelReward("");
}

void MyAccount::AddReceiveLevelReward(int level) {
  if (IsReceiveLevelReward(level)) return;
  list_ReceiveLevelReward.push_back(level);
  SaveReceiveLevelReward();
}

bool MyAccount::IsReceiveLevelReward(int level) { return std::ranges::count(list_ReceiveLevelReward, level) > 0; }

void MyAccount::SetRewardPoint(int points) { MyPlayerPrefs::SetRewarPoint(points); }

void MyAccount::AddRewardPoint(int points) { SetRewardPoint(MyPlayerPrefs::RewarPoint() + points); }

bool MyAccount::b_RewardPointMax() { return MyPlayerPrefs::RewarPoint() >= i_RewardMaxPoint; }

bool MyAccount::CheckRewardNotice() {
  if (list_RewardNotice.empty()) return false;
  ViewRewardNotice();
  return true;
}

// Shows one notice per call and hands itself to the popup as the callback. With two notices
// waiting, the first two calls open one each, and the third finds the list empty and goes on to
// the race state.
void MyAccount::ViewRewardNotice() {
  if (list_RewardNotice.empty()) {
    MyRace::CheckRaceState();
    return;
  }
  // This is a copy, since erasing the front would invalidate a reference to it. The notice leaves
  // the list before the popup opens, so the callback finds the next one.
  const RewardNoticeInfo notice = list_RewardNotice.front();
  list_RewardNotice.erase(list_RewardNotice.begin());
  PopupHooks::Get().OpenRewardNotice(notice.msgId, notice.msgKey, ViewRewardNotice);
}

// Round modes

void MyAccount::CheckExploreMatchInfo() {
  ExploreMatchInfo = TableManager::Instance().GetExploreMatchInfo(MyPlayerPrefs::Level());
}

void MyAccount::SetCollectPlayCost(int price) {
  i_CollectPlayCost = price;
  // A price of 0 starts the count over, and another price adds one play: prices of 0, 50 and 80
  // leave counts of 0, 1 and 2. f_CollectSecretPercent() depends on this count.
  MyPlayerPrefs::SetCollectDailyPlayCount(price == 0 ? 0 : MyPlayerPrefs::CollectDailyPlayCount() + 1);
}

float MyAccount::f_CollectSecretPercent() {
  return GameValue::GetCollectSecretPercent(MyPlayerPrefs::CollectDailyPlayCount());
}

void MyAccount::SetStageClearIndex(int index) {
  MyPlayerPrefs::SetStageClearIndex(index);
  CheckStageState();
}

void MyAccount::SetStageOpenIndex(int index) {
  MyPlayerPrefs::SetStageOpenIndex(index);
  CheckStageState();
}

void MyAccount::SetStageMaxIndex(int index) {
  MyPlayerPrefs::SetStageMaxIndex(index);
  CheckStageState();
}

// Derives the state from the three stored indexes, so each of their setters calls it. The maximum
// is tested first: cleared 10 of 10 is Ready even when the open index is 10 too. With a maximum of
// 10 and an open index of 5, cleared 5 is Open and cleared 4 is Play.
void MyAccount::CheckStageState() {
  const int cleared = MyPlayerPrefs::StageClearIndex();
  if (cleared == MyPlayerPrefs::StageMaxIndex()) {
    e_StageState = E_StageState::Ready;
  } else {
    e_StageState = cleared == MyPlayerPrefs::StageOpenIndex() ? E_StageState::Open : E_StageState::Play;
  }
}
