/*
 * Asks for a nickname and sends the request for a new account. Each change of the input strips
 * blanks and sets the OK button by CheckLength(). OnClicked_Ok() checks the length again before
 * SendNewAccount() chooses between a guest and a linked account.
 */
#include "frontend/tutorial/panel_nickname.h"

#include "core/net/web_net_manager.h"
#include "core/services/sign_in.h"
#include "core/services/sound_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/types/account_type.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/text_input.h"
#include "engine/ui/typewriter.h"
#include "frontend/nickname.h"
#include "frontend/tutorial/tutorial_scene.h"

namespace {

void SendNewAccount(const std::string& nickname) {
  WebNetManager& net = WebNetManager::Instance();
  // Without an authorisation code the account is a guest one, sent with an empty id and code.
  if (TutorialScene::SnsAuthCode.empty()) {
    net.Send_UserNewAccount(ToInt(E_AccountType::Guest), nickname, "", "");
    return;
  }
  const E_AccountType type = AppleSignIn::Get().IsSupported() ? E_AccountType::Apple : E_AccountType::GooglePlay;
  net.Send_UserNewAccount(ToInt(type), nickname, MyPlayerPrefs::SnsId(), TutorialScene::SnsAuthCode);
}

}  // namespace

void Panel_Nickname::OnCreate() {
  label_InputError->Hide();
  button_Ok->SetEnabled(false);
}

void Panel_Nickname::SetInfo() {
  if (!label_Msg) return;
  label_Msg->SetText(Localization::Get("Input_Nickname"));
  // Without a text there is nothing to type out, so the label is hidden and gets no Typewriter.
  if (label_Msg->Text().empty()) return label_Msg->Hide();
  label_Msg->GetNode().GetOrAdd<Typewriter>().fadeInTime = 0.2f;
}

void Panel_Nickname::SetErrorCode(int error_code) {
  ShowNicknameError(*label_InputError, error_code, Localization::Get("Error_Nickname"));
}

void Panel_Nickname::OnChanged_Input() {
  // Blanks go before the check, so they do not count towards the length.
  RemoveBlanks(*Input_Nick);
  button_Ok->SetEnabled(CheckLength());
}

void Panel_Nickname::OnClicked_Ok() {
  const std::string nickname = Input_Nick->Value();
  if (nickname.empty()) return;
  if (nickname == MyPlayerPrefs::NickName()) return label_InputError->SetText(Localization::Get("Identical_Nickname"));
  SoundManager::Instance().Play(E_SoundIndex::Click);
  if (CheckLength()) SendNewAccount(nickname);
}

void Panel_Nickname::OnClicked_Cancel() {
  SoundManager::Instance().Play(E_SoundIndex::Click);
  Hide();
}

// Besides answering, it shows or hides the error label, so calling it changes the window.
bool Panel_Nickname::CheckLength() {
  const bool fits = HasNicknameLength(Input_Nick->Value());
  label_InputError->SetShown(!fits);
  if (!fits) label_InputError->SetText(Localization::Get("Max_Nickname"));
  return fits;
}
