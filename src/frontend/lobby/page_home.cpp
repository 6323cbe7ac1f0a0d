/*
 * Decides what the play button leads to and hands out rewards one window at a time. A race that is
 * running or ready takes the press first; otherwise the button is locked and a game starts,
 * through the server or straight into the scene in infinite play. Arriving on the page may also
 * request race data or open the lobby guide.
 */
#include "frontend/lobby/page_home.h"

#include "core/net/web_net_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "data/ingame_data.h"
#include "engine/ui/button.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/panel_lobby_guide.h"
#include "frontend/popups/message_popups.h"
#include "frontend/popups/popup_buy_confirm.h"
#include "frontend/popups/popup_scene.h"

namespace {

constexpr int kRaceLevel = 2;

}  // namespace

void Page_Home::OnCreate() {
  e_Page = E_LobbyPage::Page_Home;
  EnableScorePlayButton(true);
}

void Page_Home::SetStartPage() { LobbyScene::Instance().RefreshRanking(); }

void Page_Home::SetMoveEndPage() {
  const int guide = MyPlayerPrefs::LobbyGuide();
  // Race data is requested only while it has not arrived. The guide is not opened in that same
  // pass.
  if (guide == Panel_LobbyGuide::kExplore && MyPlayerPrefs::Level() == kRaceLevel && !MyRace::b_ReceiveInfo) {
    WebNetManager::Instance().Send_UserRaceInfo(false);
  } else if (guide == Panel_LobbyGuide::kCollectMode || Panel_LobbyGuide::IsLateStepDue(guide)) {
    LobbyScene::Instance().SetLobbyGuide();
  }
}

void Page_Home::OnClicked_ScorePlay() {
  // A started race opens at any level; one that is merely ready also needs kRaceLevel.
  if (MyRace::e_RaceState == E_RaceState::Started) {
    PopupScene::Instance().Open(E_Popup::Race);
    return;
  }
  if (MyRace::e_RaceState == E_RaceState::Ready && MyPlayerPrefs::Level() >= kRaceLevel) {
    PopupScene::Instance().Open(E_Popup::RaceEntry);
    return;
  }

  SoundManager::Instance().Play(E_SoundIndex::Click);
  // Locked before anything is sent, so a second press cannot start a second game. Only a failed
  // infinite match unlocks it here; after Send_PlayStart it stays locked until
  // EnableScorePlayButton(true) is called.
  EnableScorePlayButton(false);
  if (!MyPlayerPrefs::InfiniteGame()) {
    IngameData::ScoreMatching(false);
    WebNetManager::Instance().Send_PlayStart(false);
  } else if (IngameData::InfiniteMatching()) {
    SceneLoadingManager::Instance().ChangeScene(e_SceneType::Ingame);
  } else {
    EnableScorePlayButton(true);
  }
}

void Page_Home::EnableScorePlayButton(bool enable) { button_TimePlay->SetEnabled(enable); }

void Page_Home::OnClicked_InputStage() { PopupScene::Instance().Open(E_Popup::Input_SelectStage); }

void Page_Home::OnClicked_CollectHelp() {
  if (auto* help = PopupScene::Instance().Open<PopupPublicHelper>(E_Popup::PublicHelper)) {
    help->SetInfo("Help_CollectMode_Title", "Help_CollectMode_Desc");
  }
}

// Replaces any rewards and end action still waiting. With no rewards, `end` runs at once.
void Page_Home::NoticeRewarded(std::vector<ItemInfo> rewards, Action end) {
  list_Rewarded = std::move(rewards);
  action_RewardEnd = std::move(end);
  ShowNextReward();
}

void Page_Home::ShowNextReward() {
  // The action is emptied before it runs, so it runs once and may itself call NoticeRewarded.
  if (list_Rewarded.empty()) return Run(std::exchange(action_RewardEnd, nullptr));
  const ItemInfo item = list_Rewarded.front();
  list_Rewarded.erase(list_Rewarded.begin());
  auto* popup = PopupScene::Instance().Open<PopupBuyConfirm>(E_Popup::BuyConfirm, {}, [this] { ShowNextReward(); });
  if (!popup) return ShowNextReward();  // a window that cannot open would never hand on
  popup->SetInfo(item.itemId, item.itemCount, "UI_BuyItem_Confirm");
}
