/*
 * Fills one map of atlases from the content folder on first use, and finds atlases and sprites in
 * it by name. The static functions all go through All(), so whichever is called first pays for the
 * loading. Read() turns one picture and its JSON index into sprites with texture coordinates.
 * Pointers handed out lead straight into the map.
 */
#include "engine/render/atlas.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/action.h"
#include "engine/base/lasting.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"

const std::map<std::string, Atlas, std::less<>>& Atlas::All() {
  auto& atlases = Lasting<std::map<std::string, Atlas, std::less<>>>();
  if (!atlases.empty()) return atlases;

  const std::string folder = Application::ContentFolder() + "/atlases/";
  for (const std::string& file : File::List(folder)) {
    if (!file.ends_with(".json")) continue;
    const std::string name = file.substr(0, file.rfind('.'));
    // The atlas is made inside its map node and filled there, because its sprites keep its address
    // and map nodes do not move.
    Guarded(file.c_str(), [&] { atlases[name].Read(folder, name); });
  }
  return atlases;
}

void Atlas::Read(const std::string& folder, const std::string& name) {
  name_ = name;
  texture_ = Texture::FromFile(folder + name + ".png");
  if (!texture_) throw std::runtime_error("its picture cannot be read");

  const Vec2 extent = texture_->Size();
  const auto index = nlohmann::json::parse(File::Read(folder + name + ".json").value_or(""));
  for (const auto& [key, entry] : index.at("sprites").items()) {
    const Vec2 pixels(entry.at("w").get<float>(), entry.at("h").get<float>());
    // The index counts y from the top, texture coordinates from the bottom. In a picture 256 high,
    // a sprite with y 10 and h 20 starts at 256 - 10 - 20 = 226.
    const Vec2 corner(entry.at("x").get<float>(), extent.y - entry.at("y").get<float>() - pixels.y);
    const auto size = entry.at("size").get<std::array<float, 2>>();
    const auto border = entry.at("border").get<std::array<float, 4>>();
    sprites_[key] = {this,
                     key,
                     {corner / extent, (corner + pixels) / extent},
                     {size[0], size[1]},
                     {border[0], border[1], border[2], border[3]}};
  }
}

const Atlas* Atlas::Find(std::string_view name) {
  const auto found = All().find(name);
  return found != All().end() ? &found->second : nullptr;
}

void Atlas::ReadAllAhead(bool blocks_drawn) {
  for (const auto& [name, atlas] : All()) atlas.texture_->ReadAhead(blocks_drawn);
}

const AtlasSprite* Atlas::FindSprite(std::string_view name) {
  for (const auto& [atlas_name, atlas] : All()) {
    if (const AtlasSprite* sprite = atlas.GetSprite(name)) return sprite;
  }
  return nullptr;
}

const AtlasSprite* Atlas::GetSprite(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found != sprites_.end() ? &found->second : nullptr;
}

std::vector<std::string> Atlas::SpriteNames(std::string_view prefix) const {
  std::vector<std::string> names;
  // Names are sorted, so those with the prefix form one run; an empty prefix takes them all.
  for (auto at = sprites_.lower_bound(prefix); at != sprites_.end() && at->first.starts_with(prefix); ++at) {
    names.push_back(at->first);
  }
  return names;
}
