/*
 * Gives popups their shared life: Open layers the panels and fills in the language, and OnClose
 * runs the callback and has PopupScene take the window away. Init has to come first, as it finds
 * the main panel that Open uses.
 */
#include "ingame/popups/popup_base.h"

#include "core/services/sound_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "engine/ui/label.h"
#include "frontend/popups/popup_scene.h"

namespace {

// Leaves room for a popup's inner panels.
constexpr int kDepthPerPopup = 10;

}  // namespace

void PopupBase::Init() {
  BaseObject::Init();
  panel_Main = GetNode().Get<Panel>();
  if (!panel_Main) GameLog::Log("팝업 오브젝트의 최상위에 패널을 추가해야 합니다");
}

void PopupBase::Open(int CurPopupCount, Action _callBackClose) {
  SoundManager::Instance().Play(E_SoundIndex::LogoReminder);

  const int depth = GameValue::POPUP_DEPTH() + CurPopupCount * kDepthPerPopup;
  panel_Main->SetDepth(depth);
  const std::vector<Panel*> panels = GetNode().GetAllInChildren<Panel>();
  // Inner panels start two above the main one: at a stack height of 2, the window gets base + 20
  // and its first inner panel base + 22.
  for (int i = 1; i < std::ssize(panels); ++i) panels[i]->SetDepth(depth + i + 1);

  for (const auto& [label, key] : localised_) Helper::SetLangString(label, key);
  CallBack_Close = std::move(_callBackClose);
}

void PopupBase::OnClose(bool IsCloseSound) {
  if (IsCloseSound) SoundManager::Instance().Play(E_SoundIndex::Click);
  // The callback is taken out before it runs, so closing again from within it cannot run it twice.
  Run(std::exchange(CallBack_Close, {}));
  PopupScene::Instance().Close(this);
}

void PopupBase::OnClicked_Close() {
  if (IsTop()) GoBack();
}

bool PopupBase::IsTop() const { return PopupScene::Instance().LastPopup() == this; }

void PopupBase::KeepLocalised(std::initializer_list<Label*> labels) {
  for (Label* label : labels) localised_.emplace_back(label, label->Text());
}
