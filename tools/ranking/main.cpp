// Stands in for the ranking service: weekly seasons, and true ranks of the scores that it is sent.
#include <fmt/core.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <mutex>

#include "core/net/server_address.h"
#include "engine/base/log.h"
#include "engine/platform/file.h"
#include "ranking/ranking_api.h"

namespace {

constexpr size_t kLongestBody = 4096;

void Serve(const std::string& host, const std::string& data_dir) {
  // SQLite makes the database file but not its folder, so the folder comes first.
  if (!File::MakeFolder(data_dir)) throw std::runtime_error("cannot make the folder " + data_dir);
  Leaderboard board(data_dir + "/ranking.db");
  // The server runs handlers on several threads; this lock lets one at a time use the board.
  std::mutex board_lock;

  httplib::Server server;
  server.set_payload_max_length(kLongestBody);
  const auto route = [&](std::string_view name, RankingRequest kind) {
    const std::string path = fmt::format("{}{}", ServerAddress::Net_ApiVer, name);
    // `kind` is copied because the parameter is gone once `route` returns; the board and its lock
    // outlive the server, which is declared after them.
    server.Put(path, [&, kind](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard guard(board_lock);
      response.set_content(AnswerRanking(board, kind, request.body, std::time(nullptr)), "application/json");
    });
  };
  route("rank/login", RankingRequest::Login);
  route("rank/record", RankingRequest::Record);

  const std::string address = fmt::format("{}:{}", host, ServerAddress::Net_Main_Port);
  // Binding apart from listening means the line below is printed only once the port is held; it is
  // flushed because the next call blocks and a pipe would keep it buffered.
  if (!server.bind_to_port(host, ServerAddress::Net_Main_Port)) throw std::runtime_error("cannot listen on " + address);
  fmt::print("listening on {}\n", address);
  std::fflush(stdout);
  server.listen_after_bind();
}

}  // namespace

int main(int argc, char** argv) {
  // By default only this machine can reach the server.
  std::string host = "127.0.0.1";
  std::string data_dir = ".";
  CLI::App app("Velthorn's local ranking server");
  app.add_option("--host", host, "The address to listen on")->type_name("ADDRESS")->capture_default_str();
  app.add_option("--data-dir", data_dir, "Where the scores are kept")->type_name("DIR")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    Serve(host, data_dir);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
