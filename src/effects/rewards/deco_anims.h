// Decorations that scene data places beside a reward or on its own: an aura that turns while its wings breathe, a
// smaller aura whose parts pulse one after another, a tree that grows branch by branch, and a ball whose hue cycles.
#pragma once

#include <vector>

#include "engine/scene/node.h"

class Sprite;
class Tween;

class UIDecoAura final : public Component {
 public:
  static inline bool isTest = false;
  static constexpr float lifeTime = 30;  // seconds a turn
  static constexpr float scaleTime = 7;

  void OnCreate() override { Rewind(); }
  void Rewind();
  void Play(float delay);
  // Also keeps a scale-in that has not ended from starting the endless tweens late.
  void Stop();

  // Of a node and of everything under it.
  static void StopTween(const Node& trs);

  Handle<Node> transform_Aura;
  Handle<Node> transform_OddWings;
  Handle<Node> transform_EvenWings;

 private:
  Handle<Tween> animRotation, animOddWings, animEvenWings;
};

class UIDecoSmallAura final : public Component {
 public:
  static inline bool isTest = false;
  static constexpr float lifeTime = 17;
  static constexpr float scaleTime = 7;

  void OnCreate() override;
  void OnStart() override;
  void Rewind();
  void Play();
  void Stop();

 private:
  Routine TestFx();

  Handle<Node> trsAura;
  std::vector<Handle<Node>> mainSprites, beamSprites;
  Handle<Tween> animRotation;
};

class UIDecoReward final : public Component {
 public:
  static inline bool isTest = false;
  static constexpr float branchTime = 0.1f;
  static constexpr float leafTime = 1.2f;
  static constexpr float leafDelayTime = 0.05f;

  void OnCreate() override;
  void Rewind();
  void Play(float fDelayTime);
  void Stop();

  // The time that the branches under `trs` take to reach full height.
  static float GetTweenTime(const Node& trs);

 private:
  Routine Grow(float delay);
  static void GrowChildren(Node& branch);

  std::vector<Handle<Node>> branches;
  Handle<Node> ribbon;
};

class UIMirrorBallAnim final : public Component {
 public:
  static inline bool isTest = false;

  void OnCreate() override;
  void OnStart() override;
  void Rewind() {}
  void Play();
  void Skip() { Stop(); }
  void Stop();

 private:
  Routine TestFx();

  Handle<Sprite> sprtMain;
  Handle<Tween> hueCycle;
};
