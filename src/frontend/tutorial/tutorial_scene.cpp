/*
 * Shows the hint of the current tutorial step over the game and leads the player from the greeting
 * to an account. PlayEffect and StopEffect read the step afresh from the TutorialManager on each
 * call, so a step with no case of its own is left alone. The greeting coroutine, started by Init,
 * waits for the panel that PlayEffect opens, types the message and then takes the guest path
 * without a press. The platform sign-ins end in a callback instead, which sends the account to the
 * server or opens a notice.
 */
#include "frontend/tutorial/tutorial_scene.h"

#include "board/player_board.h"
#include "core/net/web_net_manager.h"
#include "core/services/login_manager.h"
#include "core/services/tutorial_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/types/account_type.h"
#include "core/util/helper.h"
#include "data/ingame_data.h"
#include "data/records/meta.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/sprite.h"
#include "frontend/tutorial/panel_nickname.h"
#include "frontend/typing.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"

namespace {

constexpr int kGreetingStep = 1;
constexpr int kPlacingStep = 2;
constexpr int kTurningStep = 3;
constexpr float kGreetingDelay = 0.6f;
constexpr float kGreetingTime = 2.0f;

// Gives 0 when there is no current info. No step constant has that value, so the hint methods then
// do nothing.
int CurrentStep() {
  const Table::TutorialInfo* info = TutorialManager::Instance().CurInfo;
  return info ? info->i_Index : 0;
}

// Restarts each tween it finds under the hint, so a hint that has already run plays from its
// beginning again.
void Replay(Node& hint) {
  hint.Show();
  for (TweenComponent* tween : hint.GetAllInChildren<TweenComponent>()) tween->Restart();
}

LoginComplete CheckAccount(E_AccountType type, std::string failure_key) {
  // Captures by copy, because the sign-in may answer long after the caller's arguments are gone.
  // The key is turned into text only on failure.
  return [=](bool success, const std::string& user_id, const std::string& token) {
    if (success) {
      WebNetManager::Instance().Send_UserSnsCheck(ToInt(type), user_id, token);
    } else {
      PopupHooks::Get().OpenPublicNotice(Helper::GetLangString(failure_key));
    }
  };
}

}  // namespace

void TutorialScene::Init() {
  MonoSingleton::Init();
  for (const Handle<Node>& hint : {obj_Tutorial1, obj_Tutorial2, obj_TutorialDraw1, obj_TutorialDraw2}) hint->Hide();
  for (const Handle<Node>& description : obj_TutorialDraw2_Desc) description->Hide();
  panel_Nickname->Hide();

  const StartInfo& start = obj_StartInfo;
  start.obj_Start->Hide();
  for (Label* label : {start.label_GoogleLogin, start.label_AppleLogin, start.label_GuestLogin}) {
    Helper::SetLangString(label);
  }
  start.label_GoogleLogin->GetNode().Parent()->Hide();
  start.label_AppleLogin->GetNode().Parent()->Hide();
  start.label_GuestLogin->Hide();

  // The greeting reads its message key from CurInfo, so it is started only where step 1 shows that
  // there is one.
  if (MyPlayerPrefs::InfiniteGame() && CurrentStep() == kGreetingStep) StartRoutine(Coroutine_Greeting());
}

Routine TutorialScene::Coroutine_Greeting() {
  IngameData::InfiniteTutor();
  co_await Seconds(kGreetingDelay);
  // On a slow load the panel opens later than this, and opening it empties the message.
  while (!obj_StartInfo.obj_Start->IsActive()) co_await NextFrame();
  TypeHeadline(*obj_StartInfo.label_Msg, Localization::Get(TutorialManager::Instance().CurInfo->s_MsgKey));
  // Counted from the start of the typing, which is not awaited.
  co_await Seconds(kGreetingTime);
  OnClicked_GuestLogin();
}

void TutorialScene::PlayEffect() {
  switch (CurrentStep()) {
    case kGreetingStep:
      obj_StartInfo.obj_Start->Show();
      obj_StartInfo.label_Msg->SetText("");
      break;
    case kPlacingStep: Replay(MyPlayerPrefs::IsInputDraw() ? *obj_TutorialDraw1 : *obj_Tutorial1); break;
    case kTurningStep:
      if (MyPlayerPrefs::IsInputDraw()) {
        // Each entry into the step begins the cycle at the first description, wherever an earlier
        // run stopped.
        i_PlayDrawEffectIndex = 0;
        ShowNextDrawDesc();
      } else if (MyPlayerPrefs::TapRotationOn()) {
        PlayRotationHint();
      }
      break;
  }
}

void TutorialScene::StopEffect() {
  if (CurrentStep() == kPlacingStep) {
    for (TweenComponent* tween : obj_Tutorial1->GetAllInChildren<TweenComponent>()) tween->Finish();
    obj_Tutorial1->Hide();
  } else if (CurrentStep() == kTurningStep) {
    // Ends the press hint that PlayRotationHint started, along with every other routine of this
    // object.
    StopAllRoutines();
    obj_Tutorial2->Hide();
  }
}

void TutorialScene::PlayDrawEffect1End() { Replay(*obj_TutorialDraw1); }

// Hides all the descriptions before it shows one, so that two never overlap. The index moves on
// afterwards and wraps: with four descriptions, successive calls show 0, 1, 2, 3 and then 0 again.
void TutorialScene::ShowNextDrawDesc() {
  obj_TutorialDraw2->Show();
  for (const Handle<Node>& description : obj_TutorialDraw2_Desc) description->Hide();
  Replay(*obj_TutorialDraw2_Desc[i_PlayDrawEffectIndex]);
  i_PlayDrawEffectIndex = (i_PlayDrawEffectIndex + 1) % std::ssize(obj_TutorialDraw2_Desc);
}

void TutorialScene::PlayRotationHint() {
  obj_Tutorial2->Show();
  for (Sprite* sprite : obj_Tutorial2->GetAllInChildren<Sprite>(true)) {
    const std::string& name = sprite->GetNode().Name();
    for (int digit = 0; digit < std::ssize(Array_Sprite); ++digit) {
      // The lowest digit in the name decides the slot, as the search stops at its first match: a
      // name with both 1 and 2 goes to slot 1. A sprite without a fitting digit is passed over,
      // and of two with the same digit the later one stays.
      if (name.find(static_cast<char>('0' + digit)) == std::string::npos) continue;
      Array_Sprite[digit] = sprite;
      break;
    }
  }
  StartRoutine(Coroutine_PressHint(Array_Sprite));
}

void TutorialScene::OnClicked_GuestLogin() { TutorialManager::Instance().SetInfo(false); }

void TutorialScene::OnClicked_GoogleLogin() {
  LoginManager::Instance().SetGPGS();
  LoginManager::Instance().GPGSLogin(CheckAccount(E_AccountType::GooglePlay, "UI_GooglePlay_Login_Failed"));
}

void TutorialScene::OnClicked_AppleLogin() {
  LoginManager::Instance().AppleLogin(CheckAccount(E_AccountType::Apple, "UI_Apple_Login_Failed"));
}

void TutorialScene::OpenNickname() {
  if (!panel_Nickname) return;
  panel_Nickname->Show();
  IngameScene& scene = IngameScene::Instance();
  scene.UIModeInfo()->Hide();
  // Does more than hide the banner: it also runs the callback kept by PlayMissionClear.
  scene.panel_Effect->MissionClearEnd();
  scene.UIUseInfo()->Hide();
  scene.Board->Hide();
  panel_Nickname->SetInfo();
}

void TutorialScene::NicknameError(int error_code) { panel_Nickname->SetErrorCode(error_code); }
