/*
 * Builds a window from chained calls. Reset() hides the optional parts when the window is created
 * and when it is disabled, and the setters then show what the caller asks for. Clicks and the end
 * of the countdown run the stored actions or, where there is none, close the window through
 * OnClose().
 */
#include "frontend/popups/popup_public.h"

#include <algorithm>

#include "core/services/sound_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "engine/base/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

void ShowText(Label& label, std::string_view text) {
  if (text.empty()) return;
  label.Show();
  label.SetText(text);
}

}  // namespace

void PopupPublic::OnCreate() {
  if (!IsWhole()) GameLog::ErrorLog("PopupPublic 의 정보 확인!");
  Reset();
}

bool PopupPublic::IsWhole() const {
  return label_Title && label_Msg && button_Close && sprite_CoolTime && label_CoolTime &&
         std::ranges::all_of(button_Info, [](const UIButtonInfo& group) { return group.Parent != nullptr; });
}

void PopupPublic::Reset() {
  if (!IsWhole()) return;
  label_Title->Hide();
  label_Msg->Hide();
  button_Close->Hide();
  sprite_CoolTime->Hide();
  for (const UIButtonInfo& group : button_Info) group.Parent->Hide();
}

PopupPublic& PopupPublic::SetTitle(std::string_view text) {
  ShowText(*label_Title, text);
  return *this;
}

PopupPublic& PopupPublic::SetMessage(std::string_view text) {
  ShowText(*label_Msg, text);
  return *this;
}

// The number picks one prepared group: 2 shows button_Info[1], and a number outside 1 to 3 shows
// none. Call it once per opening, since it hides no other group.
PopupPublic& PopupPublic::SetButtonType(int count) {
  if (count >= 1 && count <= kMaxButtons) button_Info[count - 1].Parent->Show();
  return *this;
}

PopupPublic& PopupPublic::SetButtonInfo(int index, std::string_view name, Action action) {
  CallBack_Button.at(index) = std::move(action);
  // Button 1 exists in the groups of two and three, so index 1 labels groups 1 and 2 and skips
  // group 0.
  for (int group = index; group < kMaxButtons; ++group) button_Info[group].label_Button.at(index)->SetText(name);
  return *this;
}

PopupPublic& PopupPublic::ActiveClose(bool active) {
  button_Close->SetActive(active);
  return *this;
}

PopupPublic& PopupPublic::SetCoolTime(float seconds, Action action) {
  f_CoolTime = seconds;
  CallBack_CoolTime = std::move(action);
  return *this;
}

PopupPublic& PopupPublic::PlayCoolTime() {
  if (f_CoolTime > 0.0f) {
    StartRoutine(Coroutine_CoolTime());
  } else {
    GameLog::Log("쿨타임이 셋팅되어 있지 않습니다. 필히 쿨타임을 먼저 셋팅후에 이 함수를 호출하여 주세요");
  }
  return *this;
}

void PopupPublic::OnClicked_Button(int index) {
  if (!CallBack_Button.at(index)) return OnClose(true);
  SoundManager::Instance().Play(E_SoundIndex::Click);
  Run(CallBack_Button[index]);
}

Routine PopupPublic::Coroutine_CoolTime() {
  sprite_CoolTime->Show();
  // Kept apart because f_CoolTime itself counts down: of 5 seconds, 3 are left after 2, which
  // gives a fill of 0.6.
  const float total = f_CoolTime;
  while (f_CoolTime > 0.0f) {
    // Stopping at exactly zero lets the last pass draw an empty fill and no negative time.
    f_CoolTime = std::max(f_CoolTime - Clock::SmoothDeltaTime(), 0.0f);
    sprite_CoolTime->SetFillAmount(f_CoolTime / total);
    label_CoolTime->SetText(Helper::GetAppendString("{0:F1}", f_CoolTime));
    co_await NextFrame();
  }
  CallBack_CoolTime ? Run(CallBack_CoolTime) : OnClose(true);
}
