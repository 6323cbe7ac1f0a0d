/*
 * Spawns effects from pooled templates, records them by the node's instance id and returns them to
 * the pool when their life is over. The PlayEffect forms differ in how they find the rotation and
 * lead to CreateEffect, which plays the effect component, if there is one, and starts a routine
 * that calls Destory after the life time. An id of 0 means that no effect was started. Looping
 * effects get no such routine and stay until Destory or Release.
 */
#include "effects/effect_manager.h"

#include "core/services/object_pool_manager.h"
#include "core/services/resource_manager.h"
#include "effects/animation_player.h"
#include "effects/sprite_change_animation.h"

namespace {

Quat RotationFor(const Node* attach, Vec3 degrees) {
  // Zero degrees on an attached effect mean the parent's rotation, so an unrotated effect on a
  // turned parent cannot be asked for this way.
  return attach && degrees == Vec3() ? attach->Rotation() : Euler(degrees);
}

}  // namespace

void EffectManager::Init() { InitService("EffectManager"); }

void EffectManager::Release() {
  StopAllRoutines();
  for (const auto& [id, effect] : std::exchange(dic_EffectContainer, {})) {
    if (effect.EffectObject) ObjectPoolManager::Instance().Recycle(effect.EffectObject);
  }
  MonoSingleton::Release();
}

const Template* EffectManager::LoadEffect(std::string_view name) const {
  return ResourceManager::Instance().GetGameObject(E_PathType::Prefab_Effect, name);
}

void EffectManager::PreLoadEffect(std::string_view name, unsigned count) const {
  if (const Template* source = LoadEffect(name)) ObjectPoolManager::Instance().CreatePool(source, count);
}

int EffectManager::PlayEffect(std::string_view name, Node* attach, int param, Vec3 position, Vec3 degrees, Vec3 scale) {
  return CreateEffect(LoadEffect(name), attach, param, position, RotationFor(attach, degrees), scale);
}

int EffectManager::PlayEffect(std::string_view name, int param, Vec3 position, Vec3 degrees, Vec3 scale) {
  return PlayEffect(name, nullptr, param, position, degrees, scale);
}

int EffectManager::PlayEffect(std::string_view name, Node* attach, Node* look, int param, Vec3 position, Vec3 degrees,
                              Vec3 scale) {
  if (!look) return PlayEffect(name, attach, param, position, degrees, scale);
  const Vec3 place = attach ? attach->Position() + attach->Rotation() * (position / attach->WorldScale()) : position;
  // Only the heading about y counts: a target straight along +x gives 90 degrees, and a difference
  // in height changes nothing. The caller's degrees are not used here.
  const Vec3 towards = look->Position() - place;
  const Quat rotation = Euler(0, std::atan2(towards.x, towards.z) * kRadToDeg, 0);
  return CreateEffect(LoadEffect(name), attach, param, position, rotation, scale);
}

int EffectManager::CreateEffect(const Template* source, Node* attach, int param, Vec3 position, Quat rotation,
                                Vec3 scale) {
  Node* node = ObjectPoolManager::Instance().Spawn(source, attach ? attach : thisTransform.Get(), position, rotation);
  if (!node) return 0;
  node->SetName(source->Name());
  // Also makes a scattering burst visible, since its Init leaves the root at scale 0.
  node->SetLocalScale(scale);

  const int id = node->InstanceId();
  if (!AddEffectInfo(id, SetEffectInfo(*node))) return 0;
  EffectInfo& effect = dic_EffectContainer.at(id);
  effect.i_InstatId = id;
  // A looping component gets neither SetParam nor Play from here.
  if (effect.b_Loop) return id;

  if (effect.Vfx) {
    // Comes before Play, because ranged bursts work out from it the sizes and offsets that Play
    // reads.
    effect.Vfx->SetParam(param);
    effect.Vfx->Play();
  }
  effect.coroutine_Life = StartRoutine(Coroutine_LifeEnd(id, effect.f_LifeTime));
  return id;
}

// An effect component speaks for its whole effect. Without one, the effect lasts as long as its longest animation.
EffectInfo EffectManager::SetEffectInfo(Node& node) {
  EffectInfo effect;
  effect.EffectObject = node;
  effect.Vfx = node.Get<BaseVfx>();
  if (effect.Vfx) {
    effect.f_LifeTime = effect.Vfx->f_LifeTime;
    effect.b_Loop = effect.Vfx->b_Loop;
    return effect;
  }
  for (const AnimationPlayer* player : node.GetAllInChildren<AnimationPlayer>(true)) {
    effect.f_LifeTime = std::max(effect.f_LifeTime, player->Length());
  }
  for (SpriteChangeAnimation* frames : node.GetAllInChildren<SpriteChangeAnimation>(true)) {
    frames->SetInfo();
    frames->ResetToBeginning();
    effect.f_LifeTime = std::max(effect.f_LifeTime, frames->GetLifeTime());
    // One looping animation makes the whole effect loop.
    effect.b_Loop |= frames->IsLoop;
  }
  return effect;
}

// The pointer lasts until the effect is taken out of the container; an unknown id gives null.
const EffectInfo* EffectManager::GetEffectInfo(int id) const {
  const auto found = dic_EffectContainer.find(id);
  return found == dic_EffectContainer.end() ? nullptr : &found->second;
}

void EffectManager::Destory(int id) {
  // Taken out first, so a repeated call with this id finds nothing and the node is not recycled
  // twice.
  const auto ended = dic_EffectContainer.extract(id);
  if (ended.empty()) return;
  ended.mapped().coroutine_Life.Stop();
  if (Node* node = ended.mapped().EffectObject) ObjectPoolManager::Instance().Recycle(node);
}

Routine EffectManager::Coroutine_LifeEnd(int id, float life_time) {
  co_await Seconds(life_time);
  Destory(id);
}
