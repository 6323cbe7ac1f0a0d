#include "engine/render/texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <glm/common.hpp>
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

namespace {

// Premultiplied, bottom row first; empty when the file is no picture of that size. It may run on any thread, so it
// logs nothing.
std::vector<uint8_t> Decode(const std::string& path, IVec2 size) {
  IVec2 read_size;
  const std::unique_ptr<uint8_t, void (*)(void*)> file(stbi_load(path.c_str(), &read_size.x, &read_size.y, nullptr, 4),
                                                       stbi_image_free);
  if (!file || read_size != size) return {};

  const size_t stride = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> pixels(stride * size.y);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* from = file.get() + (size.y - 1 - y) * stride;
    uint8_t* to = &pixels[y * stride];
    for (size_t x = 0; x < stride; x += 4) {
      const unsigned alpha = from[x + 3];
      for (size_t channel = 0; channel < 3; ++channel) to[x + channel] = (from[x + channel] * alpha + 127) / 255;
      to[x + 3] = alpha;
    }
  }
  return pixels;
}

std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& pixels, IVec2 size, IVec2 half) {
  std::vector<uint8_t> smaller(static_cast<size_t>(half.x) * half.y * 4);
  uint8_t* to = smaller.data();
  for (int y = 0; y < half.y; ++y) {
    const uint8_t* rows[] = {&pixels[static_cast<size_t>(std::min(2 * y, size.y - 1)) * size.x * 4],
                             &pixels[static_cast<size_t>(std::min(2 * y + 1, size.y - 1)) * size.x * 4]};
    for (int x = 0; x < half.x; ++x) {
      const int left = std::min(2 * x, size.x - 1) * 4;
      const int right = std::min(2 * x + 1, size.x - 1) * 4;
      for (int channel = 0; channel < 4; ++channel) {
        *to++ = static_cast<uint8_t>((rows[0][left + channel] + rows[0][right + channel] + rows[1][left + channel] +
                                      rows[1][right + channel] + 2) /
                                     4);
      }
    }
  }
  return smaller;
}

Texture::Levels DecodeLevels(const std::string& path, IVec2 size) {
  Texture::Levels levels;
  levels.push_back(Decode(path, size));
  if (levels.front().empty()) return {};
  while (levels.size() < Texture::kLevels) {
    const IVec2 half = glm::max(size / 2, 1);
    levels.push_back(HalfSize(levels.back(), size, half));
    size = half;
  }
  return levels;
}

}  // namespace

std::vector<uint8_t> Texture::ReadPixels() const {
  std::vector<uint8_t> pixels = Decode(path_, size_);
  if (pixels.empty()) Log::Error(fmt::format("the picture {} cannot be read", path_));
  return pixels;
}

Texture::Levels Texture::ReadLevels() const {
  Levels levels = ahead_.valid() ? ahead_.get() : DecodeLevels(path_, size_);
  if (levels.empty()) Log::Error(fmt::format("the picture {} cannot be read", path_));
  return levels;
}

void Texture::ReadAhead() const {
  if (kind_ == Kind::File && !resident && !ahead_.valid())
    ahead_ = std::async(std::launch::async, DecodeLevels, path_, size_);
}

std::vector<uint8_t>& Texture::EditCoverage() {
  ++revision_;
  return coverage_;
}
