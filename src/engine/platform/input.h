// This frame's touches, back key and typed text.
//
// The window or the driver feeds events in at any time; the main loop turns them into the next frame's state. A finger
// changes phase at most once a frame, so a press and release that come together show in two frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // layout units, origin in the middle of the screen, y up
  Vec2 delta;     // since the last frame

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// One step of typing.
struct TextEvent {
  enum class Kind { Text, Backspace, Enter };

  Kind kind = Kind::Text;
  std::string text;  // UTF-8
};

class Input {
 public:
  // Reading

  // In the order in which they began. A touch is listed for the last time in the frame in which it ends.
  static const std::vector<Touch>& Touches();

  // True for the one frame in which the back key is released.
  static bool BackKeyReleased();

  // What was typed since the last frame, in order; nothing while text input is off.
  static const std::vector<TextEvent>& TextEvents();

  // What an input method is still composing, to be shown after the text.
  static const std::string& Composition();

  // `field` is where the text appears, in layout units, so that an input method can open beside it.
  static void StartTextInput(Rect field = {});
  static void StopTextInput();
  static bool IsTextInputActive();
  static Rect TextInputField();

  // Feeding

  // Moves and releases of a finger that is not down are ignored.
  static void FeedTouchDown(int finger_id, Vec2 position);
  static void FeedTouchMove(int finger_id, Vec2 position);
  static void FeedTouchUp(int finger_id);
  static void CancelTouches();

  static void FeedBackKey();
  static void FeedText(TextEvent event);
  static void FeedComposition(std::string_view text);

  // For the main loop: takes what was fed as the new frame's state.
  static void BeginFrame();
};
