/*
 * Keeps the current tutorial step and prepares the round's stage for it. SetInfo and SetNextInfo
 * both move through GoToStep, which looks up the row and writes the stage file and id to
 * IngameData; the first then requests a change of scene, the second hands the stage to the running
 * game.
 */
#include "core/services/tutorial_manager.h"

#include "core/hooks.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/my_player_prefs.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "engine/ui/localization.h"

void TutorialManager::OnCreate() {
  InitService("TutorialManager");
  TableManager::Instance().LoadStageGroup(s_StageFileName());
  Localization::SetLanguage(EnumName(MyPlayerPrefs::Language()));
}

void TutorialManager::SetInfo(bool is_init) {
  if (!GoToStep(is_init ? 1 : i_CurStep + 1)) {
    TutorialHooks::Get().OpenNickname();
    return;
  }
  // Set before the change, because the scene loader reads this mode to choose the music and the
  // tutorial overlay.
  IngameData::SetRoundModeType(E_RoundModeType::Tutorial);
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Ingame);
}

bool TutorialManager::SetNextInfo() {
  if (!GoToStep(i_CurStep + 1)) return false;
  IngameHooks::Get().SetStage(CurInfo->i_StageIndex);
  return true;
}

const std::string& TutorialManager::s_StageFileName() {
  static const std::string name = MyPlayerPrefs::TapRotationOn() ? "mini_tutorial_rotate" : "mini_tutorial_fixed";
  return name;
}

bool TutorialManager::GoToStep(int step) {
  // Both fields change even when the step has no row; IngameData then keeps the previous stage.
  i_CurStep = step;
  CurInfo = TableManager::Instance().GetTutorialInfo(step);
  if (!CurInfo) return false;
  IngameData::SetStageFileName(s_StageFileName());
  IngameData::SetStageId(CurInfo->i_StageIndex);
  return true;
}
