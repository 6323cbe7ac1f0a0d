/*
 * Scrolls by shifting the children of a node while the node itself stays in place. A drag moves
 * them directly and tracks a velocity; its end turns that velocity into a glide, which OnUpdate()
 * plays out frame by frame. Where a centring component exists below the view, it picks the goal of
 * the glide instead. Limits come from comparing the measured bounds of the content with the clip
 * of the panel.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/base/clock.h"

namespace {

constexpr float kSpringRate = 12.0f;      // of the remaining distance, a second
constexpr float kGlideTime = 0.25f;       // how far a fling carries, in seconds of its speed
constexpr float kOverscrollShare = 0.4f;  // of the finger's move, beyond the ends
constexpr float kRestingDistance = 0.5f;

}  // namespace

Rect ScrollView::View() const {
  const Panel* panel = GetNode().Get<Panel>();
  return panel && panel->Clip() ? *panel->Clip() : Rect{};
}

// Stops a running spring without running its action; the next SpringBy() replaces that action.
void ScrollView::ResetPosition() {
  remaining_.reset();
  const Rect content = ContentBounds();
  MoveBy(Allowed({View().min.x - content.min.x, View().max.y - content.max.y}));
}

void ScrollView::UpdatePosition() { MoveBy(Correction()); }

void ScrollView::SpringBy(Vec2 distance, Action on_finished) {
  remaining_ = Allowed(distance);
  on_spring_finished_ = std::move(on_finished);
}

void ScrollView::Drag(Vec3 distance) {
  remaining_.reset();
  // The node's own position is its local origin, so converting the shifted position turns the
  // world distance into a local one.
  Vec2 move = Allowed(GetNode().WorldToLocal(GetNode().Position() + distance));
  if (Correction(move) != Vec2()) move *= kOverscrollShare;
  MoveBy(move);
  // Averages the newest speed with the earlier one, so a single uneven frame does not decide the
  // fling. The lower limit on time prevents a division by zero.
  velocity_ = Lerp(velocity_, move / std::max(Clock::DeltaTime(), 1e-3f), 0.5f);
}

void ScrollView::EndDrag() {
  const Vec2 glide = std::exchange(velocity_, {}) * kGlideTime;
  if (auto* centering = GetNode().GetInChildren<CenterOnChild>()) return centering->Recenter(glide);
  // The glide is cut to end within bounds: a speed of 800 carries 200, but with 50 left the
  // correction is -150 and the spring goes 50.
  SpringBy(glide + Correction(glide));
}

void ScrollView::OnUpdate() {
  if (!remaining_) return;
  const bool arrives = glm::length(*remaining_) < kRestingDistance;
  // The exponential makes the pace independent of the frame rate; at 60 frames a second a step
  // covers about 18% of the rest.
  const Vec2 step = *remaining_ * (arrives ? 1.0f : 1.0f - std::exp(-kSpringRate * Clock::DeltaTime()));
  MoveBy(step);
  *remaining_ -= step;
  if (!arrives) return;
  remaining_.reset();
  // The spring is cleared and its action taken out first, so the action may start another spring.
  Run(std::exchange(on_spring_finished_, {}));
}

Vec2 ScrollView::Allowed(Vec2 distance) const {
  return {movement == Movement::Vertical ? 0.0f : distance.x, movement == Movement::Horizontal ? 0.0f : distance.y};
}

void ScrollView::MoveBy(Vec2 distance) {
  for (Node* child : GetNode().Children()) child->SetLocalPosition(child->LocalPosition() + Vec3(distance, 0.0f));
}

Rect ScrollView::ContentBounds() const {
  std::optional<Rect> bounds;
  for (Widget* widget : GetNode().GetAllInChildren<Widget>()) {
    // A widget on the scroll view's own node does not move with the children, so it is not
    // content.
    if (!widget->Enabled() || &widget->GetNode() == &GetNode()) continue;
    // A label that follows its text takes its size when it is measured.
    if (auto* label = dynamic_cast<Label*>(widget)) label->PrintedSize();
    for (const Vec2& corner : {widget->Area().min, widget->Area().max}) {
      const Vec2 point = GetNode().WorldToLocal(widget->GetNode().LocalToWorld({corner, 0.0f}));
      bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
    }
  }
  // Without content the bounds equal the view, which needs no correction.
  return bounds.value_or(View());
}

// Content that is smaller than the view keeps to its top left.
Vec2 ScrollView::Correction(Vec2 distance) const {
  const Rect view = View();
  const Rect content = ContentBounds();
  // A view 100 high with content 250 high has a slack of 150. Scrolled by 170 from the top, the
  // content is corrected by -20.
  const Vec2 slack = glm::max(content.Size() - view.Size(), 0.0f);
  const Vec2 scrolled = Vec2(content.min.x - view.min.x, content.max.y - view.max.y) + distance;
  return Allowed(glm::clamp(scrolled, Vec2(-slack.x, 0.0f), Vec2(0.0f, slack.y)) - scrolled);
}

void CenterOnChild::CenterOn(Node& child) {
  ScrollView* scroll = GetNode().GetInParents<ScrollView>();
  if (!scroll) return;
  centered_ = child;
  // The component may be gone before the spring ends, hence the handle. `on_center` runs at once,
  // `on_finished` on arrival.
  const Handle<CenterOnChild> self = this;
  scroll->SpringBy(scroll->View().Center() - Vec2(scroll->GetNode().WorldToLocal(child.Position())), [self] {
    if (self) Run(self->on_finished);
  });
  if (on_center) on_center(child);
}

void CenterOnChild::Recenter(Vec2 momentum) {
  const ScrollView* scroll = GetNode().GetInParents<ScrollView>();
  std::vector<Node*> children = GetNode().Children();
  std::erase_if(children, [](const Node* child) { return !child->IsActive(); });
  if (!scroll || children.empty()) return;

  const auto miss = [&](const Node* child) {
    return glm::distance(Vec2(scroll->GetNode().WorldToLocal(child->Position())) + momentum, scroll->View().Center());
  };
  CenterOn(**std::min_element(children.begin(), children.end(), [&](Node* a, Node* b) { return miss(a) < miss(b); }));
}

void TextList::Clear() { label->SetText({}); }

void TextList::Add(std::string_view paragraph) {
  label->SetText((label->Text().empty() ? "" : label->Text() + '\n').append(paragraph));
  // This measures the label again, so the added height counts at once.
  scroll_view->UpdatePosition();
}
