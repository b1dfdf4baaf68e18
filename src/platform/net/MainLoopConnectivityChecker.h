#pragma once
// The connectivity check without a worker thread (the browser page): the same check request
// as on Linux, sent from a main-loop task (engine::MainLoopTasks) whenever one is due, its
// answer expected on the main thread, as the page's fetch delivers it. What the page knows
// of its network, its online flag and its own address, comes from the host.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpConnectivityChecker.h"

namespace platform {

struct HostNetwork {
  /// The host's online flag; false answers "no connection" without sending anything.
  std::function<bool()> online;
  /// Checked when the settings name no URL, expecting 200: a cross-origin check URL
  /// without CORS headers would never be readable from the page.
  std::string ownAddress;
};

class MainLoopConnectivityChecker final : public ConnectivityChecker {
 public:
  MainLoopConnectivityChecker(ConnectivitySettings settings, HttpClient& http, engine::MainThreadQueue& mainThread,
                              HostNetwork host);
  /// An answer arriving later is dropped.
  ~MainLoopConnectivityChecker() override;

  void StartContinuousChecking(bool interruptRunning) override;
  void SetConnectionTakenAway(bool takenAway) override;

 private:
  using Clock = std::chrono::steady_clock;
  void Step();
  void Check();
  NetworkReachability HostReachability() const;

  ConnectivitySettings settings_;
  HttpClient& http_;
  HostNetwork host_;
  std::uint64_t task_ = 0;
  bool running_ = false;
  bool inFlight_ = false;
  Clock::time_point nextCheck_{};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
