/*
 * Turns raw touches into press, drag and click calls. Update() keeps one Press for each finger
 * from its beginning until the touch is over, and Begin(), Move() and End() carry it along: the
 * node picked at the start hears the press, then either a scroll view takes the drag or the node
 * may get the click. The same picking serves ReachableButtons(), which tries points until one
 * really hits the button, so covered buttons are left out.
 */
#include "engine/ui/ui_input.h"

#include <map>

#include "engine/base/lasting.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/collider.h"
#include "engine/ui/scroll_view.h"

namespace {

// How far a touch must move, in layout units, before it scrolls.
constexpr float kDragThreshold = 20.0f;

struct Picked {
  Node* node = nullptr;
  Camera* camera = nullptr;
};

// A finger that is down on a collider.
struct Press {
  Handle<Node> node;
  Handle<Camera> camera;
  Vec2 start;
  Handle<ScrollView> scrolling;
};

Picked PickFromTop(Vec2 point) {
  const std::vector<Camera*> cameras = Camera::All();
  // Goes backwards through the cameras and stops at the first that has a target, so those before
  // it in the list are not asked either.
  for (auto camera = cameras.rbegin(); camera != cameras.rend() && !(*camera)->target; ++camera) {
    if (Collider* hit = Collider::Raycast((*camera)->ScreenPointToRay(point))) return {&hit->GetNode(), *camera};
  }
  return {};
}

void Tell(Node* node, const std::function<void(TouchTarget&)>& event) {
  // By index: a handler may add components.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    auto* target = dynamic_cast<TouchTarget*>(node->Components()[i].get());
    if (target && target->IsActiveAndEnabled()) Guarded("a touch handler", [&] { event(*target); });
  }
}

void TellPressed(Node* node, bool pressed) {
  Tell(node, [=](TouchTarget& target) { target.OnPress(pressed); });
}

Press Begin(const Touch& touch) {
  const Picked picked = PickFromTop(touch.position);
  TellPressed(picked.node, true);
  return {picked.node, picked.camera, touch.position};
}

void Move(Press& press, const Touch& touch) {
  if (!press.node || !press.camera) return;
  // The distance is taken from where the touch began, so a slow drag adds up: ten steps of 3 units
  // pass the threshold of 20. Without a scroll view above the node, the press goes on and may
  // still end in a click.
  if (!press.scrolling && glm::distance(press.start, touch.position) > kDragThreshold) {
    press.scrolling = press.node->GetInParents<ScrollView>();
    // The press is taken back here, once, which is why End() returns early for a scrolling touch.
    if (press.scrolling) TellPressed(press.node, false);
  }
  // A movement has no place of its own, so the world point of zero is subtracted; what is left
  // does not depend on where the camera stands.
  if (press.scrolling)
    press.scrolling->Drag(press.camera->ScreenToWorld(touch.delta) - press.camera->ScreenToWorld({}));
}

void End(const Press& press, const Touch& touch) {
  if (press.scrolling) return press.scrolling->EndDrag();
  TellPressed(press.node, false);
  if (touch.phase == TouchPhase::Ended && UiInput::Pick(touch.position) == press.node) {
    Tell(press.node, [](TouchTarget& target) { target.OnClick(); });
  }
}

// Where on the screen a point of the world is seen, if anywhere.
std::optional<Vec2> OnScreen(Vec3 point) {
  for (const Camera* camera : Camera::All()) {
    const Vec2 seen = camera->WorldToScreen(point);
    if (!camera->target && Rect::Around({}, kScreenSize).Contains(seen)) return seen;
  }
  return std::nullopt;
}

// The middle of a button, or, when that is covered, a point near a corner.
std::optional<Vec2> TouchPoint(const Node& node) {
  const Collider* collider = node.Get<Collider>();
  if (!collider) return std::nullopt;
  const Rect area = collider->Area();
  // The factor of 0.4 keeps the corner points inside the edge: a collider 100 wide is tried 40 to
  // either side of its middle, 10 short of the border.
  for (const Vec2& share : {Vec2(0, 0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const auto point = OnScreen(node.LocalToWorld({area.Center() + share * area.Size() * 0.4f, 0}));
    if (point && UiInput::Pick(*point) == &node) return point;
  }
  return std::nullopt;
}

}  // namespace

void UiInput::Update() {
  auto& presses = Lasting<std::map<int, Press>>();
  for (const Touch& touch : std::vector(Input::Touches())) {
    if (touch.phase == TouchPhase::Began) {
      presses[touch.finger_id] = Begin(touch);
    } else if (!touch.IsOver()) {
      // A finger without a recorded press gets an empty one here, and Move() ignores it for want
      // of a node.
      Move(presses[touch.finger_id], touch);
    } else if (const auto press = presses.extract(touch.finger_id)) {
      End(press.mapped(), touch);
    }
  }
}

Node* UiInput::Pick(Vec2 point) { return PickFromTop(point).node; }

std::vector<UiInput::Reachable> UiInput::ReachableButtons() {
  // The key compares the camera's order first and the panel's depth second, greatest first; a
  // multimap keeps buttons of equal height.
  std::multimap<std::pair<int, int>, Reachable, std::greater<>> by_height;
  for (const Button* button : World::FindAll<Button>()) {
    if (!button->Enabled() || button->handler.name.empty()) continue;
    const std::optional<Vec2> point = TouchPoint(button->GetNode());
    if (!point) continue;
    // The camera cannot be null: TouchPoint() has just picked this button at that point.
    const std::pair height(PickFromTop(*point).camera->order, DrawState::Of(button->GetNode()).panel_depth);
    by_height.emplace(height, Reachable{button->handler.name, *point});
  }
  std::vector<Reachable> buttons;
  for (auto& [height, button] : by_height) buttons.push_back(std::move(button));
  return buttons;
}

std::vector<std::string> UiInput::VisibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : World::FindAll<Label>()) {
    const Node& node = label->GetNode();
    const DrawState state = DrawState::Of(node);
    const Vec3 middle = node.LocalToWorld({label->Area().Center(), 0});
    if (!label->Enabled() || state.alpha == 0.0f || (state.clip && !state.clip->Contains(middle))) continue;
    if (std::string text = label->PlainText(); !text.empty() && OnScreen(middle)) texts.push_back(std::move(text));
  }
  return texts;
}
