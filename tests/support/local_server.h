// An HTTP server in a thread of the test, on a loopback address that is the test's own, for as long as the object
// lasts. The routes are set before it listens.
#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <functional>
#include <thread>

#include "support/ranking_server.h"

class LocalServer final {
 public:
  // Port 0 takes any free one.
  explicit LocalServer(const std::function<void(httplib::Server&)>& routes, int port = 0) {
    routes(server_);
    port_ = port == 0 ? server_.bind_to_any_port(host) : port;
    if (port_ < 0 || (port != 0 && !server_.bind_to_port(host, port)))
      throw std::runtime_error("cannot listen on " + host);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  LocalServer(const LocalServer&) = delete;
  ~LocalServer() {
    server_.stop();
    thread_.join();
  }

  std::string Address() const { return fmt::format("{}:{}", host, port_); }

  const std::string host = OwnLoopbackAddress();

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};
