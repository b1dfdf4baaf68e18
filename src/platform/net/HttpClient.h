#pragma once
// The game's one way to talk HTTP. Requests run off the main thread; the completion is
// called on the client's worker thread, so game code posts it to the engine's main-thread
// queue before touching any scene state.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

struct HttpRequest {
  std::string method = "GET";  ///< "GET" or "POST"
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{15000};
  /// A body longer than this fails the request instead of filling memory.
  std::size_t maxBodyBytes = 16u << 20;
};

struct HttpResponse {
  /// 0 when no HTTP answer arrived (refused, timed out, TLS failure, bad URL).
  long status = 0;
  std::string body;
  /// Empty on a transport success; otherwise why the request failed, for a log line.
  std::string error;
  /// True only for a complete 2xx answer.
  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpCompletion = std::function<void(HttpResponse)>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  /// Starts the request and returns at once; `done` runs later on a worker thread.
  virtual void Send(HttpRequest request, HttpCompletion done) = 0;
  /// Blocks until the request finished; for tools and tests, never for the frame loop.
  virtual HttpResponse SendAndWait(HttpRequest request) = 0;
};

/// The libcurl client: https with verified TLS, plain http only to loopback addresses.
std::unique_ptr<HttpClient> MakeCurlHttpClient();
/// This platform's client: libcurl natively; in the browser page, fetch, with the same rule
/// (the page's own origin counting as this machine).
std::unique_ptr<HttpClient> MakeHttpClient();

}  // namespace platform
