// Scrolling. A scroll view sits on a clipping panel and moves that node's children when a collider below it is dragged.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"

class ScrollView final : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };

  // Shows the content's top left corner.
  void ResetPosition();

  // Brings the content back within its bounds after it has changed.
  void UpdatePosition();

  // Glides until the children have moved by `distance`, in the node's space.
  void SpringBy(Vec2 distance, Action on_finished = {});

  // The part of the node's space that is seen.
  Rect View() const;

  // For UiInput; the distance is in the world.
  void Drag(Vec3 distance);
  void EndDrag();

  void OnUpdate() override;

  Movement movement = Movement::Vertical;

 private:
  Vec2 Allowed(Vec2 distance) const;
  void MoveBy(Vec2 distance);
  Rect ContentBounds() const;

  // What the content would have to move, after moving by `distance`, to be within its bounds.
  Vec2 Correction(Vec2 distance = {}) const;

  Vec2 velocity_;
  std::optional<Vec2> remaining_;
  Action on_spring_finished_;
};

// Makes the scroll view at or above it come to rest with one of this node's children in its middle.
class CenterOnChild final : public Component {
 public:
  void CenterOn(Node& child);

  // Centres the child that would be nearest to the middle after a further move by `momentum`.
  void Recenter(Vec2 momentum = {});

  Node* CenteredObject() const { return centered_; }

  std::function<void(Node&)> on_center;
  Action on_finished;

 private:
  Handle<Node> centered_;
};

// Paragraphs in a scroll view.
class TextList final : public Component {
 public:
  void Clear();
  void Add(std::string_view paragraph);
  void ScrollToTop() { scroll_view->ResetPosition(); }

  Handle<Label> label;  // grows in height
  Handle<ScrollView> scroll_view;
};
