/*
 * Plays the banners, pooled notices and skill icons that lie over the game. A banner coroutine
 * raises its label, holds it and fades it, and it finishes only when its show is over, so that
 * awaiting it keeps the game in step. A notice is spawned from the pool, filled in part by part
 * and handed to Coroutine_Pop, which animates it and gives it back; when the pool yields nothing,
 * the notice is skipped. The mission-clear banner works in two halves instead: PlayMissionClear
 * stores a callback, and MissionClearEnd hides the banner and runs it.
 */
#include "ingame/hud/panel_ingame_effect.h"

#include "core/services/object_pool_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "effects/effect_manager.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"

namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kGrayAmount = 0.9f;
constexpr float kGrayTime = 1.2f;
constexpr float kLongHoldTime = 1.5f;
constexpr float kSlideTime = 0.2f;
// The round label enters from the negative of this and leaves towards it, crossing the screen in
// one direction.
constexpr Vec3 kOffScreen{1000, 0, 0};
constexpr float kPopInTime = 0.1f;

// Undoes what an earlier run left behind. A faded label is still active but transparent, so
// showing it is not enough and its colour has to be set back as well.
void Raise(Label& banner) {
  // A fade that is still running would take the new banner with it.
  if (auto* fade = banner.GetNode().Get<TweenAlpha>()) fade->SetEnabled(false);
  banner.Show();
  banner.GetNode().SetLocalPosition({});
  banner.SetColor(kWhite);
}

// The label stays active, transparent.
Routine FadeOut(Handle<Label> banner) {
  TweenAlpha::Begin(banner->GetNode(), kFadeTime, 1.0f, 0.0f);
  // Begin only starts the tween; the wait makes the coroutine last as long as the fade.
  co_await Seconds(kFadeTime);
}

// Takes the handle by value, so that the coroutine keeps its own copy across the waits.
Routine ShowForOneBeat(Handle<Label> banner) {
  Raise(*banner);
  co_await Seconds(GameValue::TURN_INTERVAL_TIME());
  co_await FadeOut(banner);
}

void BurstStars(const Label& anchor, float x, float y) {
  EffectManager::Instance().PlayEffect("UIBurstStar", &anchor.GetNode(), 0, {x, y, 0}, {}, Vec3(2.0f));
}

// The widget at that path of a notice ("" is its root), brought to a depth; null when the template lacks it, and the
// notice is shown without it.
template <class T>
T* PartAt(Node& pop, std::string_view path, int depth) {
  const Node* node = path.empty() ? &pop : pop.FindChild(path);
  T* part = node ? node->Get<T>() : nullptr;
  if (part) part->SetDepth(depth);
  return part;
}

}  // namespace

void Panel_Ingame_Effect::OnCreate() {
  label_Round->GetNode().SetLocalPosition(-kOffScreen);
  sprite_SkillItemIcon->Hide();
  for (TweenComponent* tween : label_MissionClear->GetNode().GetAllInChildren<TweenComponent>()) {
    // Collected and switched off here, so that they run only when PlayMissionClear restarts them.
    tween->SetEnabled(false);
    tweener_MissionClear.push_back(tween);
  }
  for (Label* banner : {label_NoDrawSpace, label_TimeOver, label_ExploreSuccess, label_RewardFailed, label_StageClear,
                        label_MissionClear, label_GameLevelUp}) {
    Helper::SetLangString(banner);
    banner->Hide();
  }
  // Keeps the text with its placeholder; TimeAddNotice fills in the seconds each time.
  s_AddTime = Helper::GetLangString("UI_Ingame_AddTime");
}

Routine Panel_Ingame_Effect::Coroutine_TimeOver() { return ShowForOneBeat(label_TimeOver); }
Routine Panel_Ingame_Effect::Coroutine_ExploreSuccess() { return ShowForOneBeat(label_ExploreSuccess); }
Routine Panel_Ingame_Effect::Coroutine_RewardFailed() { return ShowForOneBeat(label_RewardFailed); }

Routine Panel_Ingame_Effect::Coroutine_NotEnoughSpace() {
  Raise(*label_NoDrawSpace);
  co_await Seconds(GameValue::TURN_INTERVAL_TIME());
  label_NoDrawSpace->FadeTo(0.0f, kFadeTime);
  IngameScene::Instance().SetActiveGrayscale(true);
  // Runs beside the label's fade. The ramp takes 1.2 seconds and the hold below 1.5, so the
  // picture has reached its full gray when the coroutine ends. The grayscale stays on afterwards.
  Tween::Value(GetNode(), 0.0f, kGrayAmount, kGrayTime, [](float gray) { IngameScene::Instance().SetGrayscale(gray); });
  co_await Seconds(kLongHoldTime);
}

Routine Panel_Ingame_Effect::Coroutine_StageClear() {
  Raise(*label_StageClear);
  TweenScale::Begin(label_StageClear->GetNode(), 0.5f, Vec3(0.0f), Vec3(1.0f)).ease = Ease::InBounce;
  // Includes the half second of growing, which leaves one second at full size before the fade.
  co_await Seconds(kLongHoldTime);
  co_await FadeOut(label_StageClear);
}

Routine Panel_Ingame_Effect::Coroutine_GameLevelUpFx(int game_level) {
  // With tap rotation on, the banner waits one turn interval before the sound and the text.
  if (MyPlayerPrefs::TapRotationOn()) co_await Seconds(GameValue::TURN_INTERVAL_TIME());
  SoundManager::Instance().Play(E_SoundIndex::LeagueUp);
  label_GameLevel->SetText(std::to_string(game_level));
  Raise(*label_GameLevelUp);

  if (MyPlayerPrefs::TimeSupplyOn()) {
    co_await Seconds(0.1f);
    BurstStars(*label_GameLevel, 0, 0);
    co_await Seconds(GameValue::TURN_INTERVAL_TIME());
  } else {
    // Three bursts at the corners of a triangle around the number, top, lower left and lower
    // right, 0.2 seconds apart. With the time supply on, the single burst above replaces them.
    co_await Seconds(GameValue::TURN_INTERVAL_TIME_HALF());
    BurstStars(*label_GameLevel, 0, 30);
    co_await Seconds(0.2f);
    BurstStars(*label_GameLevel, -30, -20);
    co_await Seconds(0.2f);
    BurstStars(*label_GameLevel, 30, -20);
    co_await Seconds(0.4f);
  }
  co_await FadeOut(label_GameLevelUp);
}

Routine Panel_Ingame_Effect::Coroutine_CountRound(int count) {
  return SlideRound(Helper::GetAppendString(" {0} {1} ", Helper::GetLangString("UI_String_RoundCount", ""), count));
}

Routine Panel_Ingame_Effect::Coroutine_MatchRound() {
  return SlideRound(Helper::GetLangString("UI_String_MatchRound"));
}
Routine Panel_Ingame_Effect::Coroutine_MatchOver() { return SlideRound(Helper::GetLangString("UI_String_MatchOver")); }

// Owns its text, since the callers pass temporaries that are gone before the slide is over.
Routine Panel_Ingame_Effect::SlideRound(std::string text) {
  label_Round->SetText(text);
  TweenPosition::Begin(label_Round->GetNode(), kSlideTime, -kOffScreen, Vec3()).ease = Ease::InSine;
  // The slide in takes 0.2 of this half second, so the text rests in the middle for 0.3.
  co_await Seconds(0.5f);
  // Gives no start, only the target. The label stays out on that side until the next round, whose
  // first tween names its start explicitly.
  TweenPosition::Begin(label_Round->GetNode(), kSlideTime, kOffScreen).ease = Ease::OutSine;
  co_await Seconds(kSlideTime);
}

void Panel_Ingame_Effect::PlayMissionClear(Action closed) {
  label_MissionClear->Show();
  // Replaces the callback of an earlier call, whether or not that one has run.
  _Callback_MissionClear = std::move(closed);
  for (TweenComponent* tween : tweener_MissionClear) tween->Restart();
}

void Panel_Ingame_Effect::MissionClearEnd() {
  // Hidden before the callback runs; the other way round, a callback that plays the banner again
  // would have it hidden at once.
  label_MissionClear->Hide();
  Run(_Callback_MissionClear);
}

void Panel_Ingame_Effect::PlayMissionProcess() {
  // Before the first counted step there is no progress to show.
  if (IngameMission::l_MeMissionCount == 0) return;
  Node* pop = ObjectPoolManager::Instance().Spawn(obj_MissionProcess, &GetNode(), mission_pop_position);
  if (!pop) return;
  const int depth = PopDepth();
  // The root sprite is the background here, so the icon and both labels go one depth above it.
  PartAt<Sprite>(*pop, "", depth);
  if (Sprite* icon = PartAt<Sprite>(*pop, "Sprite_Icon", depth + 1)) {
    Helper::SetSprite(icon, IngameMission::TableInfo->s_Resource);
  }
  if (Label* count = PartAt<Label>(*pop, "Label_Cur", depth + 1)) {
    count->SetText(std::to_string(IngameMission::l_MeMissionCount));
  }
  if (Label* goal = PartAt<Label>(*pop, "Label_Goal", depth + 1)) {
    goal->SetText(Helper::GetAppendString(" / {0}", IngameMission::i_GoalMissionCount));
  }
  StartRoutine(Coroutine_Pop(*pop, mission_pop_position));
}

void Panel_Ingame_Effect::TimeAddNotice(int seconds) {
  PopTime(label_TimeAdd, Helper::GetAppendString(s_AddTime, seconds), kWhite);
}

void Panel_Ingame_Effect::RemainTime(int seconds) {
  // No warnings in the tutorial, nor once the timer stands at exactly 0.
  if (IngameData::e_RoundModeType == E_RoundModeType::Tutorial || IngameTimer::f_RemainTime == 0) return;
  PopTime(label_TimeNotice, std::to_string(seconds), UIIngame_Panel_ModeInfo::color_Alert);
}

void Panel_Ingame_Effect::PopTime(const Template* source, const std::string& text, Color color) {
  Node* pop = ObjectPoolManager::Instance().Spawn(source, &GetNode(), time_pop_position);
  if (!pop) return;
  const int depth = PopDepth();
  // The other way round from the mission notice: the root is the text, and the background is a
  // child one depth below it.
  if (Label* label = PartAt<Label>(*pop, "", depth + 1)) {
    label->SetColor(color);
    label->SetText(text);
  }
  PartAt<Sprite>(*pop, "Sprite_Bg", depth);
  PartAt<Sprite>(*pop, "Sprite_Icon", depth + 1);
  StartRoutine(Coroutine_Pop(*pop, time_pop_position));
}

// The notice rises 20 units into place within 0.1 seconds, stays until one second has passed, then
// drifts 50 units up as it fades. It is held by a handle, so that its loss during the wait can be
// noticed.
Routine Panel_Ingame_Effect::Coroutine_Pop(Handle<Node> pop, Vec3 position) {
  ++i_ActiveCount;
  TweenAlpha::Begin(*pop, kPopInTime, 0.2f, 1.0f);
  TweenPosition::Begin(*pop, kPopInTime, position + Vec3(0, -20, 0), position);
  co_await Seconds(1.0f);
  // The pool takes its copies back with the scene, a few frames before this panel goes.
  if (!pop) co_return;
  TweenAlpha::Begin(*pop, kFadeTime, 1.0f, 0.0f);
  // The move and the fade take equally long, so the copy goes back to the pool only when it can no
  // longer be seen. The callback has its own copy of the handle, as the coroutine ends before it
  // runs.
  TweenPosition::Begin(*pop, kFadeTime, position + Vec3(0, 50, 0)).on_finished = [pop] {
    ObjectPoolManager::Instance().Recycle(pop);
  };
}

void Panel_Ingame_Effect::UseSkillFx(std::string_view resource_name, Vec3 position) {
  Node& icon = sprite_SkillItemIcon->GetNode();
  sprite_SkillItemIcon->SetSpriteName(resource_name);
  icon.Show();
  icon.SetPosition(position);
  icon.SetLocalScale(1.0f);
  // Has to come before the new tweens: the chain of an earlier use ends by hiding the icon, which
  // would cut this one short. All uses share this one icon, so a quick second use takes it over
  // from the first.
  Tween::Cancel(icon);
  // Grows to 1.7 in 0.2 seconds, falls back to 1 in 0.3 and then hides, half a second in all.
  Tween::Scale(icon, 1.7f, 0.2f).SetEase(Ease::OutCirc).OnComplete([&icon] {
    Tween::Scale(icon, 1.0f, 0.3f).SetEase(Ease::OutBounce).OnComplete([&icon] { icon.Hide(); });
  });
}

// May give null when the pool yields nothing. The copy is not recycled here, nor is that of
// GetSkillItemIcon.
Node* Panel_Ingame_Effect::GetSkillPoint() { return ObjectPoolManager::Instance().Spawn(Obj_SkillPoint, &GetNode()); }

Sprite* Panel_Ingame_Effect::GetSkillItemIcon() {
  // Spawns from the template of the icon's own node, so copies can be on screen while UseSkillFx
  // plays the original.
  Node* copy = ObjectPoolManager::Instance().Spawn(sprite_SkillItemIcon->GetNode().Source(), &GetNode());
  return copy ? copy->Get<Sprite>() : nullptr;
}
