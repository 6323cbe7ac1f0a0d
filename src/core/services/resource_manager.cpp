/*
 * Resolves a folder type and a name to a variant held in one map, keyed by the path from
 * ResourcePath. The typed getters share one route: GetObject finds the entry or has LoadAsset make
 * it, and As narrows it to the kind asked for. An asset put in through AddLoadObject is found the
 * same way, before any loading is tried.
 */
#include "core/services/resource_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/render/atlas.h"

namespace {

using Asset = ResourceManager::Asset;

bool IsTextureFolder(E_PathType type) { return type == E_PathType::Texture_UI || type == E_PathType::Texture_Bg; }

// Both texture types share "textures" on disk; the others use their bundle name, so Policy gives
// ContentFolder() + "/policy".
std::string FolderOnDisk(E_PathType type) {
  return Application::ContentFolder() + "/" +
         std::string(IsTextureFolder(type) ? "textures" : ResourcePath::GetAssetName(type));
}

std::optional<Asset> LoadAsset(E_PathType type, std::string_view name) {
  if (type == E_PathType::Sound) {
    if (auto clip = AudioClip::Load(name)) return clip;
  } else if (type == E_PathType::Policy) {
    if (auto text = File::Read(FolderOnDisk(type) + "/" + std::string(name) + ".txt")) return *text;
  } else if (IsTextureFolder(type)) {
    // The three kinds are looked up by the same bare name, so the order decides: a texture hides
    // an atlas or a sprite of that name, and an atlas hides a sprite.
    if (auto texture = Texture::Find(name)) return texture;
    if (const Atlas* atlas = Atlas::Find(name)) return atlas;
    if (const AtlasSprite* sprite = Atlas::FindSprite(name)) return sprite;
  } else if (const Template* found = Template::Find(ResourcePath::GetPath(type, name))) {
    return found;
  }
  return std::nullopt;
}

// get_if accepts a null pointer and answers null, so a miss and a wrong kind both end in an empty
// Result. GetTextAsset asks for an optional, so an empty text still differs from a missing one.
template <class Kind, class Result = Kind>
Result As(const Asset* asset) {
  const Kind* found = std::get_if<Kind>(asset);
  return found ? Result(*found) : Result();
}

}  // namespace

void ResourceManager::Init() { InitService("ResourceManager"); }

void ResourceManager::Release() {
  dic_LoadObject.clear();
  MonoSingleton::Release();
}

const Asset* ResourceManager::GetObject(E_PathType type, std::string_view name) {
  const std::string path = ResourcePath::GetPath(type, name);
  if (!dic_LoadObject.contains(path)) {
    std::optional<Asset> asset = LoadAsset(type, name);
    if (!asset) return nullptr;
    AddLoadObject(path, std::move(*asset));
  }
  // Map entries stay in place when others are added, so this pointer survives later loads.
  return &dic_LoadObject.at(path);
}

bool ResourceManager::AddLoadObject(const std::string& path, Asset asset) {
  return dic_LoadObject.try_emplace(path, std::move(asset)).second;
}

void ResourceManager::LoadAll(E_PathType type) {
  for (const Template* found : Template::InFolder(ResourcePath::GetPath(type))) GetObject(type, found->Name());
  // The name is cut at the last dot, "a.b.txt" to "a.b"; without a dot rfind gives npos and the
  // whole name stays.
  for (const std::string& file : File::List(FolderOnDisk(type))) GetObject(type, file.substr(0, file.rfind('.')));
}

const Template* ResourceManager::GetTemplate(E_PathType type, std::string_view name) {
  return As<const Template*>(GetObject(type, name));
}

std::shared_ptr<AudioClip> ResourceManager::GetAudioSource(E_PathType type, std::string_view name) {
  return As<std::shared_ptr<AudioClip>>(GetObject(type, name));
}

std::optional<std::string> ResourceManager::GetTextAsset(E_PathType type, std::string_view name) {
  return As<std::string, std::optional<std::string>>(GetObject(type, name));
}

std::shared_ptr<Texture> ResourceManager::GetTexture(E_PathType type, std::string_view name) {
  return As<std::shared_ptr<Texture>>(GetObject(type, name));
}

const AtlasSprite* ResourceManager::GetSprite(E_PathType type, std::string_view name) {
  return As<const AtlasSprite*>(GetObject(type, name));
}

const Atlas* ResourceManager::GetAtlas(E_PathType type, std::string_view name) {
  return As<const Atlas*>(GetObject(type, name));
}

std::shared_ptr<Material> ResourceManager::GetMaterial(E_PathType type, std::string_view name) {
  return As<std::shared_ptr<Material>>(GetObject(type, name));
}
