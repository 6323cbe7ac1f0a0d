/*
 * Decides before a round whether a guide popup opens, and keeps the numbers of the guides already
 * dealt with in the preferences. Init() loads that history, and CheckGuide() tests and extends it.
 * PopupClosed() is handed to the popup as its callback and starts the play that CheckGuide() held
 * back.
 */
#include "core/services/guide_manager.h"

#include <algorithm>

#include "core/hooks.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/my_player_prefs.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"

namespace {

E_Popup PopupOf(E_GuideType type) {
  switch (type) {
    case E_GuideType::PopupMsg: return E_Popup::GuideMsg;
    case E_GuideType::PopupMsg_BtnOk: return E_Popup::GuideMsg_BtnOk;
    case E_GuideType::PopupMsg_Image: return E_Popup::GuideMsg_Image;
    // CheckGuide() opens nothing for None.
    default: return E_Popup::None;
  }
}

bool RoundHidesMissionGuides() {
  return IngameData::e_RoundModeType == E_RoundModeType::Score ||
         IngameData::e_RoundModeType == E_RoundModeType::Collect;
}

}  // namespace

void GuideManager::Init() {
  InitService("GuideManager");
  LoadHistory();
}

bool GuideManager::CheckGuide() {
  const int index = IngameData::i_MatchIndex;
  if (MyPlayerPrefs::InfiniteGame() || std::ranges::count(list_GuideHistory, index) > 0) return false;
  const Table::GuideInfo* guide = TableManager::Instance().GetGuideInfo(index);
  // A mission guide hidden by the round's mode is not recorded, so it can still appear in a later
  // round of another mode.
  if (!guide || (RoundHidesMissionGuides() && guide->GetIsMissionInfo())) return false;

  const E_Popup popup = PopupOf(guide->e_GuideType);
  const bool opened =
      popup != E_Popup::None && PopupHooks::Get().OpenGuide(popup, guide, [] { Instance().PopupClosed(); });
  // Recorded even if no popup opened, so the same guide is not tried again.
  AddHistory(index, true);
  // Without a popup no close will come, so the caller must start play.
  return opened;
}

void GuideManager::PopupClosed() {
  // The popup may close after the player has left the round, when there is no play to start.
  if (!SceneLoadingManager::IsCurrentScene(e_SceneType::Ingame)) return;
  IngameHooks& scene = IngameHooks::Get();
  scene.RoutineOwner(*this).StartRoutine(scene.Coroutine_PlayStart());
}

void GuideManager::AddHistory(int guide_index, bool is_save) {
  if (std::ranges::count(list_GuideHistory, guide_index) > 0) return;
  list_GuideHistory.push_back(guide_index);
  if (is_save) SaveHistory();
}

void GuideManager::LoadHistory() {
  for (std::optional<int> index : StoredValue::SplitNumbers(MyPlayerPrefs::GuideHistory(), '/', "GuideHistory")) {
    // Unreadable pieces are skipped. Nothing is saved while loading, or the first entry would
    // overwrite the stored text with a shorter list.
    if (index) AddHistory(*index, false);
  }
}

void GuideManager::SaveHistory() const {
  std::string text;
  // Each number is followed by a slash: 3 and 7 become "3/7/".
  for (int index : list_GuideHistory) text += std::to_string(index) + '/';
  MyPlayerPrefs::SetGuideHistory(text);
}
