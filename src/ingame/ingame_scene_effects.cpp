// The scene's decoration, its camera effects and its flights to the HUD.
#include "board/cache_resource.h"
#include "core/services/object_pool_manager.h"
#include "core/services/sound_manager.h"
#include "effects/beams/line_beams.h"
#include "effects/cloud_drift.h"
#include "effects/radial_blur.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/trail_anim_maker.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr float kTrailTurnTime = 0.2f;

E_TrailPoint GoalOf(E_TrailAniTargetType target) {
  switch (target) {
    case E_TrailAniTargetType::Mission: return E_TrailPoint::MissionUI;
    case E_TrailAniTargetType::PlayTime: return E_TrailPoint::PlayTimeUI;
    case E_TrailAniTargetType::SelectSkillSlot: return E_TrailPoint::SelectSkillUI;
    case E_TrailAniTargetType::RandomSkillSlot: return E_TrailPoint::RandomSkillUI;
    case E_TrailAniTargetType::Object: return E_TrailPoint::Object;
    case E_TrailAniTargetType::CollectStar: return E_TrailPoint::CollectStar;
    case E_TrailAniTargetType::CollectGhost: return E_TrailPoint::CollectGhost;
    case E_TrailAniTargetType::CollectLamp: return E_TrailPoint::CollectLamp;
    case E_TrailAniTargetType::CollectUfo: return E_TrailPoint::CollectUfo;
    // Targets with no case above map to Max.
    default: return E_TrailPoint::Max;
  }
}

// Length, peak, start alpha and delay are drawn for each star, so that neighbours do not pulse in
// step. The reset comes last, so that the tween restarts with the values set here.
void Twinkle(Node& star) {
  const float seconds = Random::Float(1.5f, 3.0f);
  TweenAlpha& twinkle = TweenAlpha::Begin(star, seconds, Random::Float(0.8f, 1.0f));
  twinkle.delay = Random::Float(0.0f, 2.0f);
  twinkle.from = Random::Float(0.0f, 0.3f);
  twinkle.style = TweenComponent::Style::PingPong;
  twinkle.ResetToBeginning();
}

// Without a beam there is no sound either, and `arrived` has run before this returns. Callers must
// therefore be ready for their callback to run inside the call.
UIDrawSpriteFx* PlayBeam(UIDrawSpriteFx* beam, E_SoundIndex sound, Vec3 start, Vec3 end, Action arrived) {
  if (!beam) {
    Run(arrived);
    return nullptr;
  }
  SoundManager::Instance().Play(sound);
  return &beam->PlayWorldEffect(start, end, std::move(arrived));
}

}  // namespace

// The stars belong to the collect look, which the endless game hides; the sky behind it has still stars of its own.
void IngameScene::ScatterStars() {
  // The number is drawn once, when the loop begins: a draw of 12 asks for 12 stars.
  for (int left = Random::Int(10, 20); left > 0; --left) {
    const int x = Random::Int(-450, 450);
    const int y = Random::Int(250, 550);
    Node* star = ObjectPoolManager::Instance().Spawn(sprite_Star, obj_CollectBg, Vec3(x, y, 0));
    // One failed spawn ends the whole scatter; the stars placed before it stay.
    if (!star) return;
    const float scale = Random::Float(0.5f, 1.5f);
    star->SetLocalScale({scale, scale, 1.0f});
    Twinkle(*star);
  }
}

void IngameScene::PlayCloud() { StartCloudDrift(*this, tex_Cloud); }

// The effects must be on the camera before the two calls that switch them off, because those look
// the component up and do nothing when it is absent.
void IngameScene::AddImageEffects() {
  SceneUICamera->GetNode().Add<Grayscale>();
  SceneUICamera->GetNode().Add<MotionBlur>();
  SceneUICamera->GetNode().Add<RadialBlur>().SetActive(false);
  SetActiveGrayscale(false);
  SetActiveMotionBlur(false);
}

// Centre, strength and width are set before SetPlay, so that the run starts with this call's
// values and not those of the last one.
void IngameScene::PlayRadialBlur(Vec3 center, float PlayTime, float strength, float width) {
  auto* blur = SceneUICamera->GetNode().Get<RadialBlur>();
  if (!blur) return;
  blur->SetCenterStrength(center, strength);
  blur->SetBlurWidth(width);
  blur->SetPlay(PlayTime);
}

// Switching off also takes the amount back to 0, so the next switching on starts without any grey
// until SetGrayscale raises it. Switching on leaves the amount alone.
void IngameScene::SetActiveGrayscale(bool active) {
  if (!active) SetGrayscale(0.0f);
  if (auto* effect = SceneUICamera->GetNode().Get<Grayscale>()) effect->SetEnabled(active);
}

void IngameScene::SetGrayscale(float amount) {
  if (auto* effect = SceneUICamera->GetNode().Get<Grayscale>()) effect->amount = amount;
}

void IngameScene::SetActiveMotionBlur(bool active) {
  if (auto* effect = SceneUICamera->GetNode().Get<MotionBlur>()) effect->SetEnabled(active);
}

// x and y are viewport coordinates, but z is the plain difference along the world's z axis: a
// camera at z -10 and a point at z 0 give 10.
Vec3 IngameScene::GetWorldToViewportPoint(Vec3 position) const {
  return {SceneUICamera->WorldToViewport(position), position.z - SceneUICamera->GetNode().Position().z};
}

void IngameScene::ItemSkillApplying(BaseSkill* skill) { panel_UseInfo->SetActiveSkillItemGuide(skill, false); }

// Reduces a game target to a place on the HUD and flies there with the fixed turn time and no
// effect name.
void IngameScene::PlayTrail(Node* item, E_TrailAniTargetType target, Action arrived) {
  PlayEffectTrailUI(item, GoalOf(target), {}, kTrailTurnTime, std::move(arrived));
}

void IngameScene::PlayEffectTrailUI(Node* item, E_TrailPoint goal, std::string_view effect, float rotary_life_time,
                                    Action arrived) {
  // The turn time is set on the same trailer just before the flight is started. `item` is
  // dereferenced, so it must not be null.
  thisTrailer->SetrotaryLifeTime(rotary_life_time).PlayTrailToUI(*item, goal, effect, std::move(arrived));
}

void IngameScene::PlayEffectTrailToPos(Node* item, Vec3 goal, std::string_view effect, float rotary_life_time,
                                       Action arrived) {
  // Goes through the same trailer as the HUD flights, but towards a place given by position.
  thisTrailer->SetrotaryLifeTime(rotary_life_time).PlayTrailGlobal(*item, goal, effect, std::move(arrived));
}

UIDrawSpriteFx* IngameScene::PlayEffectGoodPlasma(Vec3 start, Vec3 end, Action arrived) {
  return PlayBeam(CacheResource::Instance().SpawnPlasmaEffect(), E_SoundIndex::SkillCast, start, end, arrived);
}

UIDrawSpriteFx* IngameScene::PlayEffectBadPlasma(Vec3 start, Vec3 end, Action arrived) {
  return PlayBeam(CacheResource::Instance().SpawnBadPlasmaEffect(), E_SoundIndex::Plasma, start, end, arrived);
}

// The points are not added here but in the callback at the end of the flight, so the gauge moves
// when the token reaches it. Slots other than the two skill slots are ignored.
void IngameScene::PlayEffectLineClear(int slot, int points) {
  if (slot != BaseGameMode::kSelectSlot && slot != BaseGameMode::kRandomSlot) return;
  const Handle<Node> token = panel_Effect->GetSkillPoint();
  // This is the child name that the SkillPoint template in the banner layout gives its label, so
  // the two must change together.
  const Node* count_node = token ? token->FindChild("Label_Count") : nullptr;
  Label* count = count_node ? count_node->Get<Label>() : nullptr;
  if (!count) return;
  count->SetText(std::to_string(points));

  const E_TrailPoint goal =
      slot == BaseGameMode::kSelectSlot ? E_TrailPoint::SelectSkillUI : E_TrailPoint::RandomSkillUI;
  // The token goes back to the pool first. The gauge is redrawn only when the game mode answers
  // that the points changed something.
  PlayEffectTrailUI(token, goal, {}, 0.0f, [this, token, slot, points] {
    ObjectPoolManager::Instance().Recycle(token);
    if (GameMode()->AddSkillItemPoint(slot, points)) panel_UseInfo->UpdateSkillItemGauge(slot);
  });
}
