/*
 * Computes and shows a piece's score and keeps its idle effects going. ScoreForms fills i_Level
 * and i_Score, which ShowScore later reads, so it has to run first. StartIdle runs a coroutine
 * that plays one random effect after another and keeps the id of the latest in i_IdleEffectKey,
 * through which DestroyIdleEffect finds it.
 */
#include "board/pieces/piece.h"

#include "board/cache_resource.h"
#include "board/player_board.h"
#include "core/state/my_collection.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "effects/effect_manager.h"
#include "ingame/num_effect.h"
#include "rules/engine/client_user.h"

namespace {

constexpr float kIdlePause = 2.0f;
constexpr float kNumberTime = 0.6f;
constexpr float kNumberRise = 0.7f;  // in tiles
constexpr float kNumberFadeTime = 0.4f;
constexpr float kNumberFadeStart = 0.6f;

}  // namespace

void Piece::ScoreForms(const std::vector<const Table::PieceInfo*>& forms) {
  // The last form alone decides the level, and each form is then scored at that level. A piece
  // that is not in the collection counts as level 1. In infinite mode the game level is added
  // once, not per form.
  const auto* collected = forms.empty() ? nullptr : MyCollection::GetInfoByObject(forms.back()->s_Index);
  i_Level = collected ? collected->i_Level : 1;
  i_Score = 0;
  for (const Table::PieceInfo* form : forms) i_Score += form->GetLevelScore(i_Level);
  if (IngameData::b_InfiniteMode) i_Score += ParentBoard->OwnerUser->gameLevel;
}

void Piece::ShowScore() {
  const E_RoundModeType mode = IngameData::e_RoundModeType;
  if (mode == E_RoundModeType::Tutorial || mode == E_RoundModeType::Collect || !ParentBoard) return;
  const bool lucky = mode == E_RoundModeType::Score && IngameData::b_ScoreLuckyMode;
  // Integer division can reach 0, so at least 1 is shown: with a ratio of 10, 45 becomes 4 and 7
  // becomes 1. The result is stored back, so a second call without a new ScoreForms would divide
  // again.
  if (lucky) i_Score = std::max(1, i_Score / GameValue::ScoreLuckyRatio);

  NumEffect* number = CacheResource::Instance().SpawnNumEffect(&ParentBoard->GetNode());
  if (!number) return;
  const Vec3 place = GetNode().Position();
  if (lucky) {
    number->SetScoreLucky(place, i_Score, 0, kNumberTime);
  } else if (mode == E_RoundModeType::Explore) {
    number->SetExploreEnemyAttack(place, i_Score, 0, kNumberTime);
  } else {
    number->SetPlay(place, i_Score, 0, true, kNumberRise, kNumberTime, kNumberFadeTime, kNumberFadeStart);
  }
}

int Piece::PlayOnBoard(std::string_view effect, Vec3 local_position, int param) const {
  if (effect.empty() || !ParentBoard) return 0;
  // The effect hangs on the board, so it does not go with the piece, and the position must be in
  // the board's local space.
  return EffectManager::Instance().PlayEffect(effect, &ParentBoard->GetNode(), param, local_position);
}

void Piece::StartIdle(const Table::IdleAnimations& animations) {
  StopIdle();
  // The coroutine keeps this pointer between effects, so the record must outlive the idle cycle. A
  // temporary must not be passed.
  coroutine_Idle = StartRoutine(Coroutine_Idle(&animations));
}

Routine Piece::Coroutine_Idle(const Table::IdleAnimations* animations) {
  while (true) {
    i_IdleEffectKey = 0;
    const std::string name = animations->GetRandIdleAni();
    // An empty name ends the cycle for good, while "None" is a pause: no effect is started, the id
    // stays 0 and the cycle goes on after the wait.
    if (name.empty()) co_return;
    if (name != "None") i_IdleEffectKey = EffectManager::Instance().PlayEffect(name, &GetNode());
    const EffectInfo* effect = EffectManager::Instance().GetEffectInfo(i_IdleEffectKey);
    const float wait = effect ? effect->f_LifeTime : kIdlePause;
    co_await Seconds(wait);
  }
}

// An id outlives its effect and may by now name one that plays elsewhere.
bool Piece::DestroyIdleEffect() {
  // The id is cleared whatever the checks below find, so the same effect is not looked up twice.
  const EffectInfo* effect = EffectManager::Instance().GetEffectInfo(std::exchange(i_IdleEffectKey, 0));
  if (!effect || !effect->EffectObject || effect->EffectObject->Parent() != &GetNode()) return false;
  EffectManager::Instance().Destory(effect->i_InstatId);
  return true;
}
