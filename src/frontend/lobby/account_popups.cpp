/*
 * Runs the account popup, the nickname change and the language choice. The settings live in
 * MyPlayerPrefs and MyAccount; the popups write there first and then read back what they show. A
 * new nickname is either stored at once, in the infinite game, or sent to the server. The popup
 * and the panel for languages share LanguageList, and rebuild the lobby only when the choice
 * really changed.
 */
#include "frontend/lobby/account_popups.h"

#include "core/net/web_net_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/text_input.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/panel_account.h"
#include "frontend/nickname.h"
#include "frontend/popups/popup_scene.h"

namespace {

void PlayClick() { SoundManager::Instance().Play(E_SoundIndex::Click); }

bool CanPayForNickname() {
  // The infinite game charges nothing, so the balance is not looked at there. Otherwise a balance
  // equal to the price is enough.
  return MyPlayerPrefs::InfiniteGame() || MyPlayerPrefs::Ruby() >= GameValue::Nickname_Change_Ruby();
}

// Empty when no column of the dictionary has that language's number as its "Order".
std::string NameOf(E_Language language) {
  for (const EnumMember& column : EnumMembers<E_Language>()) {
    // Max marks the end of the enum and is no language, so it has no column to look up.
    if (column.value == ToInt(E_Language::Max)) continue;
    // Compared as text: language 2 matches an "Order" of "2", but not "02".
    if (Localization::GetIn(column.name, "Order") == std::to_string(ToInt(language))) {
      return Localization::GetIn(column.name, "Language");
    }
  }
  return {};
}

// A new lobby is built with every text in the new language.
void RebuildLobby() { SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby); }

}  // namespace

// The account

// The two switches show their state by their off-marks alone, so a press does not darken them.
void PopupLobbyAccInfinite::OnCreate() {
  button_Music->tint_target = {};
  button_Sound->tint_target = {};
}

void PopupLobbyAccInfinite::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  UpdateNickname();
  const std::string session = MyPlayerPrefs::CSId();
  // Shows the numeric user id when there is no session id.
  label_CSID->SetText("USER ID : " + (session.empty() ? std::to_string(MyPlayerPrefs::UserId()) : session));
  label_CSID->SetEnabled(false);
  label_Level->SetText(Helper::GetAppendString("Level {0}", MyPlayerPrefs::Level()));
  label_AccBest->SetText(Helper::GetAppendString("{0:N0}", MyPlayerPrefs::AccountBestScore()));
  label_AccRank->SetText(Helper::GetAppendString("No. {0}", MyPlayerPrefs::BestRank()));
  ShowSwitches();
  label_Language->SetText(Localization::Get("Language"));
}

// Kept apart from Open so that Rename can refresh the name while this popup is still open.
void PopupLobbyAccInfinite::UpdateNickname() { ShowName(*label_Nickname, MyPlayerPrefs::NickName()); }

void PopupLobbyAccInfinite::OnClicked_Sound() {
  // A press counts only while no other popup lies on top; the other handlers here keep the same
  // rule.
  if (!IsTop()) return;
  PlayClick();
  MyAccount::SetSoundOn(!MyPlayerPrefs::SoundOn());
  ShowSwitches();
}

void PopupLobbyAccInfinite::OnClicked_Music() {
  if (!IsTop()) return;
  PlayClick();
  MyAccount::SetMusicOn(!MyPlayerPrefs::MusicOn());
  ShowSwitches();
}

void PopupLobbyAccInfinite::ShowSwitches() {
  // The marks show the off state, hence the negation. Both are read back from the stored settings,
  // so they cannot drift from them.
  obj_SoundOff->SetActive(!MyPlayerPrefs::SoundOn());
  obj_MusicOff->SetActive(!MyPlayerPrefs::MusicOn());
}

void PopupLobbyAccInfinite::OpenOver(E_Popup kind) {
  if (IsTop()) PopupScene::Instance().Open(kind);
}

// The nickname

void PopupNicknameChange::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  Input_Nick->placeholder->SetText(MyPlayerPrefs::NickName());
  // In the paid game Ok starts disabled until a valid name is typed, and the price turns red when
  // the rubies do not cover it.
  if (!MyPlayerPrefs::InfiniteGame()) {
    button_Ok->SetEnabled(false);
    label_Ruby->SetText(std::to_string(GameValue::Nickname_Change_Ruby()));
    label_Ruby->SetColor(CanPayForNickname() ? kWhite : Rgb(0xff0000));
  }
  // The error line doubles as the hint until the first check hides or replaces it.
  label_InputError->SetText(Helper::GetLangString("UI_Change_Nickname"));
}

void PopupNicknameChange::SetErrorCode(int error_code) {
  ShowNicknameError(*label_InputError, error_code, Helper::GetLangString("UI_Error_Nickname"));
}

void PopupNicknameChange::OnChanged_Input() {
  // Blanks go first, so that the length is judged on the text that will be sent.
  RemoveBlanks(*Input_Nick);
  // CheckLength has to stand first: it also updates the error line, and `&&` would skip it for a
  // player who cannot pay.
  button_Ok->SetEnabled(CheckLength() && CanPayForNickname());
}

void PopupNicknameChange::OnClicked_Ok() {
  const std::string nickname = Input_Nick->Value();
  if (!IsTop() || nickname.empty()) return;
  // An unchanged name stops here, before anything is stored or sent, so it never costs rubies.
  if (nickname == MyPlayerPrefs::NickName()) return ShowError(Helper::GetLangString("UI_Identical_Nickname"));
  PlayClick();
  if (!CanPayForNickname()) return ShowError("N/A");
  if (!CheckLength()) return;
  if (MyPlayerPrefs::InfiniteGame()) {
    Rename(nickname);
  } else {
    // Nothing is changed locally on this path, and the popup stays open after sending.
    WebNetManager::Instance().Send_UserNicknameUpdate(nickname);
  }
}

void PopupNicknameChange::ShowError(std::string_view text) {
  // CheckLength hides the line whenever the name fits, so it has to be shown again before an error
  // can be seen.
  label_InputError->Show();
  label_InputError->SetText(text);
}

// More than a test: it also hides the error line when the length is right and shows the length
// message when it is not.
bool PopupNicknameChange::CheckLength() {
  const bool fits = HasNicknameLength(Input_Nick->Value());
  fits ? label_InputError->Hide() : ShowError(Helper::GetLangString("UI_Max_Nickname"));
  return fits;
}

void PopupNicknameChange::Rename(const std::string& nickname) {
  Prefs::SetInt(Panel_Account::kNickNameChangedKey, 1);
  // Stored before the views below are refreshed, since UpdateNickname reads the name back from
  // here.
  MyPlayerPrefs::SetNickName(nickname);
  // The lobby's account panel is touched only while the lobby is the current scene.
  if (SceneLoadingManager::IsCurrentScene(e_SceneType::Lobby)) LobbyScene::Instance().panel_Account->SetAccoutInfo();
  PopupBase* account = PopupScene::Instance().GetActivePopup(E_Popup::LobbyAcc_Infinite);
  // The account popup may not be open, hence the check. The cast relies on this popup kind being a
  // PopupLobbyAccInfinite.
  if (account) static_cast<PopupLobbyAccInfinite*>(account)->UpdateNickname();
  GoBack();
}

// The language

void LanguageList::Show() {
  // The items are made once and kept. Without the "Language" key the list stays empty, and the
  // next Show tries again.
  if (dic_Language.empty() && Localization::Exists("Language")) {
    for (int number = 0; number < ToInt(E_Language::Max); ++number) {
      const auto language = static_cast<E_Language>(number);
      Node& item = grid_Language->GetNode().AddChild(EnumName(language), toggle_Language);
      // A language without a name in the dictionary keeps the text the template came with.
      if (const std::string name = NameOf(language); !name.empty()) item.GetInChildren<Label>(true)->SetText(name);
      dic_Language[language] = item.GetInChildren<Toggle>(true);
    }
    // Once is enough, after all the items are in.
    grid_Language->Reposition();
  }
  // Runs on each Show, so a choice that was ticked but not confirmed falls back to the current
  // language.
  for (const auto& [language, toggle] : dic_Language) toggle->SetValue(language == MyPlayerPrefs::Language(), false);
}

// True only when a different language was stored. With nothing ticked, or the current one ticked,
// it stores nothing and the callers skip the rebuild.
bool LanguageList::Apply() const {
  for (const auto& [language, toggle] : dic_Language) {
    if (!toggle->Value()) continue;
    if (language == MyPlayerPrefs::Language()) return false;
    MyAccount::SetLanguage(language);
    return true;
  }
  return false;
}

void PopupSelectLanguage::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  // The grid may have a panel of its own, which has to be one above the popup's main panel to be
  // drawn over it.
  if (panel_GridParent) panel_GridParent->SetDepth(panel_Main->Depth() + 1);
  list.Show();
}

void PopupSelectLanguage::OnClicked_SelectLang() {
  // Picking a language only clicks; it is stored on Ok.
  if (IsTop()) PlayClick();
}

void PopupSelectLanguage::OnClicked_Ok() {
  if (!IsTop()) return;
  PlayClick();
  // The answer is kept in a variable so the popup can close first. The scene change comes last.
  const bool changed = list.Apply();
  OnClose(false);
  if (changed) RebuildLobby();
}

// Not a popup on the stack, so there is no IsTop check, and it hides itself where the popup
// closes.
void Panel_LanguageSelect::OnClicked_Ok() {
  PlayClick();
  const bool changed = list.Apply();
  Hide();
  if (changed) RebuildLobby();
}

void Panel_LanguageSelect::OnClicked_Cancel() {
  PlayClick();
  Hide();
}
