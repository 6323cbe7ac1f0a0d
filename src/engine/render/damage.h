// The parts of the surface whose drawing differs between two frames. They are found from the frames' batches and quads,
// never from pixels: a quad that is not drawn alike, in the same order, in both frames marks its box. A view that
// draws into a texture is redrawn whole when anything in it changed, and whatever samples that texture is marked.
// Whatever changes the whole screen (another surface, a camera more or less, a background, an image effect at work)
// and changes that cover most of it mark it whole.
#pragma once

#include <vector>

#include "engine/render/frame.h"

struct Damage {
  // Marks what changed from `last` to `next`, over what was marked already.
  void Add(const Frame& last, const Frame& next);
  // Marks what the other marks, in a frame of the same shape.
  void Add(const Damage& other, const Frame& frame);
  void AddWhole();
  void Clear() { *this = {}; }

  bool IsEmpty() const { return !whole && rects.empty() && targets.empty(); }

  // The share of the screen to be redrawn: 1 when whole.
  float Share(const Frame& frame) const;

  bool whole = false;
  std::vector<PixelRect> rects;         // on the screen, in surface pixels from the lower left, apart, a few
  std::vector<const Texture*> targets;  // the views that draw into these are redrawn
};
