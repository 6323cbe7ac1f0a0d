// A board object that is shown by a sprite on its own node. Without a sprite, its operations do nothing.
#pragma once

#include <string_view>

#include "board/base_object.h"
#include "effects/ingame_depth.h"
#include "engine/ui/sprite.h"

class SpriteObject : public BaseObject {
 public:
  void Init() override;
  void OnCreate() override { Init(); }

  void SetSprite(std::string_view sprite_name);
  void SetSprite(std::string_view atlas_name, std::string_view sprite_name);
  void SetSpriteEnable(bool enable);
  void SetColor(Color color);
  void RecoverColor() { SetColor(OriColor); }
  void SetDepth(int order);
  void SetPivot(Pivot pivot);

  // 0 by 0 stands for the picture's own size.
  void SetSize(int width, int height);

  // Only a filled sprite takes it.
  void SetFillAmount(float value, bool invert);

  Handle<Sprite> sprite;
  Color OriColor = kWhite;
};
