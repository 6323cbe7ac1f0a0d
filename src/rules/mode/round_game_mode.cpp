/*
 * Takes a game from its preparation through its turns, limited by rounds, by a clock or not at
 * all. PrePlayStart() sets up the limit and, in an endless game, may restore a saved one;
 * PlayStart() has to follow it, as it reads recovered_ to learn whether the tray still needs its
 * count. After that, a check pass runs the base class's pass and then looks at i_CurRemainTurn:
 * blocks that are left get tested for space, while 0 ends the turn and refills the tray.
 */
#include "rules/mode/round_game_mode.h"

#include <fmt/core.h>

#include "board/table_block_container.h"
#include "core/services/tutorial_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_buff.h"
#include "core/state/my_player_prefs.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "engine/base/log.h"
#include "frontend/tutorial/tutorial_scene.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"
#include "rules/engine/client_user.h"
#include "rules/input/rds_input_controller.h"
#include "rules/mode/ai_enemy.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"
#include "rules/skills/base_skill.h"

namespace {

constexpr int kEndlessModeCount = 99999;
constexpr float kTutorialStepPause = 0.6f;

// The HUD's opening number and the clock both take their length from here, which keeps them in
// agreement.
int RoundSeconds() { return IngameData::b_CollectLuckyMode ? GameValue::CollectSecretTime : MyBuff::i_ApplyPlayTime; }

}  // namespace

// Lifecycle

void RoundGameMode::Init(Camera* PeekingCamera) {
  BaseGameMode::Init(PeekingCamera);
  if (IngameData::e_RoundModeType != E_RoundModeType::Explore) return;
  AiEnemy = GetNode().AddChild("AIEnemy").Add<AIEnemy>();
  AiEnemy->SetInfo();
}

void RoundGameMode::SetInputController(Camera* PeekingCamera) {
  if (MyPlayerPrefs::IsInputDraw()) return BaseGameMode::SetInputController(PeekingCamera);
  RdsInput = GetNode().Add<RDSInputController>();
  AdoptInput(*RdsInput, PeekingCamera);
}

void RoundGameMode::PrePlayStart() {
  BaseGameMode::PrePlayStart();
  if (MyPlayerPrefs::IsTimeLimit()) {
    UIModeInfo->SetTimeCount(RoundSeconds());
  } else if (MyPlayerPrefs::InfiniteGame()) {
    PrepareEndlessGame();
    // An endless game has no rounds to use up, but the count must still be above zero, since 0
    // reads as no round left.
    i_ModeCount = kEndlessModeCount;
  } else {
    i_ModeCount = MyBuff::i_ApplyPlayTime;
    UIModeInfo->SetModeCount(i_ModeCount);
  }
  b_MyTurn = true;
}

void RoundGameMode::PrepareEndlessGame() {
  BackupManager& backup = BackupManager::Instance();
  if (IngameData::IsTutorial()) {
    backup.ResetPlayData();
  } else if (backup.hasPrevPlay()) {
    RecoverPrevPlay();
  } else {
    UpdateGameLevel(1);
    UpdateLevelPoint(0, UserMe->levelFullPoint());
  }
}

void RoundGameMode::RecoverPrevPlay() {
  // A copy: restoring the score and the tray writes to the backup.
  const BackupManager::PlayStatus saved = BackupManager::Instance().GetPlayStatus();

  recovered_ = true;
  i_continueCount = saved.contCount;
  UpdateGameLevel(saved.gameLevel);
  UpdateLevelPoint(saved.levelPoint, UserMe->levelFullPoint());
  // Adding the score instead of setting it also runs the best score test and passes the change on
  // to the mode.
  IngameMission::AddPlayScore(static_cast<int>(saved.playScore), false);

  AddSkillItemPoint(kSelectSlot, saved.skillLeft);
  UIUseInfo->UpdateSkillItemGauge(kSelectSlot);
  AddSkillItemPoint(kRandomSlot, saved.skillRight);
  UIUseInfo->UpdateSkillItemGauge(kRandomSlot);

  // Last slot first, since each block goes to the head of the queue.
  i_CurRemainTurn = GameValue::ROUND_TURN_COUNT();
  for (int slot = GameValue::MAX_NEXT_BLOCK() - 1; slot >= 0; --slot) {
    RecoverSlot(slot, saved.drawblock[slot], static_cast<E_Direction>(saved.blockDir[slot]));
  }

  // With every slot used there is no block left whose placement could end the turn, so the refill
  // has to happen here.
  if (i_CurRemainTurn <= 0) return RefillBlocks(true);
  StartDrawSpaceCheck();
}

// A block that the tables no longer have counts as used.
void RoundGameMode::RecoverSlot(int slot, const std::string& block, E_Direction dir) {
  if (!block.empty()) {
    const bool turnable = MyPlayerPrefs::TapRotationOn();
    SetInstantBlock(slot, block, turnable ? E_Direction::Max : dir);
    Log::Info(turnable ? fmt::format("Recover Block {}: {}", slot, block)
                       : fmt::format("Recover Block {}: {}:{}", slot, block, EnumName(dir)));
    if (!UIUseInfo->GetIsEmptyNext(slot)) return;
  }
  // The count began full and loses one for each slot without a block: with three turns and one
  // such slot, two remain.
  --i_CurRemainTurn;
  SetInstantBlock(slot, "", E_Direction::Max);
  UIUseInfo->SetNextBlockIsUsed(slot, true);
  UIUseInfo->SetActiveNextBlock(slot, false);
}

void RoundGameMode::PlayStart() {
  BaseGameMode::PlayStart();

  // A saved game that was not restored, as in a round mode, must not leave the tray without its count.
  BackupManager& backup = BackupManager::Instance();
  if (!recovered_) {
    // The refill waits for the count to be exactly 0, so it must not start above the number of
    // blocks there are: a next count of 2 against a turn count of 3 gives 2.
    i_CurRemainTurn = std::min(TableBlockContainer::GetNextCount(), GameValue::ROUND_TURN_COUNT());
    if (IngameData::b_InfiniteMode) {
      UserMe->SaveDrawBlocks();
      UserMe->SaveMapDols();
      UserMe->SaveGimmicks();
      backup.SaveAllData(true);
    }
  }
  backup.StartNewPlay();
  StartRoutine(Coroutine_Start());
}

Routine RoundGameMode::Coroutine_Start() {
  if (IngameData::IsTutorial()) co_return;
  co_await Coroutine_UpdateRound(0);

  if (IngameScene::Instance().adsReward()) {
    // Started without waiting, so both gauges climb side by side and do not hold back the clock
    // below.
    StartRoutine(Coroutine_GaugeFullBuff(kSelectSlot));
    StartRoutine(Coroutine_GaugeFullBuff(kRandomSlot));
  } else {
    StartRoutine(Coroutine_SkillGaugeBuff());
  }
  // Comes after the awaited round update, so that this wait costs no playing time.
  if (MyPlayerPrefs::IsTimeLimit()) IngameTimer::Init(RoundSeconds());
}

Routine RoundGameMode::Coroutine_SkillGaugeBuff() {
  if (MyBuff::f_ApplySkillCharge == 0.0f) co_return;
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    if (UseSkill[slot]) StartRoutine(Coroutine_SkillGaugeBuff(slot));
  }
}

Routine RoundGameMode::Coroutine_GaugeFullBuff(int Index) {
  if (UseSkill[Index]) co_await ClimbGauge(Index, UseSkill[Index]->i_MaxGuage);
}

void RoundGameMode::OnUpdate() { IngameTimer::Update(); }

// The check pass

void RoundGameMode::StartCheckPass() {
  // Cleared before the pass starts: if it is set again while the pass runs, the end of
  // Check_Play() sees it and starts another one.
  b_ReservCheckPlay = false;
  co_CheckPlay = StartRoutine(Check_Play());
}

Routine RoundGameMode::Check_Play() {
  if (IngameScene::Instance().IsGameEnd()) co_return;

  if (b_MyTurn) {
    if (TutorialScene* overlay = TutorialScene::Existing()) overlay->StopEffect();
    co_await BaseGameMode::Check_Play();
    if (IngameMission::IsMissionClear && IngameData::IsTutorial()) {
      co_await FinishTutorialStep();
      co_return;
    }

    if (MyPlayerPrefs::IsDelayDraw) {
      RetestBannedSlots();
    } else if (i_CurRemainTurn != 0) {
      co_await StartDrawSpaceCheck();
    } else {
      co_await Coroutine_PlayerChange();
      // Coroutine_PlayerChange() can end the game, as it does on a tutorial's last round, so this
      // is tested again before new blocks are dealt.
      if (!IngameScene::Instance().IsGameEnd()) RefillBlocks(false);
    }
  }
  if (b_ReservCheckPlay) StartCheckPass();
}

Routine RoundGameMode::FinishTutorialStep() {
  // An endless tutorial pauses and goes on to its next step; in the other modes a cleared mission
  // ends the tutorial game.
  if (MyPlayerPrefs::InfiniteGame()) {
    co_await Seconds(kTutorialStepPause);
    UserMe->CheckNextTutorial();
  } else {
    TutorialManager::Instance().SetInfo(false);
    IngameScene::Instance().GameEnd(E_GameResult::Tutorial);
  }
}

// The routine runs on UserMe, not on this object. Check_Play() uses the handle to wait for it,
// while RecoverPrevPlay() lets it run on its own.
RoutineHandle RoundGameMode::StartDrawSpaceCheck() {
  return UserMe->StartRoutine(UserMe->Coroutine_CheckEnableDrawSpace());
}

// Counters

Routine RoundGameMode::Coroutine_PlayerChange() {
  if (IngameScene::Instance().IsGameEnd()) co_return;
  b_MyTurn = true;
  b_ModeCountChange = true;
  co_await Coroutine_UpdateRound(-1);

  // Coroutine_UpdateRound() returns early in a tutorial, without asking the scene about the
  // remaining rounds, so the tutorial's end is decided here.
  if (IngameData::IsTutorial() && i_ModeCount <= 0) {
    IngameScene::Instance().GameEnd(E_GameResult::Tutorial);
    TutorialManager::Instance().SetInfo(false);
  }
}

Routine RoundGameMode::Coroutine_UpdateRound(int DecreaseCount) {
  if (!MyPlayerPrefs::IsRoundMode()) co_return;
  // The base version is named because the override below would call CheckIngameModeRemains() after
  // every change, even the opening one of 0.
  BaseGameMode::UpdateModeCount(DecreaseCount);
  if (IngameData::IsTutorial()) co_return;
  // Without a clock, input stops once no round is left, so the last round's end is the end of play.
  if (!MyPlayerPrefs::IsTimeLimit() && i_ModeCount <= 0) co_return IngameScene::Instance().CheckIngameModeRemains();
  UIUseInfo->SetRoundCount(i_CurRoundCount());
}

void RoundGameMode::UpdateModeCount(int DecreaseCount) {
  BaseGameMode::UpdateModeCount(DecreaseCount);
  IngameScene::Instance().CheckIngameModeRemains();
}
