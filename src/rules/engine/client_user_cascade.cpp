// The cascade: a request starts a loop of passes, and a pass that finds a full line goes round its clear loop.
#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "board/table_block_container.h"
#include "core/game_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"

// Only one main loop runs at a time. A request that arrives during it sets b_OneMoreLoop and waits
// for the loop to end, and then makes its own check for room to place a block.
Routine ClientUser::Corouine_AddMainProcess() {
  if (b_LoopMainProcess) {
    b_OneMoreLoop = true;
    while (b_LoopMainProcess) co_await NextFrame();
  } else {
    co_await StartRoutine(Coroutine_LoopMainProcess());
  }

  // With timed supply, a block that is still to come may yet fit.
  if (MyPlayerPrefs::TimeSupplyOn() && !IngameScene::Instance().UIUseInfo()->GetIsAllActive()) co_return;
  co_await StartRoutine(Coroutine_CheckEnableDrawSpace());
}

// Two passes run whatever the first one finds: the push at the end of a clearing pass can complete
// a line, and the second pass picks it up. Further passes follow while items or DamageBySame
// stones are waiting.
Routine ClientUser::Coroutine_LoopMainProcess() {
  b_LoopMainProcess = true;
  co_await Coroutine_MainProcess();
  co_await Coroutine_MainProcess();
  while (!list_Item.empty() || !dic_DamageBySame.empty()) co_await Coroutine_MainProcess();
  if (b_OneMoreLoop) co_await Coroutine_MainProcess();
  b_LoopMainProcess = b_OneMoreLoop = false;
}

Routine ClientUser::Coroutine_MainProcess() {
  // Comes before the line check, so stones reserved earlier can answer the clears of this pass.
  AddLCCheckByReserv();
  CheckCreateGimmick();
  co_await Coroutine_Bucket();

  CheckBlockFirm();
  CheckVHLineClear();
  if (!HasFullLine()) {
    co_await Coroutine_ItemApply();
    co_await Coroutine_DamageBySame();

    bool moved = false;
    // The board moves by itself only when IsCheckLine is set. A pass that ends without a full line
    // drops the flag, so the next one does not move the stones again.
    if (IsCheckLine) {
      moved = BoardInfo->PushDolByTile();
      // Released after the push and not before it, so a stone just placed sits out this push and
      // is open to the next.
      ClearFirmDolByPush();
      moved |= ApplyNLCAbility();
    }
    // The reset comes before the second check: a line completed by the moves above starts a new
    // combo at 1.
    SetCombo(false);

    CheckVHLineClear();
    if (!HasFullLine()) {
      IsCheckLine = false;
      if (IngameData::b_InfiniteMode) {
        // Saved only at this point of the pass, where no full line is left, so the save does not
        // hold a board halfway through a clear.
        SaveMapDols();
        SaveGimmicks();
        BackupManager::Instance().SaveAllData(true);
      }
      co_return;
    }
    // Gives the slides time to be seen before the lines they completed are cleared.
    if (moved) co_await Seconds(GameValue::TURN_INTERVAL_TIME());
  }

  ClearFirmDolByPush();
  while (HasFullLine()) co_await Coroutine_ClearLoop();

  BoardInfo->PushDolByTile();
  CheckVHLineClear();
  // A row completed by this last push lets the next pass move the board again once its lines are
  // dealt with; a column alone does not.
  IsCheckLine = ClearHCount > 0;
}

// One round: clears the lines of the last check, lets everything answer, and checks again.
Routine ClientUser::Coroutine_ClearLoop() {
  const float beat = GameValue::TURN_INTERVAL_TIME();
  // Counts rounds, not lines: two lines cleared in the same round add 1.
  SetCombo(true);
  if (MyPlayerPrefs::TapRotationOn()) co_await Seconds(GameValue::TURN_INTERVAL_TIME_HALF());

  ClearVHLines();
  if (IngameData::b_InfiniteMode) CheckAfterLC();
  co_await Coroutine_ItemApply();
  co_await Coroutine_DamageBySame();
  CheckLinClearGimmick();
  co_await Coroutine_RandDelete();
  co_await Coroutine_RandGen();
  // The exchange takes the flag down before the level-up runs, so one level-up is played once.
  if (std::exchange(gameLevelUp, false)) co_await Coroutine_GameLevelUp();
  if (ApplyLCAbility()) co_await Seconds(beat);

  // Only full rows bring the stones down; a round that cleared just columns skips the slide and
  // the supply.
  if (ClearHCount > 0 && !CurrentStageInfo->b_SlideOff) SlideAllDown();
  co_await Coroutine_Bucket();
  if (ClearHCount > 0 && CreateSupplyDol()) {
    SoundManager::Instance().Play(E_SoundIndex::Supply);
    co_await Seconds(beat);
  }
  // One call for each row, so no total is passed over: from 9, two rows give calls with 10 and 11.
  for (int row = 0; row < ClearHCount; ++row) TableBlockContainer::HurdleCheck(++TotalLineClearCount);

  CheckBlockFirm();
  // Must follow the steps above that still use ClearHCount for the rows just cleared. Its result
  // decides whether Coroutine_MainProcess goes round again.
  CheckVHLineClear();
  if (ClearHCount > 0 && !CurrentStageInfo->b_SlideOff) co_await Seconds(beat);
}

// The cell is free at once; the stone deletes itself when it has sunk.
Routine ClientUser::Coroutine_Bucket() {
  for (BaseDol* dol : std::exchange(list_Bucket, {})) {
    if (!StandsOnBoard(dol)) continue;
    ReleaseCell(dol->CurPos.x, dol->CurPos.y);
    // Started on the stone itself and not awaited, so the pass goes on while the stone sinks.
    dol->StartRoutine(dol->Coroutine_DisappearBucketDol());
  }
  // Nothing above awaits, so this statement is what makes the function a coroutine.
  co_return;
}

void ClientUser::AddBucket(BaseDol* dol) { list_Bucket.push_back(dol); }

void ClientUser::SetCombo(bool add) {
  // With the combo check off the count is left as it is, neither raised nor reset.
  if (GameManager::Instance().IsComboCheck) ComboCount = add ? ComboCount + 1 : 0;
}
