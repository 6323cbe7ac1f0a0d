// Pictures for drawing. They exist without a GL context: pixels are read and sent over only when one is first drawn.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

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

  // A file is drawn from this many levels, each half the size of the one before. The atlases' padding keeps
  // neighbours apart down to the last.
  static constexpr int kLevels = 3;
  using Levels = std::vector<std::vector<uint8_t>>;

  // Of a file: its pixels as premultiplied RGBA, bottom row first. Empty when it cannot be read.
  std::vector<uint8_t> ReadPixels() const;

  // Of a file: its pixels and then those of its smaller levels, each pixel the mean of the two by two above it. Empty
  // when it cannot be read. What ReadAhead() has read is waited for, handed over and not kept.
  Levels ReadLevels() const;

  // Of a file: starts reading its levels on another thread, so that its first drawing need not wait for the file.
  void ReadAhead() const;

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
  int revision_ = 0;
  bool repeats_ = false;
};
