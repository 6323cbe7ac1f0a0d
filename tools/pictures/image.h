// A picture in memory: 8-bit RGBA with straight alpha, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image final {
 public:
  Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel* Row(int y) { return &pixels_[static_cast<size_t>(y) * width_]; }
  const Pixel* Row(int y) const { return &pixels_[static_cast<size_t>(y) * width_]; }

  // Gives clear pixels the colour of a neighbour that shows, so that filtering draws no dark fringe.
  void BleedColors();
  // Copies `source` to (x, y) and repeats its edge pixels `margin` times all around it.
  void Paste(const Image& source, int x, int y, int margin);
  // Throws when the file cannot be written.
  void WritePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};
