// A widget is a rectangle on a node, in layout units, with a colour and a depth. Its alpha multiplies that of the
// widgets below it. The base class draws nothing, and so serves to fade a group or to give a collider its size.
#pragma once

#include "engine/render/drawable.h"

// The point of the rectangle that lies on the node.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the lower left to (1, 1).
Vec2 ShareOf(Pivot pivot);

class Widget : public Drawable {
 public:
  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  void SetSize(Vec2 size) { size_ = size; }
  void SetWidth(float width) { size_.x = width; }
  void SetHeight(float height) { size_.y = height; }

  // The node stays where it is, so the rectangle moves.
  Pivot GetPivot() const { return pivot_; }
  void SetPivot(Pivot pivot) { pivot_ = pivot; }

  // In the node's space.
  Rect Area() const;

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Starts a TweenAlpha from the present alpha.
  void FadeTo(float alpha, float seconds);

  // Null for the plain look.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  void Pass(DrawState& state) const override { state.alpha *= Clamp01(color_.a); }

  // The area, with room for rounding.
  std::optional<Rect> Reach() override;

 protected:
  Color DrawnColor(const DrawState& state) const { return WithAlpha(color_, state.alpha); }

 private:
  Vec2 size_{100.0f};
  Pivot pivot_ = Pivot::Center;
  Color color_ = kWhite;
  std::shared_ptr<Material> material_;
};

// Groups the widgets below it: they are drawn over those of panels of lower depth, whatever their own depths are.
class Panel final : public Drawable {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  // In the node's space; nothing below is drawn or touched outside it.
  const std::optional<Rect>& Clip() const { return clip_; }
  void SetClip(std::optional<Rect> clip) { clip_ = clip; }

  void Pass(DrawState& state) const override;

 private:
  float alpha_ = 1.0f;
  std::optional<Rect> clip_;
};
