// The real ranking server, as a process of its own on a loopback address of its own, for as long as the object lasts.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/loopback.h"
#include "support/temp_folder.h"

class RankingServer final {
 public:
  // Returns when it listens.
  RankingServer() {
    int output[2];
    if (pipe(output) != 0 || (process_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (process_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(output[1], STDOUT_FILENO);
      execl(RANKING_SERVER, RANKING_SERVER, "--host", host.c_str(), "--data-dir", folder_.Path().c_str(), nullptr);
      _exit(EXIT_FAILURE);
    }
    close(output[1]);
    char greeting[64];
    const bool listens = read(output[0], greeting, sizeof greeting) > 0;
    close(output[0]);
    if (!listens) throw std::runtime_error("the ranking server did not start");
  }
  RankingServer(const RankingServer&) = delete;
  ~RankingServer() {
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
  }

  const std::string host = OwnLoopbackAddress();

 private:
  TempFolder folder_;
  pid_t process_ = -1;
};
