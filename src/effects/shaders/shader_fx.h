// Effects that step a material's property frame by frame, or only hold a material for a while; and two components that
// animate one whenever their node is active.
#pragma once

#include <string>

#include "effects/shaders/material_fx.h"

class Tween;

// Counts through `totalFrame` frames, `repeatCount` times; 0 repeats for ever.
class SteppedFx : public MaterialFx {
 public:
  void Play() override;

  float repeatCount = 1;
  int totalFrame = 15;
  int FPS = 30;

 protected:
  float Rate() const { return 1.0f / std::max(1, FPS); }
  float Shading() const { return static_cast<float>(frameIdx) / totalFrame; }

  // Goes to the next frame, and answers how many runs are done.
  float NextFrameIndex();

  float delta = 0;
  int frameIdx = 0;
  int repeatIdx = 0;
};

// The reveal of a recalled stone. The first one played drives the material that all of them share.
class UIRecallOpenAnimFx final : public SteppedFx {
 public:
  static inline bool isTest = false;

  void OnCreate() override { SetUp(repeatCount + 1.0f / totalFrame, E_IngameDepth::OverBlockTile); }
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Play() override;
  void Stop() override;

 private:
  static inline int playCount = 0;
  bool mainTile = false;
};

// From 0 towards 1, or with `returnToZero` there and back.
class UIShaderAnimFx final : public SteppedFx {
 public:
  static inline bool isTest = false;

  void OnCreate() override;
  void OnStart() override { StartEagerTest(isTest, 4); }
  void OnUpdate() override;

  std::string fieldName;
  bool returnToZero = false;

 private:
  float Value() const;
};

// Tells its shader when it was played; the shader does the rest from the time.
class UIShaderSineAnimFx final : public MaterialFx {
 public:
  static inline bool isTest = false;

  void OnCreate() override;
  void OnStart() override { StartEagerTest(isTest, 5); }
  void OnUpdate() override;
  void Play() override;
  void Stop() override;

  std::string fieldName = "_TimeSeed";
  float cycleTime = 0.8f;
  int repeatCount = 1;

 private:
  float PlayTime = 0;
};

// Shows its widget over the stones.
class UIShaderIdleFx final : public MaterialFx {
 public:
  void OnCreate() override;

  float lifeTime = 0.8f;
};

// Shows the widget on its own node, with a material of its own.
class UIShaderAloneFx final : public MaterialFx {
 public:
  void OnCreate() override;
};

// Sends a shine across the widget on its node every few seconds.
class UIShinyTexture final : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(PlayShiny(), "PlayShiny"); }
  void OnDisable() override { Stop(); }
  void Play();
  void Stop() { StopRoutine("PlayShiny"); }

  int repeatCount = 2;

 private:
  Routine PlayShiny();

  Handle<Widget> textureMain;
  Handle<Tween> animDest;
};

// For trying a shader out: swings one property of its node's widget.
class _ShaderTester final : public Component {
 public:
  void OnUpdate() override;

  std::string variable;
  float Mul = 0.35f;
  float Speed = 0.15f;
};
