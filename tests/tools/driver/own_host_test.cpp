// The programs that play the game by themselves talk to a ranking host of their own. The soak and the level bot, run
// as ./check runs them, with no host named, send their requests to the loopback address of their own process, where a
// listener of this test's stands in for a server: a request that went anywhere else, such as to the server that a
// player's ./play runs on 127.0.0.1, would not reach it.
#include <gmock/gmock.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/net/server_address.h"
#include "engine/platform/loopback.h"
#include "support/temp_folder.h"

namespace {

using testing::Contains;
using testing::StartsWith;

constexpr int kLongestRunSeconds = 120;  // well past a game of either; more is a hang

// Runs the command in a process of its own, once a listener waits on that process's loopback address, and answers the
// paths of the requests that reached the listener.
std::vector<std::string> RequestsFrom(const std::vector<std::string>& command) {
  int go[2];
  if (pipe(go) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no process");
  if (child == 0) {
    close(go[1]);
    char byte = 0;
    if (read(go[0], &byte, 1) != 1) _exit(EXIT_FAILURE);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(EXIT_FAILURE);
    alarm(kLongestRunSeconds);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(EXIT_FAILURE);
  }
  close(go[0]);

  std::mutex lock;
  std::vector<std::string> paths;
  httplib::Server server;
  server.set_logger([&](const httplib::Request& request, const httplib::Response&) {
    const std::lock_guard guard(lock);
    paths.push_back(request.path);
  });
  const std::string host = OwnLoopbackAddress(child);
  const bool listens = server.bind_to_port(host, ServerAddress::Net_Main_Port);
  std::thread listener;
  if (listens) listener = std::thread([&] { server.listen_after_bind(); });
  if (!listens || write(go[1], "x", 1) != 1) kill(child, SIGKILL);
  close(go[1]);
  int status = 0;
  waitpid(child, &status, 0);
  if (listens) {
    server.stop();
    listener.join();
  }
  EXPECT_TRUE(listens) << "cannot listen on " << host;
  EXPECT_FALSE(WIFSIGNALED(status)) << command[0] << " ended by signal " << WTERMSIG(status);
  const std::lock_guard guard(lock);
  return paths;
}

TEST(OwnRankingHost, TheSoakAndTheLevelBotSendToTheirOwn) {
  const TempFolder folder;
  // The soak's seed 3 draws a player with an account, whose title logs in.
  const std::vector<std::vector<std::string>> commands = {
      {SOAK_PROGRAM, "--seed", "3", "--data-dir", folder.Path("soak")},
      {LEVELS_PROGRAM, "1"},
  };
  for (const std::vector<std::string>& command : commands) {
    EXPECT_THAT(RequestsFrom(command), Contains(StartsWith(std::string(ServerAddress::Net_ApiVer)))) << command[0];
  }
}

}  // namespace
