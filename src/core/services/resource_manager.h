// Loads assets by folder and name, and keeps them until the kind of scene changes. A miss is not remembered.
//
// Templates come from the template registry, under paths such as "Prefabs/Effect/Spark". The texture folders hold the
// engine's textures, atlases and sprites by name. Clips and texts are the content's "sounds/*.ogg" and "policy/*.txt".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/mono_singleton.h"
#include "core/services/resource_path.h"
#include "engine/scene/template.h"

class Atlas;
class AudioClip;
class Material;
class Texture;
struct AtlasSprite;

class ResourceManager final : public MonoSingleton<ResourceManager> {
 public:
  using Asset = std::variant<const Template*, std::shared_ptr<AudioClip>, std::string, std::shared_ptr<Texture>,
                             const AtlasSprite*, const Atlas*, std::shared_ptr<Material>>;

  void Init() override;
  void Release() override;

  // Good until the next Release().
  const Asset* GetObject(E_PathType type, std::string_view name);

  // False when the path is cached already.
  bool AddLoadObject(const std::string& path, Asset asset);
  void LoadAll(E_PathType type);

  // None when the asset is missing or of another kind.
  const Template* GetTemplate(E_PathType type, std::string_view name);
  const Template* GetGameObject(E_PathType type, std::string_view name) { return GetTemplate(type, name); }
  std::shared_ptr<AudioClip> GetAudioSource(E_PathType type, std::string_view name);
  std::optional<std::string> GetTextAsset(E_PathType type, std::string_view name);
  std::shared_ptr<Texture> GetTexture(E_PathType type, std::string_view name);
  std::shared_ptr<Texture> GetTexture2D(E_PathType type, std::string_view name) { return GetTexture(type, name); }
  const AtlasSprite* GetSprite(E_PathType type, std::string_view name);
  const Atlas* GetAtlas(E_PathType type, std::string_view name);

  // Materials are made in code, so only one that was added is found.
  std::shared_ptr<Material> GetMaterial(E_PathType type, std::string_view name);

 private:
  std::map<std::string, Asset> dic_LoadObject;
};
