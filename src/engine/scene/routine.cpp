/*
 * Runs coroutines as tasks, all kept in one Schedule. Start() resumes a new task at once; its body
 * runs to a co_await, where await_transform() records on the task what it waits for, and suspends.
 * RunDue() resumes the tasks whose alarm is due. A task that reaches its end resumes its waiters
 * itself, while a stopped one leaves them in `released` for Settle(), the one place where tasks
 * are freed.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/base/action.h"
#include "engine/base/clock.h"
#include "engine/base/lasting.h"
#include "engine/scene/alarm.h"
#include "engine/scene/node.h"

// One started routine. Its handles expire when it ends; its memory stays until Routines::Settle().
class Task final : public Object {
 public:
  Task(Component& owner, Routine routine, std::string_view name)
      : owner_(owner), name_(name), routine_(std::move(routine)) {
    routine_.frame_.promise().task = this;
  }

  Component* Owner() const { return owner_; }
  bool Matches(const Component& owner, std::string_view name) const {
    return owner_ == &owner && (name.empty() || name == name_);
  }
  bool IsOver() const { return !IsAlive(Identity()); }
  // A routine that stops itself is still on the call stack, and its frame may not be destroyed
  // until it has suspended.
  bool IsDisposable() const { return IsOver() && !executing_; }
  bool IsDue() const { return !IsOver() && !awaits_task_ && alarm_.IsDue(); }

  void WaitFor(Delay delay) { alarm_ = Alarm(delay.seconds, delay.real_time); }
  void WaitFor(Task* other, bool is_part);
  void Resume();
  void Stop();

 private:
  Handle<Component> owner_;
  std::string name_;
  Routine routine_;
  Alarm alarm_;
  bool awaits_task_ = false;
  bool executing_ = false;
  Handle<Task> part_;
  std::vector<Handle<Task>> waiters_;
};

namespace {

struct Schedule {
  std::vector<std::unique_ptr<Task>> tasks;
  std::vector<Handle<Task>> released;  // waited for a routine that was stopped
};

void ResumeAll(std::vector<Handle<Task>> tasks) {
  for (Handle<Task> task : tasks) {
    if (task) task->Resume();
  }
}

}  // namespace

void Task::WaitFor(Task* other, bool is_part) {
  if (!other) return WaitFor(NextFrame());
  awaits_task_ = true;
  other->waiters_.push_back(this);
  if (is_part) part_ = other;
  // The part may have stopped this routine before it was known as its part.
  if (is_part && IsOver()) other->Stop();
}

void Task::Resume() {
  // Cleared before the body runs, since its next co_await sets them afresh.
  awaits_task_ = false;
  alarm_ = {};
  executing_ = true;
  routine_.frame_.resume();
  executing_ = false;
  if (IsOver() || !routine_.frame_.done()) return;
  // Expired before the waiters run, so that one which waits for this routine again gets null and a
  // frame's delay, not a place in a list already handed on.
  Expire();
  ResumeAll(std::move(waiters_));
}

// The waiters go on later in the frame: a stop often comes from the middle of a change to the tree.
void Task::Stop() {
  if (IsOver()) return;
  // This routine is among its part's waiters; expired first, it is skipped when Settle() comes to
  // them.
  Expire();
  if (part_) part_->Stop();
  auto& released = Lasting<Schedule>().released;
  released.insert(released.end(), waiters_.begin(), waiters_.end());
}

void RoutineHandle::Stop() const {
  if (task_) task_->Stop();
}

void Routine::promise_type::unhandled_exception() noexcept { LogCaughtError("a routine"); }

std::suspend_always Routine::promise_type::await_transform(Delay delay) {
  task->WaitFor(delay);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
  task->WaitFor(other.task_, false);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& part) {
  // A part that ends without waiting gives an expired handle, hence a wait for the next frame. A
  // routine that is over starts no further parts.
  if (!task->IsOver()) task->WaitFor(Routines::Start(*task->Owner(), std::move(part), {}).task_, true);
  return {};
}

RoutineHandle Routines::Start(Component& owner, Routine routine, std::string_view name) {
  Task& task = *Lasting<Schedule>().tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine), name));
  const RoutineHandle handle(task);
  task.Resume();
  return handle;
}

void Routines::Stop(const Component& owner, std::string_view name) {
  for (const auto& task : Lasting<Schedule>().tasks) {
    if (task->Matches(owner, name)) task->Stop();
  }
}

void Routines::RunDue() {
  const auto& tasks = Lasting<Schedule>().tasks;
  // By index, because a resumed routine can start others and make the vector grow.
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->IsDue()) tasks[i]->Resume();
  }
  Settle();
}

void Routines::Settle() {
  Schedule& schedule = Lasting<Schedule>();
  while (!schedule.released.empty()) ResumeAll(std::exchange(schedule.released, {}));
  std::erase_if(schedule.tasks, [](const auto& task) { return task->IsDisposable(); });
}
