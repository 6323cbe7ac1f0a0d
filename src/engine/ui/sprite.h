// The widgets that show a picture: a sprite from an atlas, or a whole texture.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/atlas.h"
#include "engine/ui/widget.h"

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical, Radial };
enum class Flip { Nothing, Horizontally, Vertically, Both };

class Sprite final : public Widget {
 public:
  // The size stays. A name that no atlas has draws nothing.
  const std::string& SpriteName() const { return name_; }
  void SetSpriteName(std::string_view name);

  // Null while the name is unknown.
  const AtlasSprite* GetAtlasSprite() const { return sprite_; }
  const Atlas* GetAtlas() const { return sprite_ ? sprite_->atlas : nullptr; }

  // Takes the size at which the sprite was drawn.
  void SetNativeSize();

  SpriteType Type() const { return type_; }
  void SetType(SpriteType type) { type_ = type; }
  void SetFlip(Flip flip) { flip_ = flip; }

  // A filled sprite shows this share: from the left, from the bottom or clockwise from the top; inverted, the other
  // way.
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { fill_amount_ = Clamp01(amount); }
  void SetFillDirection(FillDirection direction) { fill_direction_ = direction; }
  bool Invert() const { return invert_; }
  void SetInvert(bool invert) { invert_ = invert; }

  void Draw(DrawList& list, const DrawState& state) override;

 private:
  // Parts and points are given as shares of the rectangle.
  void DrawPart(DrawList& list, const Rect& part, Color color) const;
  void DrawSliced(DrawList& list, const Rect& area, Color color) const;
  void DrawRadialFill(DrawList& list, Color color) const;
  Vec2 PlaceAt(Vec2 share) const;
  Vec2 UvAt(Vec2 share) const;
  bool FlipsX() const { return flip_ == Flip::Horizontally || flip_ == Flip::Both; }
  bool FlipsY() const { return flip_ == Flip::Vertically || flip_ == Flip::Both; }

  std::string name_;
  const AtlasSprite* sprite_ = nullptr;
  SpriteType type_ = SpriteType::Simple;
  Flip flip_ = Flip::Nothing;
  FillDirection fill_direction_ = FillDirection::Radial;
  float fill_amount_ = 1.0f;
  bool invert_ = false;
};

class TextureWidget final : public Widget {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

  void Draw(DrawList& list, const DrawState& state) override;

 private:
  std::shared_ptr<Texture> texture_;
};
