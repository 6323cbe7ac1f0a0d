/*
 * Runs HTTP exchanges on one shared libcurl multi handle without blocking the frame. Making a
 * request configures an easy handle and adds it to the set; a poll of one request moves all of
 * them on and ends those that libcurl reports as finished. A result stays in its transfer until
 * its own request is polled, which takes over the reply or error and frees the transfer. Neither
 * the set nor the count of running exchanges has a lock, so everything must run on one thread.
 */
#include "engine/platform/http_request.h"

#include <curl/curl.h>
#include <strings.h>

#include <chrono>

namespace {

constexpr long kSilenceSeconds = 30;
constexpr long kMaxRedirects = 5;

int g_under_way = 0;

CURLM* Transfers() {
  static CURLM* const transfers = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }();
  return transfers;
}

bool IsOnThisDevice(std::string_view url) {
  return url.starts_with("http://127.") || url.starts_with("http://localhost:") || url.starts_with("http://localhost/");
}

bool BreaksLine(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

struct HttpRequest::Transfer {
  explicit Transfer(Options request);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  static void MoveAllOn();
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer);

  void SetLimits();
  void SetBody();
  bool SetHeaders();
  void AddHeader(const std::string& line) { header_lines = curl_slist_append(header_lines, line.c_str()); }
  void End(std::string failure);

  Options options;
  CURL* curl = nullptr;
  curl_slist* header_lines = nullptr;
  char error_detail[CURL_ERROR_SIZE] = {};
  std::string reply;
  std::string error;
  bool polled = false;
  bool ended = false;
};

HttpRequest::Transfer::Transfer(Options request) : options(std::move(request)) {
  ++g_under_way;
  CURLM* const transfers = Transfers();
  curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, options.url.c_str());
  // MoveAllOn() gets from a finished handle back to its transfer through this pointer, and
  // Receive() does so through WRITEDATA, so the object must stay at one address.
  curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_detail);
  if (IsOnThisDevice(options.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
  SetLimits();
  // Must come before SetHeaders(), which hands over the list that the body's header lines are
  // added to.
  SetBody();

  if (!SetHeaders()) {
    End("A request header holds a line break");
  } else if (const CURLMcode code = curl_multi_add_handle(transfers, curl); code != CURLM_OK) {
    End(curl_multi_strerror(code));
  }
}

HttpRequest::Transfer::~Transfer() {
  // Takes the handle out of the shared set before it is freed; after an earlier end this does
  // nothing. The header list is freed last, because libcurl holds only a pointer to it.
  End("Dropped");
  curl_easy_cleanup(curl);
  curl_slist_free_all(header_lines);
}

void HttpRequest::Transfer::SetLimits() {
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // A custom method would be sent again to the new address, so for anything but GET the redirect
  // itself is the answer.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options.method == "GET" ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, long{options.timeout_seconds});
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
  // Less than one byte a second for 30 seconds ends the exchange, which is what bounds a stalled
  // one when the timeout is 0.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  // Requests are minutes apart: a connection that was kept would only go stale.
  curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  // Giving up must not make the frame wait for a name look-up.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
}

void HttpRequest::Transfer::SetBody() {
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, options.method.c_str());
  if (!options.body) return;
  // The size is given because a body may hold zero bytes. libcurl does not copy the body, so it
  // must stay unchanged in options.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body->size()));
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.body->data());
  // A name without a value takes out the Expect header that libcurl may add by itself, and with it
  // the wait for the server's go-ahead.
  AddHeader("Expect:");
  if (options.chunked) AddHeader("Transfer-Encoding: chunked");
}

bool HttpRequest::Transfer::SetHeaders() {
  for (const auto& [name, value] : options.headers) {
    if (BreaksLine(name) || BreaksLine(value)) return false;
    if (strcasecmp(name.c_str(), "Accept-Encoding") == 0) {
      // Set as an option instead of a plain line, so that libcurl also unpacks the reply.
      curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, value.c_str());
    } else {
      AddHeader(name + ": " + value);
    }
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, header_lines);
  return true;
}

void HttpRequest::Transfer::End(std::string failure) {
  if (std::exchange(ended, true)) return;
  --g_under_way;
  error = std::move(failure);
  curl_multi_remove_handle(Transfers(), curl);
}

size_t HttpRequest::Transfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  // The reply never exceeds the limit, so the subtraction cannot wrap. With a limit of 1000 and
  // 900 bytes held, 100 more fit; for 101 this returns 0, which libcurl reports as
  // CURLE_WRITE_ERROR.
  if (count > self.options.max_reply_bytes - self.reply.size()) return 0;
  self.reply.append(bytes, count);
  return count;
}

void HttpRequest::Transfer::MoveAllOn() {
  int count = 0;
  curl_multi_perform(Transfers(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Transfers(), &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The code is copied out first, because End() removes the handle and the message does not
    // survive that.
    switch (const CURLcode code = message->data.result) {
      case CURLE_OK: transfer->End(""); break;
      case CURLE_WRITE_ERROR: transfer->End("The reply is too long"); break;
      default: transfer->End(transfer->error_detail[0] ? transfer->error_detail : curl_easy_strerror(code));
    }
  }
}

HttpRequest::HttpRequest(Options options) : transfer_(std::make_unique<Transfer>(std::move(options))) {}
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
  if (!transfer_) return true;
  Transfer::MoveAllOn();
  // Never at the first poll, or a run could not be repeated: a near server would sometimes save a frame.
  if (!std::exchange(transfer_->polled, true) || !transfer_->ended) return false;

  error_ = std::move(transfer_->error);
  if (error_.empty()) {
    long status = 0;
    curl_easy_getinfo(transfer_->curl, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    reply_ = std::move(transfer_->reply);
  }
  transfer_.reset();
  return true;
}

bool HttpRequest::AnyUnderWay() { return g_under_way > 0; }

// Ends transfers but hands out no results; a request still gives its own through IsDone().
void HttpRequest::WaitForAll(double seconds) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + duration<double>(seconds);
  while (AnyUnderWay()) {
    // Rounded up: 0.4 ms left polls for 1 ms, where 0 would return at once without waiting.
    const auto left = ceil<milliseconds>(deadline - steady_clock::now());
    if (left <= 0ms) return;
    curl_multi_poll(Transfers(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    Transfer::MoveAllOn();
  }
}
