// Routines: functions that wait for frames, seconds or each other.
//
//   Routine Door::Coroutine_Open() {
//     co_await Seconds(0.5f);
//     co_await Coroutine_Swing();                  // a part of this routine: stops with it
//     co_await bell->StartRoutine(bell->Ring());   // someone else's: goes on if this one stops
//   }
//
// Calling such a function does nothing yet; Component::StartRoutine() or co_await runs it, at once, to its first wait.
// No wait ends in the frame in which it began, and waiting for a routine that has ended already takes one frame. When
// a routine ends after a wait, or is stopped, whoever waits for it goes on in that frame.
#pragma once

#include <coroutine>
#include <string_view>
#include <utility>

#include "engine/scene/handle.h"

class Component;
class Task;

// A started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const { return task_; }

  // From inside the routine itself, this takes effect at its next wait.
  void Stop() const;

 private:
  friend class Routines;
  friend class Routine;
  explicit RoutineHandle(Handle<Task> task) : task_(task) {}

  Handle<Task> task_;
};

struct Delay {
  double seconds = 0.0;
  bool real_time = false;
};

inline Delay NextFrame() { return {}; }
inline Delay Seconds(double seconds) { return {seconds}; }
inline Delay RealSeconds(double seconds) { return {seconds, true}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept;

    std::suspend_always await_transform(Delay delay);
    std::suspend_always await_transform(RoutineHandle other);
    std::suspend_always await_transform(Routine&& part);

    Task* task = nullptr;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Task;
  using Frame = std::coroutine_handle<promise_type>;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// The scheduler, for Component and World.
class Routines {
 public:
  static RoutineHandle Start(Component& owner, Routine routine, std::string_view name);

  // An empty name stands for all of the owner's routines.
  static void Stop(const Component& owner, std::string_view name);

  // Resumes the routines whose time has come, in the order in which they were started.
  static void RunDue();

  // Resumes those whose awaited routine was stopped, and frees those that are over.
  static void Settle();
};
