/*
 * Sends requests to a real HTTP server that runs on a thread of its own in the same process, while
 * the test's thread runs frames until a request is done. The server's handlers reflect a request,
 * send a long text, keep silent or redirect to a file. Outcomes fall into three kinds: success, an
 * answer with an error status, and a network error that leaves the reply empty.
 */
#include "engine/platform/http_request.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/platform/loopback.h"
#include "support/frames.h"

namespace {

using httplib::Request;
using httplib::Response;

// The server and the port where nothing listens are on a loopback address of this test's own.
const std::string kHost = OwnLoopbackAddress();

class HttpRequestTest : public testing::Test {
 protected:
  void SetUp() override {
    server_.Put("/echo", [](const Request& request, Response& response) {
      // An error status together with a body, so one request shows both what was sent and that the
      // body of a failed answer is kept.
      response.status = 500;
      response.set_content(request.get_header_value("Authorization") + "|" +
                               request.get_header_value("Transfer-Encoding") + "|" + request.body,
                           "application/json");
    });
    server_.Get("/long", [](const Request&, Response& response) { response.set_content(kLongText, "text/plain"); });
    // Holds the request open until TearDown, so the client has to give up by itself.
    server_.Get("/silent", [this](const Request&, Response&) { test_over_.wait(); });
    server_.Get("/to-file", [](const Request&, Response& response) { response.set_redirect("file:///dev/null"); });
    // Binding comes before the thread starts, so that the port is known here; listening blocks and
    // therefore needs the thread.
    base_ = fmt::format("http://{}:{}", kHost, server_.bind_to_any_port(kHost));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  void TearDown() override {
    // Must come first: a handler still waiting in /silent would keep the server from finishing,
    // and the join would never return.
    end_of_test_.set_value();
    server_.stop();
    thread_.join();
  }

  static bool Finish(HttpRequest& request) {
    return RunUntil([&] { return request.IsDone(); });
  }

  static inline const std::string kLongText = std::string(100000, 'x');

  httplib::Server server_;
  std::thread thread_;
  std::promise<void> end_of_test_;
  // Made from the promise above, so it has to be declared after it. It is shared because several
  // handlers may wait on it.
  std::shared_future<void> test_over_ = end_of_test_.get_future();
  std::string base_;
};

TEST_F(HttpRequestTest, PutCarriesBodyAndHeadersAndAnErrorStatusIsAnAnswer) {
  HttpRequest request({.url = base_ + "/echo",
                       .method = "PUT",
                       .body = R"({"user":"별"})",
                       .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer t"}},
                       .chunked = true});
  EXPECT_FALSE(request.IsDone());
  ASSERT_TRUE(Finish(request));
  EXPECT_FALSE(request.IsNetworkError()) << request.Error();
  EXPECT_FALSE(request.IsSuccess());
  // A status of 500 is neither a success nor a network error.
  EXPECT_EQ(request.Status(), 500);
  EXPECT_EQ(request.Reply(), R"(Bearer t|chunked|{"user":"별"})");
}

TEST_F(HttpRequestTest, PackedReplyIsUnpacked) {
  HttpRequest request({.url = base_ + "/long", .headers = {{"Accept-Encoding", "deflate, gzip"}}});
  ASSERT_TRUE(Finish(request));
  EXPECT_TRUE(request.IsSuccess());
  EXPECT_EQ(request.Reply(), kLongText);
}

TEST_F(HttpRequestTest, NetworkErrorsGiveATextAndNoReply) {
  // The limit of 99999 is one byte short of the unpacked text, which shrinks to far less when
  // packed, so it is the unpacked size that counts. The line break in a header value would start a
  // second header.
  const HttpRequest::Options cases[] = {
      {.url = base_ + "/silent", .timeout_seconds = 1},
      {.url = base_ + "/long", .headers = {{"Accept-Encoding", "gzip"}}, .max_reply_bytes = kLongText.size() - 1},
      {.url = base_ + "/long", .headers = {{"Authorization", "t\r\nHost: other"}}},
      {.url = base_ + "/to-file"},
      {.url = "file:///dev/null"},
      {.url = fmt::format("http://{}:1/", kHost)},
      {.url = ""},
  };
  for (const HttpRequest::Options& options : cases) {
    HttpRequest request(options);
    ASSERT_TRUE(Finish(request)) << options.url;
    EXPECT_TRUE(request.IsNetworkError()) << options.url;
    EXPECT_EQ(request.Reply(), "") << options.url;
  }
}

TEST_F(HttpRequestTest, DroppedRequestIsNoLongerUnderWay) {
  {
    const HttpRequest request({.url = base_ + "/silent"});
    // Gives the request time to get under way; /silent never answers it, so leaving the block is
    // what ends it.
    RunFrames(2);
    EXPECT_TRUE(HttpRequest::AnyUnderWay());
  }
  EXPECT_FALSE(HttpRequest::AnyUnderWay());
}

}  // namespace
