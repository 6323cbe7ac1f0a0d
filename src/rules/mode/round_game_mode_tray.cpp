// The tray: its refills, the penalty when none of its blocks fits, and the continue.
#include "board/shapes/shape_helper.h"
#include "board/table_block_container.h"
#include "core/services/sound_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_buff.h"
#include "core/state/my_player_prefs.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "engine/base/clock.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"
#include "rules/engine/client_user.h"
#include "rules/mode/ingame_timer.h"
#include "rules/mode/round_game_mode.h"

namespace {

constexpr float kFineCountdownTime = 0.2f;  // a slot's timer starts with two decimals
constexpr float kTimePenalty = 3.01f;
constexpr float kTurnPenaltyPause = 0.99f;
constexpr float kContinueSeconds = 30.0f;
constexpr int kContinueTurns = 9;

int SlotCount() { return GameValue::MAX_NEXT_BLOCK(); }

}  // namespace

// The queue's hooks

void RoundGameMode::SetInstantBlock(int iIndex, std::string_view strBlock, E_Direction dir) {
  UIUseInfo->SetInstantBlock(iIndex, strBlock, dir);
}

void RoundGameMode::UpdateNextBlock(int iIndex, E_Direction dir) { UIUseInfo->UpdateBlock(iIndex, dir); }

void RoundGameMode::FullFillNextBlock(Action CallBack) { UIUseInfo->RefillNextBlocks(std::move(CallBack)); }

// Refills

void RoundGameMode::RefillBlocks(bool AllEnable) {
  // The shift has to come first, so that the fit test looks at the blocks of the new tray. The
  // replacements are then made before OpenNewTray() saves an endless game, and the space check
  // starts after it has lifted the old bans.
  ShiftTray();
  for (int slot = 0; slot < (AllEnable ? SlotCount() : 1); ++slot) ReplaceIfUnfit(slot);
  OpenNewTray();
  StartDrawSpaceCheck();
}

void RoundGameMode::RefillAllSG() {
  // The queue is not shifted here; the current entries are overwritten, so the turn counter has to
  // be set separately.
  i_CurRemainTurn = GameValue::ROUND_TURN_COUNT();
  for (int slot = 0; slot < SlotCount(); ++slot) ReplaceBlock(slot, E_ShapeType::D1, E_Direction::Down);
  OpenNewTray();
}

void RoundGameMode::NextStageChangeBlocks() {
  if (MyPlayerPrefs::TapRotationOn()) {
    TableBlockContainer::SetInfo();
    return RefillBlocks(true);
  }
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (!UIUseInfo->GetBanActive(slot)) continue;
    // Only banned slots are set again. Each keeps its shape and takes the direction in which it is
    // currently shown.
    const E_Direction dir = ShapeHelper::Rotation2Dir(UIUseInfo->RotationNextBlock(slot));
    ReplaceBlock(slot, TableBlockContainer::GetCurrentShapeType(slot), dir);
  }
}

void RoundGameMode::ShiftTray() {
  // The counter and the shift use the same number, so the tray runs out after as many placements
  // as the queue has moved on.
  i_CurRemainTurn = GameValue::ROUND_TURN_COUNT();
  TableBlockContainer::ShiftBlockQ(GameValue::ROUND_TURN_COUNT());
}

void RoundGameMode::ReplaceIfUnfit(int slot) {
  const E_ShapeType shape = TableBlockContainer::GetCurrentShapeType(slot);
  const E_ShapeType fitting = UserMe->GetCurrentEnableBlock(shape);
  if (fitting == shape) return;
  // With tap rotation the player can turn the block, so no particular direction is given.
  // Otherwise it has to arrive in the direction that was found to have space.
  ReplaceBlock(slot, fitting, MyPlayerPrefs::TapRotationOn() ? E_Direction::Max : UserMe->GetFoundPosDir(fitting));
}

void RoundGameMode::ReplaceBlock(int slot, E_ShapeType shape, E_Direction dir) {
  TableBlockContainer::ChangeCurrentBlock(EnumName(shape), slot, dir);
  TableBlockContainer::IsNextBlockPlay = false;
}

void RoundGameMode::OpenNewTray() {
  for (int slot = 0; slot < SlotCount(); ++slot) UIUseInfo->SetNextBlockIsUsed(slot, false);
  if (IngameData::b_InfiniteMode) {
    // The tray is stored after the replacements and before the full save, so the blocks written
    // are the ones the player gets.
    UserMe->SaveDrawBlocks();
    BackupManager::Instance().SaveAllData(true);
  }
  UIUseInfo->SetBanAllActive(false);
}

// Slots that refill one by one

Routine RoundGameMode::Coroutine_RefillNextBlock(int iIndex) {
  UIUseInfo->SetBanActive(iIndex, false);
  UIUseInfo->SetActiveRespawnTime(iIndex, true);

  // Read once, so a change of the buff during the countdown does not affect this slot.
  const float total = MyBuff::f_ApplyBlockRespawnTime;
  for (float left = total; left >= 0.0f; left -= Clock::SmoothDeltaTime()) {
    // With a total of 5 seconds, the last argument is false at 4.9 left (0.1 elapsed) and true at
    // 4.7 (0.3 elapsed).
    UIUseInfo->SetRespawnTime(iIndex, left, total - left > kFineCountdownTime);
    co_await NextFrame();
  }

  UIUseInfo->SetActiveRespawnTime(iIndex, false);
  // One slot's refill puts the counter back to its full value, even if other slots are still
  // counting down.
  i_CurRemainTurn = GameValue::ROUND_TURN_COUNT();
  // Tested only after the wait, because the slot may have been filled in the meantime; a filled
  // slot keeps its block and the queue is not shifted for it.
  if (UIUseInfo->GetIsEmptyNext(iIndex)) {
    TableBlockContainer::ShiftNextBlock(iIndex);
    UIUseInfo->SetNextBlockIsUsed(iIndex, false);
  }
  // While another slot is inactive the check is left out; the refill that completes the tray
  // starts it.
  if (UIUseInfo->GetIsAllActive()) StartDrawSpaceCheck();
}

void RoundGameMode::RetestBannedSlots() {
  if (UIUseInfo->GetIsAllActive()) return;
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (UIUseInfo->GetBanActive(slot)) UserMe->IsCheckDrawSpace(slot);
  }
}

// No space

Routine RoundGameMode::Coroutine_UnableDrawPenalty() {
  // A restored game can be stuck before it has started. Starting clears the game's end, so the end has to come after.
  while (!IngameScene::Instance().IsStarted()) co_await NextFrame();

  if (b_MyTurn) SoundManager::Instance().Play(E_SoundIndex::NoSpace);
  const Handle<Panel_Ingame_Effect> banners = IngameScene::Instance().panel_Effect;
  co_await banners->StartRoutine(banners->Coroutine_NotEnoughSpace());
  UIUseInfo->SetBanAllActive(false);

  if (IngameData::b_InfiniteMode) {
    // An endless game has neither turns nor time to take away, so lack of space ends it and no new
    // tray follows.
    IngameScene::Instance().GameEnd(E_GameResult::TimeOver_Ok);
    co_return;
  }
  if (MyPlayerPrefs::IsTimeLimit()) {
    co_await WaitOutTimePenalty();
  } else {
    co_await PayTurnPenalty();
  }

  ShiftTray();
  // Only the first block is made to fit. The others stay as the queue supplied them and are tested
  // one by one in the loop.
  ReplaceIfUnfit(0);
  for (int slot = 0; slot < SlotCount(); ++slot) {
    UIUseInfo->SetNextBlockIsUsed(slot, false);
    UIUseInfo->SetActiveRespawnTime(slot, false);
    UserMe->IsCheckDrawSpace(slot);
  }
}

Routine RoundGameMode::WaitOutTimePenalty() {
  for (int slot = 0; slot < SlotCount(); ++slot) {
    UIUseInfo->SetActiveRespawnTime(slot, true);
    // The blocks stay inactive for the whole wait, so the time lost is the price in a timed game.
    UIUseInfo->SetActiveNextBlock(slot, false);
  }
  for (float left = kTimePenalty; left >= 0.0f; left -= Clock::SmoothDeltaTime()) {
    for (int slot = 0; slot < SlotCount(); ++slot) UIUseInfo->SetRespawnTime(slot, left, true);
    co_await NextFrame();
  }
}

Routine RoundGameMode::PayTurnPenalty() {
  // The price is one turn for each block counted in the tray, so a count of 2 takes two turns. It
  // is read before the loop switches the slots off.
  UpdateModeCount(-UIUseInfo->GetCurrentNextBlockCount());
  for (int slot = 0; slot < SlotCount(); ++slot) UIUseInfo->SetActiveNextBlock(slot, false);
  co_await Seconds(kTurnPenaltyPause);
}

// The continue

void RoundGameMode::GameEndAddPlay() {
  // Calls the base version directly, so the override in this class does not run. In a game counted
  // in turns, the result is replaced by kContinueTurns further down.
  BaseGameMode::UpdateModeCount(-1);
  ++i_continueCount;

  if (MyPlayerPrefs::IsTimeLimit()) {
    IngameTimer::Init(kContinueSeconds);
  } else if (IngameData::b_InfiniteMode) {
    UserMe->ContinuePlay();
    BackupManager::Instance().IncContCount();
    BackupManager::Instance().SaveAllData(true);
  } else {
    i_ModeCount = kContinueTurns;
    UIModeInfo->SetModeCount(i_ModeCount);
  }

  // Must come before StartCheckPass(), or the new pass would be stopped along with the old
  // routines.
  StopAllRoutines();
  StartCheckPass();
  if (MyPlayerPrefs::TapRotationOn()) {
    RefillBlocks(true);
  } else {
    RefillAllSG();
  }

  SetInputUpdate(true);
  // Slot countdowns stopped above never reach the line that hides their timers, so the timers are
  // hidden here.
  for (int slot = 0; slot < SlotCount(); ++slot) UIUseInfo->SetActiveRespawnTime(slot, false);
}
