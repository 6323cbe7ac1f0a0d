// Plays effects by their template's name and returns them to the pool when their time is up. An effect is known by its
// id, and 0 means that none was started. A looping effect lasts until its owner ends it.
#pragma once

#include <string_view>
#include <unordered_map>

#include "core/mono_singleton.h"
#include "effects/base_vfx.h"
#include "engine/scene/template.h"

struct EffectInfo {
  int i_InstatId = 0;
  Handle<BaseVfx> Vfx;
  Handle<Node> EffectObject;
  float f_LifeTime = 0;
  bool b_Loop = false;
  RoutineHandle coroutine_Life;
};

class EffectManager final : public MonoSingleton<EffectManager> {
 public:
  void Init() override;

  // Ends every effect.
  void Release() override;

  // Playing. `position` is local; with no `degrees`, the effect takes the rotation of what it is attached to.

  int PlayEffect(std::string_view name, Node* attach, int param = 0, Vec3 position = {}, Vec3 degrees = {},
                 Vec3 scale = Vec3(1.0f));
  int PlayEffect(std::string_view name, int param, Vec3 position, Vec3 degrees, Vec3 scale);

  // Turned towards `look`, on the level.
  int PlayEffect(std::string_view name, Node* attach, Node* look, int param, Vec3 position, Vec3 degrees, Vec3 scale);
  int CreateEffect(const Template* source, Node* attach, int param, Vec3 position, Quat rotation, Vec3 scale);

  const Template* LoadEffect(std::string_view name) const;
  void PreLoadEffect(std::string_view name, unsigned count) const;

  // Running effects. An id that has ended is ignored.

  const EffectInfo* GetEffectInfo(int id) const;
  void Destory(int id);

 private:
  static EffectInfo SetEffectInfo(Node& effect);
  bool AddEffectInfo(int id, const EffectInfo& info) { return dic_EffectContainer.emplace(id, info).second; }
  Routine Coroutine_LifeEnd(int id, float life_time);

  std::unordered_map<int, EffectInfo> dic_EffectContainer;
};
