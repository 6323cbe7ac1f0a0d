// Effects on a camera's whole picture. They sit on the camera's node, and work in their order there while enabled.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"

// One redrawing of the picture through a material.
struct ImagePass {
  Material material;
  int shrink = 1;  // the result is this many times smaller; the last pass always fills the camera's target

  bool operator==(const ImagePass&) const = default;
};

class ImageEffect : public Component {
 public:
  // Called for each frame.
  virtual void AddPasses(std::vector<ImagePass>& passes) = 0;
};

class Grayscale final : public ImageEffect {
 public:
  void AddPasses(std::vector<ImagePass>& passes) override;

  float amount = 1.0f;
};

// Smears the picture, as behind a popup.
class MotionBlur final : public ImageEffect {
 public:
  void AddPasses(std::vector<ImagePass>& passes) override;
};
