// Turns the scene into pictures. Prepare() needs no GL context; the others need the current one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct Image {
  // From the top left.
  Color At(int x, int y) const;
  bool SavePng(const std::string& path) const;

  IVec2 size;
  std::vector<uint8_t> rgba;
};

class Renderer {
 public:
  struct Statistics {
    int draw_calls = 0;
    float screens = 0.0f;  // the area drawn
  };

  // Batches the scene for a surface of that many pixels, in which the screen is centred between black bars. False when
  // the picture would be the one of the last call, which then need not be drawn again.
  static bool Prepare(IVec2 surface_size);

  // Draws the prepared frame into the window.
  static void Draw();

  // Prepares and draws off screen.
  static Image Capture(IVec2 surface_size);

  // Of the prepared frame.
  static Statistics FrameStatistics();

  // To be called before the GL context goes.
  static void ReleaseContext();
};
