/*
 * Makes textures of three kinds and reads the pixels of files on demand. A file's levels come from
 * ready-made blocks where those may be drawn and can be read, and otherwise from the decoded
 * picture. ReadAhead() can start that work on another thread; ReadLevels() then collects it or
 * does the work itself. The two share ahead_ without a lock, so they must not run at the same
 * time.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <map>

#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

std::shared_ptr<Texture> Texture::Find(std::string_view name) {
  auto& texture = Lasting<std::map<std::string, std::shared_ptr<Texture>>>()[std::string(name)];
  // A null result stays in the map but is not final: the next call with that name looks for the
  // file again.
  if (!texture) texture = FromFile(fmt::format("{}/textures/{}.png", Application::ContentFolder(), name));
  return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
  IVec2 size;
  // This reads the size from the file's header without decoding the pixels.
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

// Premultiplied, bottom row first; empty when the file is no picture of that size. This and the reading of levels may
// run on any thread, so they log nothing.
std::vector<uint8_t> Decode(const std::string& path, IVec2 size) {
  IVec2 read_size;
  const std::unique_ptr<uint8_t, void (*)(void*)> file(stbi_load(path.c_str(), &read_size.x, &read_size.y, nullptr, 4),
                                                       stbi_image_free);
  // The size was taken earlier, so a file replaced since then by one of another size counts as
  // unreadable.
  if (!file || read_size != size) return {};
  return PictureLevels::Premultiplied(file.get(), size);
}

Texture::Levels DecodeLevels(const std::string& path, IVec2 size) {
  std::vector<uint8_t> pixels = Decode(path, size);
  if (pixels.empty()) return {};
  return {std::nullopt, PictureLevels::Make(std::move(pixels), size)};
}

Texture::Levels ReadLevelsOf(const std::string& path, IVec2 size, bool blocks_drawn) {
  if (blocks_drawn) {
    if (std::optional<BlockPicture> blocks = BlockPicture::Read(BlockPicture::PathBeside(path), size))
      return {blocks->form, std::move(blocks->levels)};
  }
  return DecodeLevels(path, size);
}

}  // namespace

std::vector<uint8_t> Texture::ReadPixels() const {
  std::vector<uint8_t> pixels = Decode(path_, size_);
  if (pixels.empty()) Log::Error(fmt::format("the picture {} cannot be read", path_));
  return pixels;
}

Texture::Levels Texture::ReadLevels(bool blocks_drawn) const {
  Levels levels = ahead_.valid() ? ahead_.get() : Levels{};
  // Also reached when the read ahead came back empty. Pixels read ahead are accepted even if
  // blocks may be drawn, but not the reverse.
  if (levels.data.empty() || (levels.blocks && !blocks_drawn)) levels = ReadLevelsOf(path_, size_, blocks_drawn);
  if (levels.data.empty()) Log::Error(fmt::format("the picture {} cannot be read", path_));
  return levels;
}

void Texture::ReadAhead(bool blocks_drawn) const {
  // A pending read is replaced only if it was after blocks and pixels are now wanted.
  if (kind_ != Kind::File || resident || (ahead_.valid() && (ahead_blocks_ == blocks_drawn || !ahead_blocks_))) return;
  ahead_blocks_ = blocks_drawn;
  // The thread gets copies of the path and size, so it never touches the texture.
  ahead_ = std::async(std::launch::async, ReadLevelsOf, path_, size_, blocks_drawn);
}

std::vector<uint8_t>& Texture::EditCoverage() {
  // Counts requests, not writes: changes made later through a kept reference do not raise the
  // revision.
  ++revision_;
  return coverage_;
}
