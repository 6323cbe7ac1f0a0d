/*
 * Copies the player's name, the leader and the wallet from MyPlayerPrefs into the bar's labels.
 * Nothing here follows later changes, so the matching setter has to be called after a value
 * changes.
 */
#include "frontend/lobby/panel_account.h"

#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "engine/platform/prefs.h"
#include "engine/ui/label.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/nickname.h"
#include "frontend/popups/popup_scene.h"

namespace {

// A null label is skipped, for layouts without a wallet. Counts are grouped, so 12345 reads
// 12,345.
void ShowCount(Label* label, int count) {
  if (label) label->SetText(Helper::GetAppendString("{0:N0}", count));
}

}  // namespace

void Panel_Account::OnCreate() { GetNode().SetLocalPosition(Vec3()); }

void Panel_Account::SetInfo() {
  SetAccoutInfo();
  SetCoin();
  SetRuby();
  SetKey();
}

void Panel_Account::SetAccoutInfo() {
  if (Prefs::GetInt(kNickNameChangedKey) == 1) label_NoteName->Hide();
  ShowName(*label_AccountInfo, MyPlayerPrefs::NickName());
  const int64_t score = MyPlayerPrefs::No1Score();
  // A score below 1 means there is no leader yet: the score shows dashes and the name a fixed
  // text.
  label_No1Score->SetText(score < 1 ? "---" : std::to_string(score));
  ShowName(*label_No1Name, score < 1 ? "No ranker" : MyPlayerPrefs::No1Name());
}

void Panel_Account::SetCoin() { ShowCount(label_Coin, MyPlayerPrefs::Coin()); }

void Panel_Account::SetRuby() { ShowCount(label_Ruby, MyPlayerPrefs::Ruby()); }

void Panel_Account::SetKey() { ShowCount(label_Key, MyPlayerPrefs::Key()); }

void Panel_Account::OnClicked_Money() {
  SoundManager::Instance().Play(E_SoundIndex::Click);
  // The scene is checked first, so the lobby is reached only while it is current; on the shop page
  // a press does nothing more.
  if (SceneLoadingManager::IsCurrentScene(e_SceneType::Lobby) && LobbyScene::e_CurPage != E_LobbyPage::Page_Shop) {
    LobbyScene::Instance().OnClickedLobbyMenu(E_LobbyPage::Page_Shop);
  }
}

void Panel_Account::OnClicked_AccountInfo() { PopupScene::Instance().Open(E_Popup::LobbyAcc_Infinite); }
