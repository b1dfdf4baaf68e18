#pragma once
// HttpClient on libcurl without worker threads, the native counterpart of the browser
// page's fetch: requests are stepped from a main-loop task (engine::MainLoopTasks), never
// waiting, and every completion runs on the main thread inside a frame. The game uses it
// natively in a build without threads (PEDALRUSH_THREADS=OFF), so the page's way of
// fetching the configuration, checking the connection and uploading analytics runs and is
// tested without a browser.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

class CurlTransfer;

class MainLoopCurlHttpClient final : public HttpClient {
 public:
  MainLoopCurlHttpClient();
  /// Drops what is still running: no completion runs after this.
  ~MainLoopCurlHttpClient() override;
  MainLoopCurlHttpClient(const MainLoopCurlHttpClient&) = delete;
  MainLoopCurlHttpClient& operator=(const MainLoopCurlHttpClient&) = delete;

  /// Queues the request; it goes out and `done` runs during later frames, on the main
  /// thread. A refused request is answered in the next frame too, never inside Send.
  void Send(HttpRequest request, HttpCompletion done) override;
  /// Runs the request on the calling thread.
  HttpResponse SendAndWait(HttpRequest request) override;

  /// One frame's share of the work: moves every transfer on as far as it goes without
  /// waiting, then runs the completions of those that ended.
  void Step();

 private:
  struct Running {
    std::unique_ptr<CurlTransfer> transfer;
    HttpCompletion done;
  };

  void* multi_ = nullptr;  // CURLM, kept out of this header
  std::map<void*, Running> running_;
  std::vector<std::pair<HttpResponse, HttpCompletion>> refused_;
  std::uint64_t task_ = 0;
};

}  // namespace platform
