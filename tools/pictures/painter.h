// Draws the SVG sources of assets/pictures. The root element of a source says:
//   width, height   its size in layout units
//   data-border     "left bottom right top" of a nine-sliced sprite, in layout units
//   data-density    pixels a unit, for a soft picture that needs fewer than the usual 1.5
//   data-color      what `$color` stands for, in the source and in the shared shapes that it uses
// Every source can use the colours of shared/palette.txt and refer by id to whatever shared/*.svg define.
#pragma once

#include <array>
#include <string>

#include "pictures/image.h"
#include "pictures/palette.h"

struct Picture {
  std::string name;
  std::array<float, 2> size;
  std::array<float, 4> border;
  Image image;
};

class Painter final {
 public:
  explicit Painter(const std::string& shared_folder);

  // Throws, naming the file, at anything that is wrong with it.
  Picture Paint(const std::string& path) const;

 private:
  Picture PaintSource(const std::string& name, std::string svg) const;

  Palette palette_;
  std::string shared_shapes_;
};
