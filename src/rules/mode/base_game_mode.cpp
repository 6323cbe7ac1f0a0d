/*
 * Sets the mode up, starts and stops it, and relays the counts of the rules to the HUD. Init
 * builds the board engine first, then the input, the panels and the skill slots, each resting on
 * what came before. PrePlayStart fills in the stage's numbers, and PlayStart opens the input and
 * starts the engine. Most later calls pass straight through UserMe or the two panels, so they need
 * Init to have run.
 */
#include "rules/mode/base_game_mode.h"

#include "board/base_tile.h"
#include "board/player_board.h"
#include "board/table_block_container.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/types/vectors.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "engine/render/camera.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"
#include "rules/engine/client_user.h"
#include "rules/input/ingame_input_controller.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"

// The route gets its full length once; i_DrawIdx, not the vector's size, tells how much of it is
// in use.
BaseGameMode::BaseGameMode() : drawRoute(GameValue::MAX_DRAW_CNT(), VT2::Null) {}

// Lifecycle

void BaseGameMode::Init(Camera* PeekingCamera) {
  UserMe = GetNode().AddChild("UserMe").Add<ClientUser>();
  UserMe->Init();

  BackupManager& backup = BackupManager::Instance();
  // Only an endless game with a saved play takes up its old level and points.
  if (IngameData::b_InfiniteMode && backup.hasPrevPlay()) {
    UserMe->SetGameLevel(backup.GetPlayStatus().gameLevel, backup.GetPlayStatus().levelPoint);
  }

  IngameScene& scene = IngameScene::Instance();
  scene.SetUserBoardInfo(UserMe);
  SetInputController(PeekingCamera);

  UIModeInfo = scene.UIModeInfo();
  UIUseInfo = scene.UIUseInfo();
  if (UIModeInfo) UIModeInfo->Show();
  if (UIUseInfo) UIUseInfo->Show();
  // Comes last, because filling the slots needs the board of UserMe and reports to UIUseInfo.
  SetSkillItemInfo();
}

void BaseGameMode::Release() {
  SetInputUpdate(false);
  if (UserMe && UserMe->BoardInfo) UserMe->BoardInfo->Release();
  IngameMission::Release();
}

void BaseGameMode::PrePlayStart() {
  TableBlockContainer::SetInfo();
  i_ModeCount = i_ModeMaxCount = IngameScene::CurStageInfo()->i_ModeCount;
  i_continueCount = 0;
  UIModeInfo->SetInfo();
  UIUseInfo->SetInfo();
}

void BaseGameMode::PlayStart() {
  SetInputUpdate(true);
  UserMe->IngameStart();
}

void BaseGameMode::GameEnd() {
  UserMe->StopAllRoutines();
  UserMe->b_LoopMainProcess = false;
  UserMe->b_OneMoreLoop = false;
  if (!IngameData::IsTutorial()) DeActiveSkill();
}

void BaseGameMode::StopPlay() {
  IngameTimer::SetPause(true);
  SetInputUpdate(false);
  // Ends the routines on the mode itself, such as a climbing skill gauge; GameEnd stops those of
  // UserMe.
  StopAllRoutines();
  GameEnd();
}

void BaseGameMode::Reset() {
  IngameMission::Release();
  IngameMission::SetMission(IngameData::e_RoundModeType == E_RoundModeType::Score);
  UserMe->Reset();
}

void BaseGameMode::ObjectRecycle() { UserMe->ObjectRecycle(); }

// Input

void BaseGameMode::SetInputController(Camera* PeekingCamera) {
  AdoptInput(GetNode().Add<InGameInputController>(), PeekingCamera);
}

void BaseGameMode::AdoptInput(BaseInputController& input, Camera* camera) {
  // The former input is only switched off and stays on the node. From here on SetInputUpdate
  // reaches the new one alone.
  if (InputCtrl) InputCtrl->SetEnabled(false);
  input.PeeKingCamera = camera;
  input.ParentGameMode = this;
  InputCtrl = input;
}

void BaseGameMode::SetInputUpdate(bool IsUpdate) {
  if (InputCtrl) InputCtrl->IsUpdate = IsUpdate;
}

bool BaseGameMode::IsInputUpdate() const { return !TableBlockContainer::IsNextBlockPlay; }

// Passes and counters

Routine BaseGameMode::Check_Play() { co_await UserMe->StartRoutine(UserMe->Corouine_AddMainProcess()); }

Routine BaseGameMode::Coroutine_CheckPlay() {
  while (!IngameScene::Instance().IsGameEnd()) {
    // The wait comes first and starts anew after each pass, so passes never overlap. A pause skips
    // the pass but keeps the beat going.
    co_await Seconds(GameValue::TURN_INTERVAL_TIME());
    if (!IngameScene::Instance().IsPause()) co_await Check_Play();
  }
}

Routine BaseGameMode::Coroutine_PlayerChange() { co_return; }

Routine BaseGameMode::Coroutine_UnableDrawPenalty() { co_return; }

int BaseGameMode::i_CurRoundCount() const {
  // The counter runs down, so in round mode 10 of 10 left is round 1 and 9 left is round 2.
  // Otherwise the number left is the answer.
  return MyPlayerPrefs::IsRoundMode() ? i_ModeMaxCount - i_ModeCount + 1 : i_ModeCount;
}

// What the rules report

void BaseGameMode::SetTilePaint(int x, int y, E_PaintType ePaint) {
  BaseTile* tile = UserMe->BoardInfo->GetBaseTile(x, y);
  if (tile && tile->IsDrawEnable() && tile->e_Paint != ePaint) {
    tile->SetPaintType(ePaint, false);
  }
}

void BaseGameMode::UpdateMissionCount(int AddCount) { UIModeInfo->SetUpdateMissionCount(AddCount); }

void BaseGameMode::UpdatePlayScore(bool UpdateBest, int AddScore) { UIModeInfo->SetUpdateScore(UpdateBest, AddScore); }

void BaseGameMode::UpdateGameLevel(int gameLevel) {
  // Level keeps the highest level reached, while the last game level follows this game: with a
  // best of 7, level 3 changes only the latter.
  if (MyPlayerPrefs::Level() < gameLevel) MyPlayerPrefs::SetLevel(gameLevel);
  MyPlayerPrefs::SetLastGameLevel(gameLevel);
  UIModeInfo->SetUpdateGameLevel(gameLevel);
}

void BaseGameMode::UpdateLevelPoint(int levelPoint, int fullPoint) {
  UIModeInfo->SetUpdateLevelPoint(levelPoint, fullPoint);
}
