// Named sprites packed into textures: "atlases/<name>.json" and ".png" of the content. They last for the process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

class Atlas;

struct AtlasSprite {
  const Atlas* atlas = nullptr;
  std::string name;
  Rect uv;      // min is the lower left corner
  Vec2 size;    // in layout units
  Vec4 border;  // left, bottom, right and top, in layout units
};

class Atlas final {
 public:
  static const Atlas* Find(std::string_view name);

  // Sprite names are unique over all atlases.
  static const AtlasSprite* FindSprite(std::string_view name);

  // Starts reading every atlas's picture on other threads, so that the first frames that show them wait less.
  static void ReadAllAhead(bool blocks_drawn = true);

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  const AtlasSprite* GetSprite(std::string_view name) const;

  // In the order of the names.
  std::vector<std::string> SpriteNames(std::string_view prefix = {}) const;

 private:
  static const std::map<std::string, Atlas, std::less<>>& All();
  void Read(const std::string& folder, const std::string& name);

  std::string name_;
  std::shared_ptr<Texture> texture_;
  std::map<std::string, AtlasSprite, std::less<>> sprites_;
};
