// The line rule, clearing and scoring lines, and the endless game's levels.
#include <algorithm>

#include "board/base_tile.h"
#include "board/cache_resource.h"
#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "board/table_block_container.h"
#include "core/game_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_buff.h"
#include "core/state/my_player_prefs.h"
#include "core/types/gbv.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "effects/ui_lc_anim_fx.h"
#include "engine/base/random.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/ingame_scene.h"
#include "ingame/num_effect.h"
#include "rules/engine/client_user.h"
#include "rules/mode/ai_enemy.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr int kCrossBonus = 10;  // for each crossing and level
constexpr int kLineClearMissionIndex = 1;
constexpr int kNumberFontSize = 60;
constexpr float kNumberTime = 0.6f;

NumEffectShake* SpawnNumber(PlayerBoard& board) {
  NumEffectShake* number = CacheResource::Instance().SpawnNumEffectShake(&board.GetNode());
  if (number) {
    number->SetFontSize(kNumberFontSize);
    number->SetFontStyle(FontStyle::BoldAndItalic);
  }
  return number;
}

void ShowPlayScore(NumEffectShake& number, Vec3 position, int score, bool forward) {
  number.SetPlay(position, score, 1, forward, 0.5f, kNumberTime, 0.4f, 0.8f);
}

float Middle(std::span<const int> lines) { return (lines.front() + lines.back()) / 2.0f; }

}  // namespace

// A cell that could take a stone leaves a gap; walls and holes do not. One stone at least has to be of a clearing kind.
bool ClientUser::IsLineFull(POS first, POS step, int length) const {
  bool clears = false;
  for (int i = 0; i < length; ++i) {
    const POS cell(first.x + i * step.x, first.y + i * step.y);
    if (const ClientDol* record = GetRecord(cell.x, cell.y)) {
      if (record->e_DolStat == E_DolState::Empty) return false;
      clears |= record->Dol && record->Dol->IsUseLineClear();
    } else if (const BaseTile* tile = BoardInfo->GetBaseTile(cell.x, cell.y); tile && tile->IsSlidePossible()) {
      return false;
    }
  }
  return clears;
}

void ClientUser::CheckVHLineClear() {
  ClearHCount = ClearVCount = 0;
  for (int y = 0; y < Height(); ++y) {
    if (IsLineFull({0, y}, {1, 0}, Width())) ClearHLine[ClearHCount++] = y;
  }
  for (int x = 0; x < Width(); ++x) {
    if (IsLineFull({x, 0}, {0, 1}, Height())) ClearVLine[ClearVCount++] = x;
  }
}

bool ClientUser::IsBurstLine(int y) const { return std::ranges::binary_search(FullRows(), y); }

void ClientUser::ClearVHLines() {
  if (!HasFullLine()) return;
  SoundManager::Instance().Play(E_SoundIndex::LineClear);
  IngameMission::MissionCheck(nullptr, nullptr, false, kLineClearMissionIndex);
  if (IngameData::e_RoundModeType == E_RoundModeType::Explore)
    IngameScene::GameMode()->AiEnemy->UpdateSkillGauge(ClearHCount, ClearVCount);

  // A crossing is hit once, before its two lines.
  const auto hit = [this](int x, int y) { ClearCliBlock(x, y, E_AttackType::LineClear, 1); };
  for (const int y : FullRows()) {
    for (const int x : FullColumns()) hit(x, y);
  }
  for (const int y : FullRows()) {
    for (int x = 0; x < Width(); ++x) {
      if (!std::ranges::binary_search(FullColumns(), x)) hit(x, y);
    }
    SweepLine({0, y}, Width(), false);
  }
  for (const int x : FullColumns()) {
    for (int y = 0; y < Height(); ++y) {
      if (!IsBurstLine(y)) hit(x, y);
    }
    SweepLine({x, 0}, Height(), true);
  }
}

// The line scores whether or not its sweep could be shown; its number then stands where the sweep would be.
void ClientUser::SweepLine(POS first, int length, bool vertical) {
  Node& board = BoardInfo->GetNode();
  Node* node = CacheResource::Instance().SpawnLCEffect(&board);
  UILCAnimFx* sweep = node ? node->Get<UILCAnimFx>() : nullptr;
  if (sweep) {
    sweep->SetPosition(first.x, first.y, length, vertical);
    StartRoutine(sweep->Coroutine_EffectPlay());
  }
  ScoreLine(node ? node->Position() : board.LocalToWorld(UILCAnimFx::MiddleOf(first.x, first.y, length - 1, vertical)),
            vertical);
}

// What the account's line-clear buff adds.
void ClientUser::ScoreLine(Vec3 position, bool vertical) {
  using enum E_RoundModeType;
  const int score = MyBuff::i_LineClearScore;
  const E_RoundModeType mode = IngameData::e_RoundModeType;
  if (score <= 0 || !(mode == Score || mode == Explore || (mode == Stage && !vertical))) return;

  IngameMission::AddPlayScore(score, false);
  NumEffectShake* number = SpawnNumber(*BoardInfo);
  if (!number) return;
  if (mode == Explore) {
    number->SetExploreEnemyAttack(position, score, 1, kNumberTime);
  } else if (mode == Score && IngameData::b_ScoreLuckyMode) {
    number->SetScoreLucky(position, std::max(1, score / GameValue::ScoreLuckyRatio), 1, kNumberTime);
  } else {
    ShowPlayScore(*number, position, score, !vertical);
  }
}

void ClientUser::ScoreCrossings() {
  const int bonus = ClearHCount * ClearVCount * gameLevel * kCrossBonus;
  if (bonus <= 0) return;
  IngameMission::AddPlayScore(bonus, false);

  const Vec3 cell(Middle(FullColumns()) - BoardInfo->xCenterOff, Middle(FullRows()) - BoardInfo->yCenterOff + 1, 0);
  const Vec3 position = cell * (GameManager::Instance().TileSize * GBV::scaleRate);
  if (NumEffectShake* number = SpawnNumber(*BoardInfo)) ShowPlayScore(*number, position, bonus, false);
}

void ClientUser::CheckAfterLC() {
  ScoreCrossings();

  BaseGameMode& mode = *IngameScene::GameMode();
  levelPoint += ClearHCount + ClearVCount;
  if (levelPoint >= levelFullPoint()) {
    adsView = levelPoint = 0;
    ++gameLevel;
    gameLevelUp = true;
    mode.SetInputUpdate(false);
    mode.UpdateGameLevel(gameLevel);
    StartRoutine(IngameScene::Instance().panel_Effect->Coroutine_GameLevelUpFx(gameLevel));
  }
  mode.UpdateLevelPoint(levelPoint, levelFullPoint());
  BackupManager::Instance().SetLevel(gameLevel, levelPoint);
}

Routine ClientUser::Coroutine_GameLevelUp() {
  if (MyPlayerPrefs::TapRotationOn()) co_await Seconds(GameValue::TURN_INTERVAL_TIME());
  TakeStageOfLevel();
  BoardInfo->SetBoardNextStage();
  IngameScene::GameMode()->NextStageChangeBlocks();
  IngameScene::GameMode()->SetInputUpdate(true);
  co_await Seconds(GameValue::TURN_INTERVAL_TIME());
}

bool ClientUser::BurstLineInvalidCheck(int y) const {
  for (int x = 0; x < Width(); ++x) {
    if (const BaseDol* dol = GetDol(x, y); dol && dol->IsUseLineClear()) return true;
  }
  return false;
}

void ClientUser::CreateBombByLineClear() {
  const int lines = ClearHCount + ClearVCount;
  if (!CurrentStageInfo->b_MakeBomb || lines < 2) return;
  TableBlockContainer::InsertBlock(GameValue::LineClearProduct().at(std::min(lines - 2, 2)));
}

void ClientUser::CreateTimeDol() {
  if (IngameData::e_RoundModeType == E_RoundModeType::Tutorial) return;
  constexpr int kCommon = 0, kRare = 1, kLucky = 3;
  const int level = MyPlayerPrefs::Level();
  const float rare_chance = (level + 2 * (level / 4)) * 0.005f + 0.05f;

  for (const int y : FullRows()) {
    for (const int x : FullColumns()) {
      if (!BoardInfo->IsEnableDraw(x, y)) continue;
      const int product = IngameData::b_ScoreLuckyMode ? kLucky : Random::Float(0, 1) < rare_chance ? kRare : kCommon;
      CreateMapDol(x, y, GameValue::CrossLineClearProduct().at(product), true, true);
    }
  }
}
