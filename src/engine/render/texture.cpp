#include "engine/render/texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <map>

#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

std::shared_ptr<Texture> Texture::Find(std::string_view name) {
  auto& texture = Lasting<std::map<std::string, std::shared_ptr<Texture>>>()[std::string(name)];
  if (!texture) texture = FromFile(fmt::format("{}/textures/{}.png", Application::ContentFolder(), name));
  return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
  IVec2 size;
  if (!stbi_info(path.c_str(), &size.x, &size.y, nullptr)) return nullptr;
  return std::make_shared<Texture>(Kind::File, size, path);
}

std::shared_ptr<Texture> Texture::MakeCoverage(IVec2 size) {
  auto texture = std::make_shared<Texture>(Kind::Coverage, size);
  texture->coverage_.resize(size.x * size.y);
  return texture;
}

std::shared_ptr<Texture> Texture::MakeRenderTarget(IVec2 size) {
  return std::make_shared<Texture>(Kind::RenderTarget, size);
}

std::vector<uint8_t> Texture::ReadPixels() const {
  IVec2 size;
  const std::unique_ptr<uint8_t, void (*)(void*)> file(stbi_load(path_.c_str(), &size.x, &size.y, nullptr, 4),
                                                       stbi_image_free);
  if (!file || size != size_) {
    Log::Error(fmt::format("the picture {} cannot be read", path_));
    return {};
  }

  std::vector<uint8_t> pixels(size.x * size.y * 4);
  uint8_t* to = pixels.data();
  for (int y = size.y - 1; y >= 0; --y) {
    const uint8_t* from = file.get() + y * size.x * 4;
    for (int x = 0; x < size.x; ++x, from += 4) {
      for (int channel = 0; channel < 3; ++channel) *to++ = (from[channel] * from[3] + 127) / 255;
      *to++ = from[3];
    }
  }
  return pixels;
}

std::vector<uint8_t>& Texture::EditCoverage() {
  ++revision_;
  return coverage_;
}
