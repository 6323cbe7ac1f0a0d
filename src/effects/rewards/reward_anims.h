// Reward presentations that fly up to five items out of a source picture to fixed landing places: a gift box that
// shakes, opens and throws its cap off, and a stat reward that pulses while a tree grows and an aura rises behind it.
// Scene data places them; Play, Skip and Stop are bound to its events.
#pragma once

#include <array>

#include "engine/scene/node.h"

class Sprite;
class UIDecoAura;
class UIDecoReward;
class Widget;

class RewardAnim : public Component {
 public:
  static constexpr int kMaxItems = 5;

  // Chooses how many items fly, from 1 to 5, and where they land.
  void SetRewardCount(int cnt);
  void SetRewardItem(int idx, std::string_view itemName);
  int RewardCount() const { return rewardCount; }
  Vec3 Slot(int idx) const { return slots.at(idx); }

  void OnStart() override;
  virtual void Rewind() = 0;
  virtual void Play() = 0;
  virtual void Skip() = 0;
  virtual void Stop() = 0;

  Handle<UIDecoAura> decoAura;
  std::array<Handle<Sprite>, kMaxItems> items;

 protected:
  RewardAnim(float scale_init, std::array<int, kMaxItems> landed_depths, const bool& is_test)
      : scaleInit(scale_init), landed_depths_(landed_depths), is_test_(is_test) {}

  void FindEndPositions();
  void RewindItems(const std::array<int, kMaxItems>& depths);
  void ShowGifts();
  // The used items stand at their slots.
  void LandItems();
  void RewindAura();

  std::array<Vec3, kMaxItems> slots{};
  std::array<Vec3, 7> endPos{};
  int rewardCount = 1;
  Vec3 posReady{}, posHigh{};
  const float scaleInit;
  static constexpr float scaleHigh = 0.9f;
  static constexpr float scaleEnd = 1.3f;

 private:
  void Fly(Node& item, Vec3 end);
  Routine TestFx();

  std::array<int, kMaxItems> landed_depths_;  // 0 keeps the depth
  const bool& is_test_;
};

class UIGiftBoxAnim final : public RewardAnim {
 public:
  static inline bool isTest = false;

  UIGiftBoxAnim() : RewardAnim(0.5f, {0, 0, 0, 7, 8}, isTest) {}
  void OnCreate() override;
  void Rewind() override;
  void Play() override;
  void Skip() override;
  void Stop() override;

 private:
  void Open();
  void ThrowCap();

  Handle<Widget> textureMain;
  Handle<Node> trsSapa;
  Handle<Sprite> spriteOpen, spriteCap;
  Vec3 posCap{};
};

class UIStatRewardAnim final : public RewardAnim {
 public:
  static inline bool isTest = false;

  UIStatRewardAnim() : RewardAnim(0.6f, {3, 3, 3, 4, 5}, isTest) {}
  void OnCreate() override;
  void Rewind() override;
  void Play() override;
  void Skip() override;
  void Stop() override;

  Handle<UIDecoReward> decoLeaf;

 private:
  Handle<Sprite> sprtMain;
};
