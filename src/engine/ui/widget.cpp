/*
 * Works out where a widget's rectangle lies around its node, and how a panel narrows what is below
 * it.
 */
#include "engine/ui/widget.h"

#include <glm/common.hpp>

#include "engine/tween/tween_components.h"

Vec2 ShareOf(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  // Counts the pivots in rows of three from the top: Right is 5, so column 2 and row 1 give (1,
  // 0.5).
  return {index % 3 / 2.0f, 1.0f - index / 3 / 2.0f};
}

Rect Widget::Area() const {
  const Vec2 low = -ShareOf(pivot_) * size_;
  return {low, low + size_};
}

std::optional<Rect> Widget::Reach() {
  constexpr float kRoom = 2.0f;
  const Rect area = Area();
  return Rect{area.min - kRoom, area.max + kRoom};
}

void Widget::FadeTo(float alpha, float seconds) { TweenAlpha::Begin(GetNode(), seconds, alpha); }

void Panel::Pass(DrawState& state) const {
  state.panel_depth = Depth();
  state.alpha *= Clamp01(alpha_);
  if (!clip_) return;
  // A panel within a clipped panel keeps the overlap of both clips.
  const Rect own{GetNode().LocalToWorld({clip_->min, 0}), GetNode().LocalToWorld({clip_->max, 0})};
  state.clip = state.clip ? Rect{glm::max(own.min, state.clip->min), glm::min(own.max, state.clip->max)} : own;
}
