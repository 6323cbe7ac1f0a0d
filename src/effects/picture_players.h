// Small components that a layout puts on a picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/ingame_depth.h"
#include "engine/ui/sprite.h"

// Cycles through the sprites of an atlas whose names begin with a prefix.
class SpriteDisplay final : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;
  void SetDepth(int depth);

  float frameRate = 0.8f;  // seconds a picture
  E_IngameDepth IngameDepth = E_IngameDepth::None;
  std::string mPrefix;

 private:
  Handle<Sprite> mSprite;
  std::vector<std::string> mSpriteNames;
  size_t frameIndex = 0;
  float elapsedTime = 0;
};

// Steps through the cells of a picture sheet, facing the camera. Its widget's material has the shader "Sheet".
class AnimateUVs final : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  int x = 2;  // columns
  int y = 2;  // rows
  float framesPerSecond = 10;

 private:
  Routine Coroutine_StepCells();

  int index = 0;
  std::shared_ptr<Material> RenderMat;
};

// Gives its own texture widget the colour of another's lower left corner, to continue that picture past its edge.
class UITexturePad final : public Component {
 public:
  void OnCreate() override;

  Handle<TextureWidget> mainTex;
};
