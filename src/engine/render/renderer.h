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

// The last picture is kept, in a render target of its own or in a back buffer that the window keeps, and a frame
// redraws only the parts of it whose drawing changed (see damage.h). With the setting "redraw" at "whole", every frame
// is drawn whole.
class Renderer {
 public:
  struct Statistics {
    int draw_calls = 0;
    float screens = 0.0f;  // the area drawn
    float redrawn = 0.0f;  // the share of the screen that the change since the frame prepared before redraws
  };

  // Batches the scene for a surface of that many pixels, in which the screen is centred between black bars. False when
  // the picture would be the one of the last call, which then need not be drawn again; never with "redraw" at "whole".
  static bool Prepare(IVec2 surface_size);

  // Brings the kept picture to the prepared frame and copies it into the window's back buffer, to be swapped.
  static void Draw();

  // For a window whose back buffer keeps what was drawn into it, and that can show parts of it: brings the back buffer
  // to the prepared frame and answers the parts that changed, in pixels from the lower left. A back buffer that is to
  // be swapped holds nothing afterwards, and the next frame is drawn whole.
  static std::vector<PixelRect> DrawInPlace(bool to_be_swapped = false);

  // Prepares, brings the kept picture to that frame and reads it.
  static Image Capture(IVec2 surface_size);

  // Draws the prepared frame whole into a picture of its own and reads it; the kept one stays as it was. For comparing
  // the two.
  static Image CaptureWhole();

  // Reads the window's back buffer as DrawInPlace() left it, for comparing it with a whole drawing. The window must be
  // at least as large as the surface.
  static Image ReadInPlace();

  // Of the prepared frame.
  static Statistics FrameStatistics();

  // To be called before the GL context goes, or once it is lost, before its successor draws anything.
  static void ReleaseContext();
};
