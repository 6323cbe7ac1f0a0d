/*
 * Draws widgets as textured quads, either from a named region of an atlas or from a whole texture.
 * A sprite resolves its name when the name is set, then drawing chooses between a plain quad, nine
 * slices and a radial fan. These work in shares of the rectangle, which are mapped separately to
 * places and to texture coordinates, so that flipping affects only the latter.
 */
#include "engine/ui/sprite.h"

#include <glm/common.hpp>

void Sprite::SetSpriteName(std::string_view name) {
  if (name == name_) return;
  name_ = name;
  sprite_ = Atlas::FindSprite(name_);
}

void Sprite::SetNativeSize() {
  if (sprite_) SetSize(sprite_->size);
}

void Sprite::Draw(DrawList& list, const DrawState& state) {
  if (!sprite_) return;
  list.Begin(state, Depth(), sprite_->atlas->GetTexture(), GetMaterial().get());
  const Color color = DrawnColor(state);
  if (type_ != SpriteType::Filled) return DrawPart(list, {{0, 0}, {1, 1}}, color);
  if (fill_direction_ == FillDirection::Radial) return DrawRadialFill(list, color);

  const int axis = fill_direction_ == FillDirection::Horizontal ? 0 : 1;
  Rect part{{0, 0}, {1, 1}};
  if (invert_) {
    // With a fill of 0.3 this leaves 0.7 to 1 of the axis; otherwise 0 to 0.3 is left.
    part.min[axis] = 1.0f - fill_amount_;
  } else {
    part.max[axis] = fill_amount_;
  }
  DrawPart(list, part, color);
}

// A filled sprite with borders keeps them at the ends of its filling, as a bar's round caps should.
void Sprite::DrawPart(DrawList& list, const Rect& part, Color color) const {
  const Rect area{PlaceAt(part.min), PlaceAt(part.max)};
  if (area.min.x == area.max.x || area.min.y == area.max.y) return;
  if (type_ != SpriteType::Simple && sprite_->border != Vec4(0.0f)) return DrawSliced(list, area, color);
  list.AddQuad(GetNode().ToWorld(), area, {UvAt(part.min), UvAt(part.max)}, color);
}

void Sprite::DrawSliced(DrawList& list, const Rect& area, Color color) const {
  Vec2 low(sprite_->border.x, sprite_->border.y);
  Vec2 high(sprite_->border.z, sprite_->border.w);
  // UvAt() mirrors the picture, so the border widths must change sides with it.
  if (FlipsX()) std::swap(low.x, high.x);
  if (FlipsY()) std::swap(low.y, high.y);

  // Side borders alone grow with the height, so that round ends stay round. No borders may overlap.
  const float growth = low.y + high.y == 0.0f ? area.Size().y / sprite_->size.y : 1.0f;
  // Borders of 20 and 20 in an area 30 wide are scaled by 0.75 to 15 each, and the middle
  // vanishes. The small minimum avoids dividing by zero where there are no borders.
  const Vec2 scale = glm::min(Vec2(growth), area.Size() / glm::max(low + high, 1e-3f));

  const Vec2 places[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 uvs[] = {UvAt({0, 0}), UvAt(low / sprite_->size), UvAt(1.0f - high / sprite_->size), UvAt({1, 1})};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
      // Absent borders and a vanished middle leave cells without extent.
      if (cell.max.x <= cell.min.x || cell.max.y <= cell.min.y) continue;
      list.AddQuad(GetNode().ToWorld(), cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
    }
  }
}

// One quad a quarter: the middle, and where the rectangle's edge is after none, one and two eighths of a turn.
void Sprite::DrawRadialFill(DrawList& list, Color color) const {
  const auto add = [&](Vec2 share) { list.AddVertex(GetNode().LocalToWorld({PlaceAt(share), 0}), UvAt(share), color); };
  for (float start = 0.0f; start < fill_amount_; start += 0.25f) {
    add({0.5f, 0.5f});
    for (const float step : {0.0f, 0.125f, 0.25f}) {
      // Steps past the fill stop at it: with 0.3, the second quad has edge points at 0.25, 0.3 and
      // 0.3, so its last triangle is empty.
      const float angle = std::min(start + step, fill_amount_) * 2.0f * kPi * (invert_ ? -1.0f : 1.0f);
      const Vec2 direction(std::sin(angle), std::cos(angle));
      // Dividing by the larger component pushes the point from the circle out to the edge of the
      // rectangle; an eighth of a turn lands on the corner (1, 1).
      add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    }
  }
}

Vec2 Sprite::PlaceAt(Vec2 share) const { return Area().min + share * Size(); }

// Needs a known sprite; Draw() returns early without one.
Vec2 Sprite::UvAt(Vec2 share) const {
  if (FlipsX()) share.x = 1.0f - share.x;
  if (FlipsY()) share.y = 1.0f - share.y;
  return sprite_->uv.min + share * sprite_->uv.Size();
}

void TextureWidget::Draw(DrawList& list, const DrawState& state) {
  const Material* material = GetMaterial().get();
  // The widget's own texture takes precedence, and the material's serves only when there is none.
  const std::shared_ptr<Texture>& texture = texture_ || !material ? texture_ : material->texture;
  if (!texture) return;
  list.Begin(state, Depth(), texture, material);
  list.AddQuad(GetNode().ToWorld(), Area(), {{0, 0}, {1, 1}}, DrawnColor(state));
}
