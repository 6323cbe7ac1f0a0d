/*
 * Shows the explore opponent and runs the countdown to its skill. SetInfo has to come first, since
 * it fetches the enemy that the other updates read. Hits and gauge changes then redraw the figures
 * from the enemy's current state, with a floating number for the change. When the skill is ready,
 * a box grows in place of the skill icon, a coroutine counts down inside it, and at the end the
 * enemy uses its skill.
 */
#include "ingame/panels/explore_panel.h"

#include <fmt/core.h>

#include "board/cache_resource.h"
#include "core/util/helper.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/sprite.h"
#include "ingame/ingame_scene.h"
#include "ingame/num_effect.h"
#include "rules/mode/ai_enemy.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr int kGainStep = 1;
constexpr int kLossStep = 2;
constexpr float kShakeTime = 0.1f;
constexpr float kChargedScale = 1.4f;

// The node's tween, stopped, and set to put the node back each time it ends.
TweenComponent* TakeHitTween(Node& node) {
  // A node without a tween gives null, and callers then skip the jolt. The home position is the
  // one at the time of this call, so the node must already be in its final place.
  auto* tween = node.Get<TweenComponent>();
  if (!tween) return nullptr;
  tween->SetEnabled(false);
  tween->on_finished = [&node, home = node.LocalPosition()] { node.SetLocalPosition(home); };
  return tween;
}

NumEffect* FloatNumber(const Label& label, Vec2 offset, int font_size, int number, bool gain) {
  // Nothing may be spawned, so callers must check the result before changing the font further.
  NumEffect* effect = CacheResource::Instance().SpawnNumEffect(&label.GetNode());
  if (!effect) return nullptr;
  effect->SetFontSize(font_size);
  // `gain` decides both colour and direction: gains rise, losses sink, each by half a tile. The
  // fade starts at 0.4 and lasts 0.2 seconds, ending together with the movement of 0.6.
  effect->SetPlay(label.GetNode().LocalToWorld({offset, 0}), number, gain ? kGainStep : kLossStep, gain, 0.5f, 0.6f,
                  0.2f, 0.4f);
  return effect;
}

// Twice sideways and three times up and down.
void Rattle(Node& icon) {
  for (int shake = 0; shake < 3; ++shake) {
    const float delay = shake * kShakeTime;
    // The targets are local positions and not offsets, which suits an icon at its parent's origin.
    // Shakes start at 0, 0.1 and 0.2 seconds, the third only up and down.
    if (shake < 2) Tween::MoveLocalX(icon, Random::Int(-10, 10), kShakeTime).SetEase(Ease::Shake).SetDelay(delay);
    Tween& tween = Tween::MoveLocalY(icon, Random::Int(-10, 10), kShakeTime).SetEase(Ease::Shake).SetDelay(delay);
    // The last shake puts the icon back where it was when the shakes were set up, since random
    // targets would otherwise leave its resting place open.
    if (shake == 2) tween.OnComplete([&icon, home = icon.LocalPosition()] { icon.SetLocalPosition(home); });
  }
}

}  // namespace

void UIIngame_Panel_Mode_Explore::OnCreate() {
  tween_AI = TakeHitTween(sprite_AiImage->GetNode());
  tween_AiSkill = TakeHitTween(sprite_AiSkill->GetNode());
  SkillReady.obj_SkillReady->Hide();
}

Node* UIIngame_Panel_Mode_Explore::GetAiTransform() const { return &sprite_AiImage->GetNode(); }
Node* UIIngame_Panel_Mode_Explore::GetAiSkillUseTransform() const { return &SkillReady.sprite_Icon->GetNode(); }

void UIIngame_Panel_Mode_Explore::SetInfo() {
  ExploreEnemy = IngameScene::GameMode()->AiEnemy;
  // Without a record the panel stops here, and hit points and skill keep whatever they showed
  // before.
  if (!ExploreEnemy->TableExploreInfo) return;
  Helper::SetSprite(sprite_AiImage, ExploreEnemy->TableExploreInfo->Array_Resource.at(0));
  label_AiName->SetText(ExploreEnemy->TableExploreInfo->s_AIName());
  ShowHealth();
  UpdateExploreSkill();
}

void UIIngame_Panel_Mode_Explore::ShowHealth() {
  // The warning grows stronger as health falls: at 0.25 of the hit points its opacity is 0.75, at
  // full health it is invisible.
  sprite_AiAlert->SetColor(WithAlpha(kWhite, 1.0f - ExploreEnemy->HpPercent()));
  label_AiHp->SetText(std::to_string(ExploreEnemy->CurHp));
  // An opponent without a record has no portrait to change.
  if (ExploreEnemy->CurHp == 0 && ExploreEnemy->TableExploreInfo) {
    Helper::SetSprite(sprite_AiImage, ExploreEnemy->TableExploreInfo->Array_Resource.at(1));
  }
}

void UIIngame_Panel_Mode_Explore::ExploreAiDamage(int damage) {
  ShowHealth();
  // The random shift of up to 30 to either side keeps the numbers of quick hits from covering each
  // other.
  if (NumEffect* number = FloatNumber(*label_AiHp, {Random::Float(-30, 30), -20}, 24, damage, false)) {
    number->SetFontStyle(FontStyle::Normal);
    number->SetFontEffectStyle(LabelEffect::None);
  }
  if (tween_AI) tween_AI->Restart();
  Node& portrait = sprite_AiImage->GetNode();
  Tween::RotateAround(portrait, {0, 0, 1}, 1.0f, kShakeTime).SetEase(Ease::Shake).OnComplete([&portrait] {
    portrait.SetLocalRotation(Quat());
  });
}

void UIIngame_Panel_Mode_Explore::UpdateExploreSkill() {
  // Both records are needed: one gives the icon, the other the level and the time.
  const bool has_skill = ExploreEnemy->TableSkillInfo && ExploreEnemy->AISkillInfo;
  sprite_AiSkill->SetShown(has_skill);
  label_AiSkillGauge->SetShown(has_skill);
  // Zero scale lets SetExploreSkillReady grow the box from nothing the next time.
  SkillReady.obj_SkillReady->SetLocalScale(0.0f);
  SkillReady.obj_SkillReady->Hide();
  if (has_skill) {
    for (Sprite* icon : {sprite_AiSkill, SkillReady.sprite_Icon})
      Helper::SetSprite(icon, ExploreEnemy->TableSkillInfo->s_Resource);
    for (Label* level : {label_AiSkillLevel, SkillReady.label_Level})
      level->SetText(fmt::format("Lv{}", ExploreEnemy->AISkillInfo->i_SkillLevel));
    ShowCountdown(ExploreEnemy->AISkillInfo->f_SkillReadyTime, 1.0f);
  }
  // Must follow ShowCountdown, which also sets the main gauge and has just filled it; this puts
  // the real amount back. Zero means redraw only, without a floating number or a jolt.
  UpdateExploreSkillGauge(0);
}

void UIIngame_Panel_Mode_Explore::UpdateExploreSkillGauge(int add_gauge) {
  sprite_AiSkillGauge->SetFillAmount(ExploreEnemy->SkillGaugePercent());
  label_AiSkillGauge->SetText(fmt::format("{}/{}", ExploreEnemy->CurSkillGauge, ExploreEnemy->MaxSkillGauge));
  if (add_gauge == 0) return;
  const bool gain = add_gauge > 0;
  FloatNumber(*label_AiSkillGauge, {0, gain ? 20 : -20}, 30, add_gauge, gain);
  if (!gain && tween_AiSkill) tween_AiSkill->Restart();
}

void UIIngame_Panel_Mode_Explore::SetExploreSkillReady() {
  sprite_AiSkill->Hide();
  label_AiSkillGauge->Hide();
  SkillReady.obj_SkillReady->Show();
  // The previous countdown hid this group when it ended, so showing the box alone would leave the
  // time missing.
  SkillReady.label_Time->GetNode().Parent()->Show();
  // Counting starts only once the box has grown, so the skill comes about 0.2 seconds later than
  // its ready time alone suggests.
  Tween::Scale(*SkillReady.obj_SkillReady, 1.0f, 0.2f).SetEase(Ease::InBounce).OnComplete([this] {
    StartRoutine(Coroutine_ExploreSkillReady());
  });
}

void UIIngame_Panel_Mode_Explore::ShowCountdown(float seconds_left, float share_left) {
  // The ring fills while the main gauge drains: with a quarter of the time left, the ring is at
  // 0.75 and the gauge at 0.25.
  SkillReady.sprite_Gauge->SetFillAmount(1.0f - share_left);
  SkillReady.label_Time->SetText(fmt::format("{:.1f}", seconds_left));
  sprite_AiSkillGauge->SetFillAmount(share_left);
}

Routine UIIngame_Panel_Mode_Explore::Coroutine_ExploreSkillReady() {
  const float ready_time = ExploreEnemy->AISkillInfo->f_SkillReadyTime;
  const Handle<Tween> swelling = Tween::Scale(*SkillReady.obj_SkillReady, kChargedScale, ready_time);
  // A ready time of zero or less skips the loop, and with it the division, and the skill fires at
  // once.
  for (float left = ready_time; left > 0; left -= Clock::SmoothDeltaTime()) {
    ShowCountdown(left, left / ready_time);
    co_await NextFrame();
  }
  // Frames seldom end exactly on zero, so the final state is set explicitly.
  ShowCountdown(0, 0);
  SkillReady.label_Time->GetNode().Parent()->Hide();
  // The swelling keeps its own time and may not have finished with the loop; stopping it holds the
  // box at the size it has reached.
  Tween::Cancel(swelling);
  Rattle(SkillReady.sprite_Icon->GetNode());
  ExploreEnemy->UseSkill();
}
