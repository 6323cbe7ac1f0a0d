// A game played in a child process of its own, in a fresh data folder that goes with it: its driver leaves nothing
// behind, and a game that hangs is stopped.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/options.h"

class ChildGame final {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts play in the child with the options, that seed and the child's own data folder; play's answer is the child's
  // text. The game may take until `limit` from now.
  ChildGame(const Options& options, uint64_t seed, Clock::duration limit,
            const std::function<std::string(const Options&)>& play);
  ChildGame(ChildGame&& other) noexcept;
  ChildGame& operator=(ChildGame&&) = delete;
  ~ChildGame();

  // Waits for the end, or stops the child at its time limit. None when the game failed or was stopped.
  std::optional<std::string> Finish();

  bool TimedOut() const { return timed_out_; }

 private:
  std::filesystem::path folder_;
  pid_t child_ = -1;
  int pipe_ = -1;
  Clock::time_point deadline_;
  bool timed_out_ = false;
};

// Plays `count` games, at most `jobs` at once: `start` starts the game of an index, `done` takes its answer, in the
// order of the indices.
void PlayAll(int count, int jobs, const std::function<ChildGame(int)>& start,
             const std::function<void(int, std::optional<std::string>)>& done);
