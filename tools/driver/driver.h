// The whole game without a window, on a virtual clock, played through the same touches, keys and hit tests as a player
// uses. The same seed, store and calls give the same game. There can be one driver in a process.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "data/enums.h"
#include "engine/base/math.h"

class Window;

// A command that cannot be carried out. The game goes on.
class DriverError final : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Driver final {
 public:
  // Starts the game and runs its first frame. Without a seed in the options it takes a fixed one.
  explicit Driver(Options options);
  Driver(const Driver&) = delete;
  ~Driver();

  // Time

  void Step(int frames = 1);
  void Wait(double seconds);

  // Called after every frame that the driver runs, to look at the game as it goes; it must change nothing.
  void SetFrameWatch(std::function<void()> watch) { frame_watch_ = std::move(watch); }

  // Input, one frame each. Positions are in layout units.

  void Down(Vec2 position);
  void Move(Vec2 position);
  void Up();
  void Back();
  void Focus(bool focused);
  void Type(std::string_view text);

  // A press and a release.
  void TapAt(Vec2 position);

  // Touches the topmost button that is bound to this handler and can be reached.
  void Tap(std::string_view handler);

  // In a round (driver_round.cpp)

  // Sets up that stage and asks for the in-game scene. With the endless-game switch on, a score round is endless.
  void StartRound(E_RoundModeType mode, std::string_view file, int stage_id);

  // Runs frames until a touch on the tray would be taken. False at a popup or the round's end.
  bool WaitUntilReady();

  void TapCell(IVec2 cell);
  void Turn(int slot);

  // Drags or draws the block so that the lower left corner of its bounding box lies on that cell.
  void Place(int slot, IVec2 corner);

  // Makes up to that many placements, and answers how many.
  int Bot(int placements);

  // Plays that effect template on the board's middle cell, with a range of one cell, and answers its id.
  int PlayEffect(std::string_view name);

  // Looking

  std::string Scene() const;
  std::vector<std::string> Popups() const;   // from bottom to top
  std::vector<std::string> Buttons() const;  // the handlers that a touch can reach
  std::vector<std::string> Labels() const;   // the texts on screen

  // Draws the present frame into a PNG file.
  void Shot(const std::string& path);

 private:
  void RequireFinger(bool down) const;

  IVec2 picture_size_;
  std::unique_ptr<Window> offscreen_;  // made for the first picture
  bool finger_down_ = false;
  std::function<void()> frame_watch_;
};
