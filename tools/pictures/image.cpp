/*
 * Fills, copies and saves pixel rows, with bleeding and pasting done in place and a failed save
 * turned into an exception.
 */
#include "pictures/image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

void Image::BleedColors() {
  for (int y = 0; y < height_; ++y) {
    Pixel* row = Row(y);
    const Pixel* rows[] = {row, Row(std::max(y - 1, 0)), Row(std::min(y + 1, height_ - 1))};
    for (int x = 0; x < width_; ++x) {
      if (row[x].a != 0) continue;
      const int left = x > 0 ? x - 1 : x;
      const int right = x + 1 < width_ ? x + 1 : x;
      Pixel strongest;
      for (const Pixel* near : rows) {
        for (int column = left; column <= right; ++column) {
          // The strict comparison starts from alpha 0, so a pixel filled earlier in this pass is
          // never picked, and colour spreads one pixel only.
          if (near[column].a > strongest.a) strongest = near[column];
        }
      }
      row[x] = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

// Nothing clips here: the target needs `margin` pixels free on each side, and the source at least
// one pixel.
void Image::Paste(const Image& source, int x, int y, int margin) {
  for (int line = -margin; line < source.height_ + margin; ++line) {
    const Pixel* from = source.Row(std::clamp(line, 0, source.height_ - 1));
    Pixel* to = Row(y + line) + x;
    std::fill_n(to - margin, margin, from[0]);
    std::copy_n(from, source.width_, to);
    std::fill_n(to + source.width_, margin, from[source.width_ - 1]);
  }
}

void Image::WritePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width_, height_, sizeof(Pixel), pixels_.data(), 0)) {
    throw std::runtime_error(path + ": cannot be written");
  }
}
