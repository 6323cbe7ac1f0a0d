/*
 * Keeps a game's mission count and score in static state and decides when a stage is won.
 * SetMission() resets that state and picks one check function; MissionCheck() hands reports to it,
 * and the check calls back into MissionOk(), AddMissionCount() or CheckPlayScore(). Count and
 * score travel separately and meet in CheckStageClear(), which wants both goals reached. The
 * collect mode takes its pieces past the checks, through CheckCollectionObject() and its own
 * counters. As SetMission() also clears the score, a saved score can only be restored after it.
 */
#include "rules/mode/ingame_mission.h"

#include "board/pieces/base_capsule.h"
#include "board/pieces/base_dol.h"
#include "board/pieces/base_gimmick.h"
#include "core/services/sound_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/game_log.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "effects/ingame_depth.h"
#include "engine/ui/sprite.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr int kUnreachableGoal = 999999;
constexpr float kFlightDelay = 0.2f;

// What the collect mode gathers. The caps are in GameValue::Reward_Point.
struct Collectible {
  std::string_view kind;
  int* count;
  size_t cap_index;
  E_TrailPoint goal;
};

const Collectible kCollectibles[] = {
    {"StarBlock", &IngameMission::i_StarCount, 1, E_TrailPoint::CollectStar},
    {"Ghost", &IngameMission::i_GhostCount, 2, E_TrailPoint::CollectGhost},
    {"Lamp", &IngameMission::i_LampCount, 3, E_TrailPoint::CollectLamp},
    {"Ufo", &IngameMission::i_UfoCount, 4, E_TrailPoint::CollectUfo},
};

bool IsMode(E_RoundModeType mode) { return IngameData::e_RoundModeType == mode; }

// A cap of 5 lets the fifth piece through at a count of 4 and refuses a sixth at 5. If the table
// is too short for the index, the piece is not wanted, and nothing is read past the end.
bool IsWanted(const Collectible& collectible) {
  const std::vector<int>& caps = GameValue::Reward_Point();
  return collectible.cap_index < caps.size() && *collectible.count < caps[collectible.cap_index];
}

template <class Piece>
bool Collect(Piece* piece, const Action& arrived) {
  if (!piece) return false;
  const auto collectible = std::ranges::find(kCollectibles, piece->TableInfo->s_Type, &Collectible::kind);
  if (collectible == std::end(kCollectibles) || !IsWanted(*collectible)) return false;

  // Counted at departure, not on arrival: a piece cleared while this one is still flying already
  // sees the new count, so the cap cannot be overshot. The HUD follows on arrival.
  ++*collectible->count;
  piece->sprite->SetDepth(ToInt(E_IngameDepth::SkillGage));
  IngameScene::Instance().PlayEffectTrailUI(&piece->GetNode(), collectible->goal, {}, kFlightDelay, [arrived] {
    IngameScene::Instance().UIModeInfo()->UpdateCollectPoint();
    Run(arrived);
  });
  return true;
}

}  // namespace

// The mission

void IngameMission::SetMission(bool IsScoreCheck) {
  // Comes first, so that without a mission record CheckMission stays null and MissionCheck()
  // answers false to every report.
  Release();
  const Table::StageInfo& stage = *IngameScene::CurStageInfo();
  TableInfo = TableManager::Instance().GetMissionInfo(stage.s_MissionIndex);
  if (!TableInfo) return GameLog::ErrorLog("미션 정보를 찾을 수 없다");

  i_GoalMissionCount = stage.i_MissionCount;
  b_SinglePlay = TableInfo->s_OpTarget.empty();
  b_ScoreCheck = IsScoreCheck;
  i_StageModeScore = stage.i_Star3Score;

  // These modes ignore the stage's own target. Lines are still counted, but the huge goal keeps
  // IsMissionClear false, which would otherwise make AddMissionCount() stop counting.
  if (IsMode(E_RoundModeType::Explore) || IsMode(E_RoundModeType::Collect)) {
    CheckMission = GainCheck(E_MissionTargetType::LineClear);
    i_GoalMissionCount = kUnreachableGoal;
    return;
  }
  if (IsMode(E_RoundModeType::Score) && IngameData::b_ScoreLuckyMode) i_PlayScore = GameValue::ScoreLuckyCoinPoint;

  if (TableInfo->e_Process == E_MissionProcess::Gain) {
    CheckMission = GainCheck(TableInfo->e_TargetType);
    IngameScene::GameMode()->UpdateMissionCount(0);
  } else if (TableInfo->e_Process == E_MissionProcess::Occupy) {
    SetOccupyMission();
  }
}

void IngameMission::Release() {
  TableInfo = nullptr;
  CheckMission = nullptr;
  s_MissionTargetType.clear();
  l_MeMissionCount = i_GoalMissionCount = i_PlayScore = i_StageModeScore = 0;
  i_StarCount = i_GhostCount = i_LampCount = i_UfoCount = 0;
  IsMissionClear = b_SinglePlay = b_ScoreCheck = IsBestScore = b_StageScoreClear = false;
  dic_PaintTile.reset();
  dic_Dol.reset();
  dic_Gimmick.reset();
}

bool IngameMission::MissionCheck(BaseObject* Obj, Widget* widget, bool IsPerformance, int ExceptionIndex) {
  return CheckMission && CheckMission(Obj, widget, IsPerformance, ExceptionIndex);
}

void IngameMission::MissionOk(BaseObject* BaseObj, Widget* widget, bool IsPreformance, int AddCount, bool IsSound) {
  // Holds a handle instead of the pointer because it may run only after the flight, when the piece
  // can be gone. The count is added either way.
  const Action count = [piece = Handle<BaseObject>(BaseObj), AddCount, IsSound] {
    if (IsSound && !GetIsMissionType(E_MissionTargetType::Score)) SoundManager::Instance().Play(E_SoundIndex::Mission);
    if (piece) piece->MissionOkFinished();
    AddMissionCount(AddCount);
  };

  if (IsPreformance && !IngameData::IsTutorial()) {
    widget->SetDepth(ToInt(E_IngameDepth::MissionOk));
    CheckPlayScore(BaseObj, false);
    IngameScene::Instance().PlayEffectTrailUI(&BaseObj->GetNode(), E_TrailPoint::MissionUI, {}, kFlightDelay, count);
  } else {
    count();
    CheckPlayScore(BaseObj, false);
  }
}

void IngameMission::AddMissionCount(int AddCount) {
  // Nothing is added once the mission is clear, so the count rests where it crossed the goal: 9 of
  // 10 plus 3 gives 12, and later reports leave it at 12.
  if (IsMissionClear || IngameScene::Instance().IsGameEnd()) return;
  l_MeMissionCount += AddCount;
  SetMissionResult();
  CheckStageClear();
  IngameScene::GameMode()->UpdateMissionCount(AddCount);
}

void IngameMission::SetMissionResult() {
  // Without a positive goal the flag stays as it is; otherwise a stage that sets no goal would be
  // clear at 0 >= 0.
  if (i_GoalMissionCount > 0) IsMissionClear = l_MeMissionCount >= i_GoalMissionCount;
}

void IngameMission::CheckStageClear() {
  // Reached after a change of the count and after a change of the score, as whichever goal is met
  // last has to end the stage.
  if (!IsMode(E_RoundModeType::Stage) || !IsMissionClear || !b_StageScoreClear) return;
  IngameScene::Instance().GameEnd(E_GameResult::Stage_Reward_Succeed);
}

// The score

void IngameMission::AddPlayScore(int AddScore, bool ForceAdd) {
  if (IngameScene::Instance().IsGameEnd()) return;
  if (!ForceAdd && IsMode(E_RoundModeType::Score) && IngameData::b_ScoreLuckyMode) return;

  i_PlayScore += AddScore;
  if (IngameData::b_InfiniteMode) BackupManager::Instance().SetScore(i_PlayScore);

  // True for a single call until Release(). With a best of 500, going from 480 to 510 passes it
  // and latches IsBestScore, so the next points report false.
  const bool passes_best = !IsBestScore && i_PlayScore > MyPlayerPrefs::BestScore();
  if (passes_best) IsBestScore = true;

  if (IsMode(E_RoundModeType::Stage)) {
    b_StageScoreClear = i_PlayScore >= i_StageModeScore;
    CheckStageClear();
  }
  IngameScene::GameMode()->UpdatePlayScore(passes_best, AddScore);
}

bool IngameMission::CheckPlayScore(BaseObject* Obj, bool IsMissonOk) {
  if (!b_ScoreCheck) return false;

  if (const auto* dol = AsPiece<BaseDol>(Obj)) {
    AddPlayScore(dol->i_Score, false);
  } else if (const auto* gimmick = AsPiece<BaseGimmick>(Obj)) {
    AddPlayScore(gimmick->i_Score, false);
  } else if (const auto* capsule = AsPiece<BaseCapsule>(Obj)) {
    AddPlayScore(capsule->i_Score, false);
  } else {
    return false;
  }
  if (IsMissonOk) Obj->MissionOkFinished();
  return true;
}

// The collect mode

bool IngameMission::CheckCollectionObject(BaseObject* Obj, Action EndCallBack) {
  if (!IsMode(E_RoundModeType::Collect)) return false;
  return Collect(AsPiece<BaseDol>(Obj), EndCallBack) || Collect(AsPiece<BaseGimmick>(Obj), EndCallBack);
}

int IngameMission::i_PlayRewardPoint() {
  const int start = IngameData::b_CollectLuckyMode ? GameValue::CollectLuckyStartPoint : 0;
  return start + i_StarCount + i_GhostCount + i_LampCount + i_UfoCount;
}
