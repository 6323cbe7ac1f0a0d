// Pictures for drawing. They exist without a GL context: pixels are read and sent over only when one is first drawn.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/block_picture.h"
#include "engine/render/picture_levels.h"

class Texture final {
 public:
  enum class Kind { File, Coverage, RenderTarget };

  // "textures/<name>.png" of the content, kept for the process; null when there is none.
  static std::shared_ptr<Texture> Find(std::string_view name);

  // Null when the file is no picture.
  static std::shared_ptr<Texture> FromFile(const std::string& path);

  // One byte a pixel, drawn as white with that alpha.
  static std::shared_ptr<Texture> MakeCoverage(IVec2 size);

  // For a camera to draw into.
  static std::shared_ptr<Texture> MakeRenderTarget(IVec2 size);

  Texture(Kind kind, IVec2 size, std::string path = {}) : kind_(kind), size_(size), path_(std::move(path)) {}

  Kind GetKind() const { return kind_; }
  IVec2 Size() const { return size_; }

  // Whether coordinates outside 0 to 1 go round. To be set before the texture is drawn.
  bool Repeats() const { return repeats_; }
  void SetRepeats(bool repeats) { repeats_ = repeats; }

  // A file is drawn from this many levels, each half the size of the one before.
  static constexpr int kLevels = PictureLevels::kCount;

  // A file's levels as they are sent over: blocks when the content has them, else premultiplied RGBA pixels.
  struct Levels {
    std::optional<BlockPicture::Form> blocks;
    PictureLevels::Levels data;
  };

  // Of a file: its pixels as premultiplied RGBA, bottom row first. Empty when it cannot be read.
  std::vector<uint8_t> ReadPixels() const;

  // Of a file: its levels, as pixels unless blocks may be drawn. No levels when it cannot be read. What ReadAhead()
  // has read is waited for and handed over, not kept.
  Levels ReadLevels(bool blocks_drawn) const;

  // Of a file: starts reading its levels on another thread, so that its first drawing need not wait for the file. Where
  // blocks were being read and are not to be drawn after all, its pixels are read instead.
  void ReadAhead(bool blocks_drawn = true) const;

  // Of a coverage texture: its pixels, and how often they were handed out to be changed.
  const std::vector<uint8_t>& Coverage() const { return coverage_; }
  std::vector<uint8_t>& EditCoverage();
  int Revision() const { return revision_; }

  // What the back end keeps for this texture; it goes with it.
  struct Resident;
  mutable std::shared_ptr<Resident> resident;

 private:
  Kind kind_;
  IVec2 size_;
  std::string path_;
  std::vector<uint8_t> coverage_;
  mutable std::future<Levels> ahead_;
  mutable bool ahead_blocks_ = false;  // whether ahead_ reads blocks where there are any
  int revision_ = 0;
  bool repeats_ = false;
};
