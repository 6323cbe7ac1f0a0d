// Floating numbers. One shows at a place and either moves a little and fades, or flies to the HUD, where its value
// counts on arrival. Each returns itself to its pool, and a caller's font changes last for one use.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/label.h"

class FloatingNumber : public Component {
 public:
  void SetFontSize(int size);
  void SetFontStyle(FontStyle style);
  void SetFontEffectStyle(LabelEffect effect);

  // `step` chooses among the score colours.
  void SetExploreEnemyAttack(Vec3 position, int number, int step, float seconds);
  void SetScoreLucky(Vec3 position, int number, int step, float seconds);

  void OnCreate() override;
  void OnDisable() override;

 protected:
  void ShowAt(Vec3 position, int number, int step);
  void FadeAway(float seconds, float delay);

 private:
  void FlyTo(const Node* target, float seconds, Action credit);

  Handle<Label> label_Num;
};

// Drifts up or down by `distance_ratio` tiles.
class NumEffect final : public FloatingNumber {
 public:
  void SetPlay(Vec3 position, int number, int step, bool is_forward, float distance_ratio, float seconds,
               float fade_seconds, float fade_delay);
};

// Punches out by `distance_ratio` tiles and back: to the right with `is_vertical`, otherwise downwards.
class NumEffectShake final : public FloatingNumber {
 public:
  void SetPlay(Vec3 position, int number, int step, bool is_vertical, float distance_ratio, float seconds,
               float fade_seconds, float fade_delay);
};
