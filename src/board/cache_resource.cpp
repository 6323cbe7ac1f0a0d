/*
 * Finds the shared templates and atlases by name and hands out pooled copies of them. The spawners
 * all go through Spawn, which passes a missing template on as null, and SpawnWith also sees to it
 * that the copy carries the component asked for. Block pictures take another path: they are read
 * from one hidden copy of each template, which is kept and not handed to the pool.
 */
#include "board/cache_resource.h"

#include "core/services/object_pool_manager.h"
#include "core/services/resource_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/table_manager.h"
#include "effects/beams/line_beams.h"
#include "effects/beams/ui_lightning_anim_fx.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/hud/ui_block.h"
#include "ingame/ingame_scene.h"
#include "ingame/num_effect.h"

namespace {

Node* Spawn(const Template* source, Node* parent) {
  return source ? ObjectPoolManager::Instance().Spawn(source, parent) : nullptr;
}

template <class T>
T* SpawnWith(const Template* source, Node* parent) {
  Node* copy = Spawn(source, parent);
  // A copy that comes back from the pool may still have the component, so it is added only when
  // absent.
  return copy ? &copy->GetOrAdd<T>() : nullptr;
}

// Without a parent, the in-game scene and its effect panel must already exist.
Node* OrEffectPanel(Node* parent) { return parent ? parent : &IngameScene::Instance().panel_Effect->GetNode(); }

}  // namespace

void CacheResource::Init() {
  MonoSingleton::Init();
  SetDontDestroy();
  // The list is indexed as it stands now, so an atlas added to it later is not found by name. Of
  // two with the same name the first stays.
  for (const Atlas* atlas : Atlases) dic_Atlas.emplace(atlas->Name(), atlas);
}

const Atlas* CacheResource::GetAtlas(std::string_view name) const {
  const auto found = dic_Atlas.find(name);
  return found == dic_Atlas.end() ? nullptr : found->second;
}

const Template* CacheResource::GetEnumPrefab(std::string_view member) const {
  const Table::EnumPrefabInfo* info = TableManager::Instance().GetEnumPerfabInfo(member);
  return info ? ResourceManager::Instance().GetTemplate(E_PathType::Prefab_Enum, info->s_PrefabName) : nullptr;
}

const UIBlock* CacheResource::GetShapeInfo(E_ShapeType shape) {
  const Template* picture = GetEnumPrefab(shape);
  if (!picture) {
    GameLog::WarningLog(Helper::GetAppendString("찾으려 하는 블록모형의 프리팹이 없음 : {0}", shape));
    return nullptr;
  }
  return Helper::GetComponent<UIBlock>(&Exemplar(*picture));
}

Node& CacheResource::Exemplar(const Template& source) {
  // The key is the template's address. A new entry starts with an empty handle, which the code
  // below fills once.
  Handle<Node>& exemplar = dic_Exemplar[&source];
  if (exemplar) return *exemplar;
  if (!exemplars_) {
    exemplars_ = GetNode().AddChild("Exemplars");
    // Hidden before the first copy goes in, so that no copy becomes active under it.
    exemplars_->Hide();
  }
  exemplar = source.Instantiate(exemplars_);
  return *exemplar;
}

Node* CacheResource::SpawnDol(Node* parent) const { return Spawn(PrefabDol, parent); }

Node* CacheResource::SpawnGimmick(Node* parent) const { return Spawn(PrefabGimmick, parent); }

Node* CacheResource::SpawnLCEffect(Node* parent) const { return Spawn(PrefabLCEffect, parent); }

UILightningAnimFx* CacheResource::SpawnUILightningAnim(Node* parent) const {
  return SpawnWith<UILightningAnimFx>(Fx_UILightningAnim, parent);
}

UIDrawSpriteFx* CacheResource::SpawnPlasmaEffect(Node* parent) const {
  return SpawnWith<UIDrawSpriteFx>(Fx_UIPlasma, OrEffectPanel(parent));
}

UIDrawSpriteFx* CacheResource::SpawnBadPlasmaEffect(Node* parent) const {
  return SpawnWith<UIDrawSpriteFx>(Fx_UIBadPlasma, OrEffectPanel(parent));
}

NumEffect* CacheResource::SpawnNumEffect(Node* parent) const { return SpawnWith<NumEffect>(Fx_Num, parent); }

NumEffectShake* CacheResource::SpawnNumEffectShake(Node* parent) const {
  return SpawnWith<NumEffectShake>(Fx_NumShake, parent);
}

Sprite* CacheResource::SpawnSprite(E_SpriteObject kind, Node* parent) const {
  // Max is also the length of Sprites, so this check keeps the index inside the array.
  if (kind < E_SpriteObject::Capsule || kind >= E_SpriteObject::Max) return nullptr;
  return SpawnWith<Sprite>(Sprites[ToInt(kind)], parent);
}
