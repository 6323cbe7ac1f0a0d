// Bursts whose pieces fly out from a point. Each draws its random look once an instance, and shows nothing until the
// effect manager gives its root a scale and plays it. A piece flies the way in which it is turned.
#pragma once

#include <vector>

#include "effects/base_vfx.h"
#include "engine/tween/ease.h"

class Sprite;
class Widget;

// Sprites named "Main" fly out while a ring of sprites named "Sub", under the child "SubBurst", grows in place.
class UIBurstFx : public BaseVfx {
 public:
  static inline bool isTest = false;

  UIBurstFx() : UIBurstFx(0.3f, 0.0f) {}
  void OnCreate() override { Init(); }
  void OnStart() override { StartScaledTestFx(isTest); }
  void Init() override;
  void Play() override;
  void Stop() override;

  bool bFall = false;  // it sinks while it plays

 protected:
  UIBurstFx(float sub_scale, float max_delay);

 private:
  float sub_scale_;
  float max_delay_;
  Handle<Node> subBurst;
  std::vector<Handle<Node>> mainSprites;
};

// Each main piece leaves a little later than the others.
class UIBurstDelayFx final : public UIBurstFx {
 public:
  static inline bool isTest = true;

  UIBurstDelayFx() : UIBurstFx(0.5f, 0.3f) {}
  void OnStart() override { StartScaledTestFx(isTest); }
};

// Every sprite swells and shrinks on its way out.
class ScatterBurstFx : public BaseVfx {
 public:
  void OnCreate() override { Init(); }
  void Init() override;
  void Play() override;
  void Stop() override;

 protected:
  struct Style {
    int min_turn, end_turn;  // degrees from one piece to the next
    bool native_size;
    float radius, extra_radius;
    Ease flight;
    float scaleUpTime, scaleUpSize;
    Ease swell;
    float scaleDownSize;
  };

  explicit ScatterBurstFx(const Style& style);

 private:
  Style style_;
  std::vector<Handle<Node>> sprites;
};

class UIBurstCircleFx final : public ScatterBurstFx {
 public:
  static inline bool isTest = false;

  UIBurstCircleFx() : ScatterBurstFx({40, 50, true, 31, 0, Ease::OutCirc, 0.29f, 0.8f, Ease::OutQuad, 0.3f}) {}
  void OnStart() override { StartScaledTestFx(IsTestingInScene(isTest)); }
};

class UIBurstPaintFx final : public ScatterBurstFx {
 public:
  static inline bool isTest = false;

  UIBurstPaintFx() : ScatterBurstFx({43, 55, false, 30, 15, Ease::Linear, 0.25f, 0.7f, Ease::InQuad, 0.5f}) {}
  void OnStart() override { StartScaledTestFx(IsTestingInScene(isTest)); }
};

// Widgets named "Main" spring open inside the turning child "Ring".
class UIBurstBombFx final : public BaseVfx {
 public:
  static inline bool isTest = false;

  UIBurstBombFx();
  void OnCreate() override { Init(); }
  void OnStart() override { StartScaledTestFx(isTest); }
  void Init() override;
  void Play() override;
  void Stop() override;

  bool bFall = false;

 private:
  Handle<Node> ring;
  std::vector<Handle<Node>> mainTextures;
};
