/*
 * Lays the pictures out on the sheet of least area and writes its index, blocks and image.
 * WriteAtlas has PackSmallest try each width through PackAtWidth, then pastes each picture at its
 * place and adds its index entry. Places and pictures are matched by position alone, so their
 * order must stay the same throughout.
 */
#include "pictures/atlas_writer.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "pictures/block_writer.h"

namespace {

constexpr int kMargin = 2;      // Pixels of repeated edge around each sprite.
constexpr int kMaxSide = 2048;  // What every OpenGL ES 3.0 device can hold.
// kMaxSide must be a multiple of this, so that the widest try reaches it and a rounded height
// cannot pass it.
constexpr int kSideStep = 16;

struct Sheet {
  int width = 0;
  int height = 0;
  std::vector<stbrp_rect> places;  // One a picture, margins included.
};

std::optional<Sheet> PackAtWidth(const std::vector<Picture>& pictures, int width) {
  Sheet sheet{width};
  for (const Picture& picture : pictures) {
    sheet.places.push_back({.w = picture.image.Width() + 2 * kMargin, .h = picture.image.Height() + 2 * kMargin});
  }
  stbrp_context context;
  // With at least as many nodes as the width, stb_rect_pack need not round widths up to save
  // nodes.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, kMaxSide, nodes.data(), width);
  // The packer sorts the rectangles while it works but puts them back in their order, and returns
  // 0 unless all of them fit.
  if (!stbrp_pack_rects(&context, sheet.places.data(), static_cast<int>(sheet.places.size()))) return std::nullopt;

  for (const stbrp_rect& place : sheet.places) sheet.height = std::max(sheet.height, place.y + place.h);
  // Rounds up to the next step: 100 becomes 115 / 16 * 16 = 112, while 96 stays 96.
  sheet.height = (sheet.height + kSideStep - 1) / kSideStep * kSideStep;
  return sheet;
}

// Tries 16, 32 and so on up to 2048. On equal areas the narrower sheet stays, so 256 x 512 wins
// over 512 x 256. None when no width holds all the pictures.
std::optional<Sheet> PackSmallest(const std::vector<Picture>& pictures) {
  std::optional<Sheet> best;
  for (int width = kSideStep; width <= kMaxSide; width += kSideStep) {
    std::optional<Sheet> sheet = PackAtWidth(pictures, width);
    if (sheet && (!best || sheet->width * sheet->height < best->width * best->height)) best = std::move(sheet);
  }
  return best;
}

std::string IndexEntry(const Picture& picture, int x, int y) {
  const auto [left, bottom, right, top] = picture.border;
  return fmt::format(R"("{}":{{"x":{},"y":{},"w":{},"h":{},"size":[{},{}],"border":[{},{},{},{}]}})", picture.name, x,
                     y, picture.image.Width(), picture.image.Height(), picture.size[0], picture.size[1], left, bottom,
                     right, top);
}

}  // namespace

// Packing comes before any file is opened, so pictures that do not fit leave earlier output
// untouched.
void WriteAtlas(const std::vector<Picture>& pictures, const std::string& stem) {
  const std::optional<Sheet> sheet = PackSmallest(pictures);
  if (!sheet) throw std::runtime_error(fmt::format("{0}: the sprites do not fit in {1} x {1} pixels", stem, kMaxSide));

  Image image(sheet->width, sheet->height);
  std::ofstream index(stem + ".json");
  index << R"({"sprites":{)";
  for (size_t i = 0; i < pictures.size(); ++i) {
    // A place includes the margin, so one at 0 puts the sprite itself at 2, which is what the
    // index tells.
    const int x = sheet->places[i].x + kMargin;
    const int y = sheet->places[i].y + kMargin;
    image.Paste(pictures[i].image, x, y, kMargin);
    index << (i == 0 ? "\n" : ",\n") << IndexEntry(pictures[i], x, y);
  }
  // The flush makes a failed write show in the stream's state, so the check below catches it along
  // with a failed open.
  index << "\n}}\n" << std::flush;
  if (!index) throw std::runtime_error(stem + ".json: cannot be written");
  WriteBlocks(image, stem);
  image.WritePng(stem + ".png");
}
