/*
 * Runs a function in a forked child and brings the string it returns back through a pipe. The
 * constructor forks: the child plays, writes its answer and exits, while the parent keeps the read
 * end. Finish drains the pipe until it closes or the deadline passes, then reaps the child and
 * removes its folder. PlayAll queues such games and finishes the oldest first.
 */
#include "child_game.h"

#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

ChildGame::ChildGame(const Options& options, uint64_t seed, Clock::duration limit,
                     const std::function<std::string(const Options&)>& play)
    : deadline_(Clock::now() + limit) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  static int games = 0;
  // The process id keeps concurrent runs apart, the counter the games of one run.
  folder_ = std::filesystem::temp_directory_path() / fmt::format("velthorn-levels-{}-{}", getpid(), ++games);
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("no process");
  if (child_ == 0) {
    close(ends[0]);
    Options own = options;
    own.seed = seed;
    own.data_dir = folder_.string();
    std::string answer;
    try {
      std::filesystem::create_directories(folder_);
      answer = play(own);
    } catch (const std::exception& error) {
      Log::Error(error.what());
      _exit(EXIT_FAILURE);
    }
    // A write may take only part of a long answer, and a full pipe blocks until the parent reads.
    for (size_t written = 0; written < answer.size();) {
      const ssize_t wrote = write(ends[1], answer.data() + written, answer.size() - written);
      if (wrote <= 0) _exit(EXIT_FAILURE);
      written += wrote;
    }
    // Unlike exit, _exit does not flush the output buffers copied from the parent, which would
    // print their text twice.
    _exit(EXIT_SUCCESS);
  }
  // With this end left open, here or in a child forked later, Finish would never see the pipe
  // close and would wait out the limit.
  close(ends[1]);
  pipe_ = ends[0];
}

ChildGame::ChildGame(ChildGame&& other) noexcept
    : folder_(std::move(other.folder_)),
      child_(std::exchange(other.child_, -1)),
      pipe_(std::exchange(other.pipe_, -1)),
      deadline_(other.deadline_),
      timed_out_(other.timed_out_) {}

ChildGame::~ChildGame() {
  // A moved-from or finished game holds -1, which kill would take as every process it may signal.
  if (child_ > 0) {
    kill(child_, SIGKILL);
    Finish();
  }
}

// To be called once, as it closes the pipe and gives up the child.
std::optional<std::string> ChildGame::Finish() {
  std::string text;
  for (;;) {
    // Worked out anew for each read, so a trickle of output cannot extend the limit: 12 s into a
    // limit of 30, poll waits 18 s at most.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    pollfd ready{pipe_, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
      timed_out_ = true;
      kill(child_, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t got = read(pipe_, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, got);
  }
  close(pipe_);
  int status = 0;
  waitpid(child_, &status, 0);
  child_ = -1;
  std::filesystem::remove_all(folder_);
  // Text read before a crash or a stop is dropped, as it may be cut short.
  if (timed_out_ || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) return std::nullopt;
  return text;
}

void PlayAll(int count, int jobs, const std::function<ChildGame(int)>& start,
             const std::function<void(int, std::optional<std::string>)>& done) {
  std::deque<ChildGame> running;
  int finished = 0;
  const auto finish_first = [&] {
    done(finished++, running.front().Finish());
    running.pop_front();
  };
  for (int game = 0; game < count; ++game) {
    // Waits for the oldest game even when a later one has ended, which keeps `done` in index
    // order.
    if (std::ssize(running) >= jobs) finish_first();
    running.push_back(start(game));
  }
  while (!running.empty()) finish_first();
}
