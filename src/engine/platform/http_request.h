// One HTTP exchange, polled from the main thread. It starts when it is made, and is dropped when it is destroyed.
//
//   HttpRequest request({.url = address, .timeout_seconds = 5});
//   while (!request.IsDone()) co_await NextFrame();
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HttpRequest final {
 public:
  struct Options {
    std::string url;  // http or https
    std::string method = "GET";
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;  // a reply in an "Accept-Encoding" is unpacked
    bool chunked = false;
    int timeout_seconds = 0;            // for the whole exchange; 0 = until the line has been silent for long
    size_t max_reply_bytes = 1u << 20;  // a longer reply is a network error
  };

  explicit HttpRequest(Options options);
  ~HttpRequest();

  // Moves the exchange on without waiting, and says whether it has ended.
  bool IsDone();

  // Whether it ended without an answer. An answer with an error status is no network error.
  bool IsNetworkError() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // Whether it was answered with a status from 200 to 299.
  bool IsSuccess() const { return !IsNetworkError() && status_ / 100 == 2; }
  int Status() const { return status_; }
  const std::string& Reply() const { return reply_; }

  static bool AnyUnderWay();

  // Moves every request on until none is under way, but for no longer than this.
  static void WaitForAll(double seconds);

 private:
  struct Transfer;

  std::unique_ptr<Transfer> transfer_;  // none once it has ended
  std::string error_;
  std::string reply_;
  int status_ = 0;
};
