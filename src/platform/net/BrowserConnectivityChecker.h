#pragma once
// The connectivity check of the browser page: the same check request as on Linux, sent
// through the page's fetch from a main-loop task instead of a worker thread, with the
// browser's own online flag as the reachability. Built for the page only.
#include <chrono>
#include <cstdint>

#include "platform/net/HttpConnectivityChecker.h"

namespace platform {

class BrowserConnectivityChecker final : public ConnectivityChecker {
 public:
  /// An empty URL checks the page's own address (expecting 200): a cross-origin check URL
  /// without CORS headers would never be readable from the page.
  BrowserConnectivityChecker(ConnectivitySettings settings, HttpClient& http, engine::MainThreadQueue& mainThread);
  ~BrowserConnectivityChecker() override;

  void StartContinuousChecking(bool interruptRunning) override;
  void SetConnectionTakenAway(bool takenAway) override;

 private:
  using Clock = std::chrono::steady_clock;
  void Step();
  void Check();

  ConnectivitySettings settings_;
  HttpClient& http_;
  std::uint64_t task_ = 0;
  bool running_ = false;
  bool inFlight_ = false;
  Clock::time_point nextCheck_{};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
