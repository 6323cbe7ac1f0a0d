/*
 * Collects touch, back key and text events as they are fed and turns them into one frame's state
 * in BeginFrame(). Touches pass through a queue: those of the last frame are aged, then the queue
 * is replayed in order, and what a finger cannot show yet stays queued for a later frame. Waiting
 * text is handed over whole, back key releases one a frame. The state is global and has no lock.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Fed, and not yet shown.
std::vector<Touch> g_waiting_touches;
// Follows what was fed, so it runs ahead of g_touches. The position is the last one fed, which a
// release or cancel reuses.
std::map<int, Vec2> g_fingers_down;
int g_waiting_back_keys = 0;
std::vector<TextEvent> g_waiting_text;

// This frame.
std::vector<Touch> g_touches;
bool g_back_key_released = false;
std::vector<TextEvent> g_text_events;

bool g_text_input_active = false;
Rect g_text_input_field;
std::string g_composition;

void Lift(int finger_id, TouchPhase phase) {
  const auto finger = g_fingers_down.extract(finger_id);
  if (finger) g_waiting_touches.push_back({finger_id, phase, finger.mapped()});
}

// False when the finger has already changed phase in this frame. Moves add up.
bool Show(const Touch& event) {
  const auto touch = std::ranges::find(g_touches, event.finger_id, &Touch::finger_id);
  if (touch == g_touches.end()) {
    g_touches.push_back(event);
    return true;
  }
  // Moves from 0 to 3 and from 3 to 5 become one with a delta of 5, while a move that follows
  // Began in the same frame is refused.
  const bool moves_on = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
  if (touch->phase != TouchPhase::Stationary && !moves_on) return false;
  touch->phase = event.phase;
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  return true;
}

void AdvanceTouches() {
  std::erase_if(g_touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : g_touches) touch = {touch.finger_id, TouchPhase::Stationary, touch.position};

  for (const Touch& event : std::exchange(g_waiting_touches, {})) {
    // Once one event of a finger is put back, its later ones must follow. Otherwise, for a finger
    // shown as moved, a queued Ended and Began could be overtaken by the next move, which would
    // join the old touch.
    const bool must_queue = std::ranges::count(g_waiting_touches, event.finger_id, &Touch::finger_id) > 0;
    if (must_queue || !Show(event)) g_waiting_touches.push_back(event);
  }
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return g_touches; }
bool Input::BackKeyReleased() { return g_back_key_released; }
const std::vector<TextEvent>& Input::TextEvents() { return g_text_events; }
const std::string& Input::Composition() { return g_composition; }

void Input::StartTextInput(Rect field) {
  g_text_input_active = true;
  g_text_input_field = field;
}

void Input::StopTextInput() {
  g_text_input_active = false;
  g_composition.clear();
  // Drops text that no frame has shown; the current frame's events stay until the next
  // BeginFrame().
  g_waiting_text.clear();
}

bool Input::IsTextInputActive() { return g_text_input_active; }
Rect Input::TextInputField() { return g_text_input_field; }

void Input::FeedTouchDown(int finger_id, Vec2 position) {
  Lift(finger_id, TouchPhase::Canceled);  // its release got lost
  g_fingers_down[finger_id] = position;
  g_waiting_touches.push_back({finger_id, TouchPhase::Began, position});
}

void Input::FeedTouchMove(int finger_id, Vec2 position) {
  const auto finger = g_fingers_down.find(finger_id);
  if (finger == g_fingers_down.end()) return;
  finger->second = position;
  g_waiting_touches.push_back({finger_id, TouchPhase::Moved, position});
}

void Input::FeedTouchUp(int finger_id) { Lift(finger_id, TouchPhase::Ended); }

void Input::CancelTouches() {
  while (!g_fingers_down.empty()) Lift(g_fingers_down.begin()->first, TouchPhase::Canceled);
}

void Input::FeedBackKey() { ++g_waiting_back_keys; }

void Input::FeedText(TextEvent event) {
  if (!g_text_input_active) return;
  // Committed text ends the composition, which would otherwise still be shown after it.
  if (event.kind == TextEvent::Kind::Text) g_composition.clear();
  g_waiting_text.push_back(std::move(event));
}

void Input::FeedComposition(std::string_view text) {
  if (g_text_input_active) g_composition = text;
}

void Input::BeginFrame() {
  AdvanceTouches();
  g_back_key_released = g_waiting_back_keys > 0;
  if (g_back_key_released) --g_waiting_back_keys;
  g_text_events = std::exchange(g_waiting_text, {});
}
