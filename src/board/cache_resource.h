// The templates and atlases that the board, the effects, the HUD and the popups share. It comes with the "Cache" scene
// and lasts for the process. Every spawn is a pooled copy that its spawner returns; a missing template gives null.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "core/types/shape_type.h"
#include "data/enums.h"
#include "engine/scene/template.h"

class Atlas;
class NumEffect;
class NumEffectShake;
class Sprite;
class UIBlock;
class UIDrawSpriteFx;
class UILightningAnimFx;

class CacheResource final : public MonoSingleton<CacheResource> {
 public:
  void OnCreate() override { Init(); }
  void Init() override;

  // Look-ups

  const Atlas* GetAtlas(std::string_view name) const;
  const Template* GetDolObject() const { return PrefabDol; }
  const Template* GetGimmickObject() const { return PrefabGimmick; }

  // The template that the table gives for an enumeration's member.
  const Template* GetEnumPrefab(NamedEnum auto member) const { return GetEnumPrefab(EnumName(member)); }
  const Template* GetEnumPrefab(std::string_view member) const;

  // The block picture of a shape's template: the same one each time, never handed out, for its Source() to be spawned.
  // Null, after a log line, without a template or when the template makes no picture.
  const UIBlock* GetShapeInfo(E_ShapeType shape);

  // Spawns

  Node* SpawnDol(Node* parent) const;
  Node* SpawnGimmick(Node* parent) const;
  Node* SpawnLCEffect(Node* parent) const;
  UILightningAnimFx* SpawnUILightningAnim(Node* parent) const;

  // Without a parent, under the in-game scene's effect panel.
  UIDrawSpriteFx* SpawnPlasmaEffect(Node* parent = nullptr) const;
  UIDrawSpriteFx* SpawnBadPlasmaEffect(Node* parent = nullptr) const;

  NumEffect* SpawnNumEffect(Node* parent) const;
  NumEffectShake* SpawnNumEffectShake(Node* parent) const;
  Sprite* SpawnSprite(E_SpriteObject kind, Node* parent) const;

  // Set by the scene
  const Template* PrefabDol = nullptr;
  const Template* PrefabGimmick = nullptr;
  const Template* PrefabLCEffect = nullptr;
  const Template* Fx_UILightningAnim = nullptr;
  const Template* Fx_UIPlasma = nullptr;
  const Template* Fx_UIBadPlasma = nullptr;
  const Template* Fx_Num = nullptr;
  const Template* Fx_NumShake = nullptr;
  std::array<const Template*, ToInt(E_SpriteObject::Max)> Sprites{};  // by kind
  std::vector<const Atlas*> Atlases;

 private:
  // A copy of the template that never wakes, standing for the template itself.
  Node& Exemplar(const Template& source);

  std::map<std::string, const Atlas*, std::less<>> dic_Atlas;
  Handle<Node> exemplars_;  // inactive
  std::map<const Template*, Handle<Node>> dic_Exemplar;
};
