/*
 * Passes display settings on to the sprite that Init finds on the object's own node. Init must run
 * first, since the handle and the colour that RecoverColor restores are both set there.
 */
#include "board/sprite_object.h"

#include "core/util/helper.h"

void SpriteObject::Init() {
  BaseObject::Init();
  sprite = GetNode().Get<Sprite>();
  // SetColor leaves this value alone, but another Init would take the colour shown at that moment
  // as the original.
  if (sprite) OriColor = sprite->GetColor();
}

void SpriteObject::SetSprite(std::string_view sprite_name) { Helper::SetSprite(sprite, sprite_name); }

void SpriteObject::SetSprite(std::string_view atlas_name, std::string_view sprite_name) {
  Helper::SetSprite(sprite, atlas_name, sprite_name);
}

void SpriteObject::SetSpriteEnable(bool enable) {
  if (sprite) sprite->SetEnabled(enable);
}

void SpriteObject::SetColor(Color color) {
  if (sprite) sprite->SetColor(color);
}

void SpriteObject::SetDepth(int order) {
  if (sprite) sprite->SetDepth(order);
}

void SpriteObject::SetPivot(Pivot pivot) {
  if (sprite) sprite->SetPivot(pivot);
}

void SpriteObject::SetSize(int width, int height) {
  if (!sprite) return;
  // Both sides must be 0 for the native size; a single 0 is passed on as given.
  if (width == 0 && height == 0) {
    sprite->SetNativeSize();
  } else {
    sprite->SetSize({width, height});
  }
}

void SpriteObject::SetFillAmount(float value, bool invert) {
  if (!sprite || sprite->Type() != SpriteType::Filled) return;
  sprite->SetFillAmount(value);
  sprite->SetInvert(invert);
}
