// The pooled picture of a block in the tray. Its root carries the turn; the stones under "Center" are kept upright.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/base_object.h"

class Sprite;

class UIBlock final : public BaseObject {
 public:
  static constexpr int kStoneSize = 24;

  // Paints every cell with that stone.
  void SetSprite(std::string_view stone_name);
  std::string GetSpriteName(int index) const;
  void StandStonesUpright();

  void OnCreate() override { Init(); }

  std::vector<Handle<Sprite>> Sprites;
};
