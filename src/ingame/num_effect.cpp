/*
 * Runs pooled number labels from display to return. ShowAt sets place, text and colour, and then
 * one of two endings follows: FadeAway recycles the node when the fade is over, while FlyTo first
 * applies the number's effect on the round and then recycles it. Whoever starts a number needn't
 * release it. OnDisable restores the font, so that the next user of the node starts from the
 * standard look.
 */
#include "ingame/num_effect.h"

#include "core/game_manager.h"
#include "core/services/object_pool_manager.h"
#include "data/game_value.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"
#include "rules/mode/ai_enemy.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr int kDepth = 2000;
constexpr int kFontSize = 40;
constexpr float kFlightSpread = 0.2f;  // seconds, of both the delay and the duration

Color StepColor(int step) {
  const std::vector<Color>& colors = GameValue::FxScoreColor();
  // Steps outside the list take the nearest end: with five colours, 9 gives the last and -1 the
  // first. The empty list is handled before that, because its upper bound would be -1, below the
  // lower one.
  return colors.empty() ? kWhite : colors[std::clamp<int>(step, 0, colors.size() - 1)];
}

}  // namespace

void FloatingNumber::OnCreate() {
  label_Num = GetNode().Get<Label>();
  label_Num->SetDepth(kDepth);
}

void FloatingNumber::OnDisable() {
  // Tweens belong to one use of the node; one left running would carry over into the next.
  Tween::Cancel(GetNode());
  SetFontSize(kFontSize);
  SetFontStyle(FontStyle::Bold);
  SetFontEffectStyle(LabelEffect::Outline);
}

void FloatingNumber::SetFontSize(int size) { label_Num->SetFontSize(size); }
void FloatingNumber::SetFontStyle(FontStyle style) { label_Num->SetFontStyle(style); }
void FloatingNumber::SetFontEffectStyle(LabelEffect effect) { label_Num->SetEffect(effect); }

void FloatingNumber::SetExploreEnemyAttack(Vec3 position, int number, int step, float seconds) {
  ShowAt(position, number, step);
  // The damage counts when the number lands, and the enemy is looked up at that moment, not at
  // launch.
  FlyTo(IngameScene::Instance().UIModeInfo()->GetAiTransform(), seconds,
        [number] { IngameScene::GameMode()->AiEnemy->SetDamage(number); });
}

void FloatingNumber::SetScoreLucky(Vec3 position, int number, int step, float seconds) {
  ShowAt(position, number, step);
  FlyTo(IngameScene::Instance().UIModeInfo()->GetScoreCoinTransform(), seconds,
        [number] { IngameMission::AddPlayScore(number, true); });
}

void FloatingNumber::ShowAt(Vec3 position, int number, int step) {
  // The place is in world space. The SetPlay methods read the local position afterwards to work
  // out their movement, so ShowAt has to come first.
  GetNode().SetPosition(position);
  label_Num->SetText(std::to_string(number));
  label_Num->SetColor(StepColor(step));
}

void FloatingNumber::FadeAway(float seconds, float delay) {
  TweenAlpha& fade = TweenAlpha::Begin(GetNode(), seconds, 1.0f, 0.0f);
  fade.delay = delay;
  // The node is gone after delay plus seconds, so a movement has to fit into that time. A fade of
  // 0.2 after a delay of 0.4 just covers a movement of 0.6.
  fade.on_finished = [this] { ObjectPoolManager::Instance().Recycle(&GetNode()); };
}

void FloatingNumber::FlyTo(const Node* target, float seconds, Action credit) {
  // For 0.6 seconds the flight takes 0.4 to 0.8 and starts up to 0.2 late, so numbers launched
  // together arrive one after another.
  const float duration = seconds + Random::Float(-kFlightSpread, kFlightSpread);
  // The target's position is read once, so a target that moves later isn't followed. Without a
  // target the number flies to the world's origin, and its value still counts.
  Tween::Move(GetNode(), target ? target->Position() : Vec3(), duration)
      .SetDelay(Random::Float(0.0f, kFlightSpread))
      .OnComplete([this, credit = std::move(credit)] {
        credit();
        ObjectPoolManager::Instance().Recycle(&GetNode());
      });
}

void NumEffect::SetPlay(Vec3 position, int number, int step, bool is_forward, float distance_ratio, float seconds,
                        float fade_seconds, float fade_delay) {
  ShowAt(position, number, step);
  const float distance = GameManager::TileSize * distance_ratio;
  Tween::MoveLocalY(GetNode(), GetNode().LocalPosition().y + (is_forward ? distance : -distance), seconds);
  FadeAway(fade_seconds, fade_delay);
}

void NumEffectShake::SetPlay(Vec3 position, int number, int step, bool is_vertical, float distance_ratio, float seconds,
                             float fade_seconds, float fade_delay) {
  ShowAt(position, number, step);
  const Vec3 direction = is_vertical ? Vec3(1, 0, 0) : Vec3(0, -1, 0);
  const Vec3 reach = GetNode().LocalPosition() + direction * (GameManager::TileSize * distance_ratio);
  // The punch swings back to the start, so `reach` is a measure of the swing and not the place
  // where the number ends.
  Tween::MoveLocal(GetNode(), reach, seconds).SetEase(Ease::Punch);
  FadeAway(fade_seconds, fade_delay);
}
