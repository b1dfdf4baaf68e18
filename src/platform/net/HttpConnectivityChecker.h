#pragma once
// The real connectivity check: a small HTTP GET to a check URL, again and again on a
// worker thread, with a short timeout. No answer (the name does not resolve, nothing
// listens, the time runs out) is NoDNSConnection; an answer that is not the expected one
// (a hotel or airport login page in front of the internet) is WalledGarden; the expected
// answer is Connected. The reachability comes from the machine's network interfaces.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/ConnectivityChecker.h"
#include "platform/net/HttpClient.h"

namespace platform {

struct ConnectivitySettings {
  /// The check URL; a page that answers with `expectedStatus` (and `expectedBody`, if set).
  std::string url;
  long expectedStatus = 204;
  /// Empty: any body counts.
  std::string expectedBody;
  std::chrono::milliseconds timeout{3000};
  /// Pause between the end of one check and the start of the next.
  std::chrono::milliseconds interval{5000};
};

/// How this machine reaches a network now, from its interfaces: a local network when an
/// interface other than loopback is up with an address; a carrier network when only a
/// mobile modem's is (wwan, rmnet, ppp, ccmni); otherwise not reachable.
NetworkReachability InterfaceReachability();

class HttpConnectivityChecker final : public ConnectivityChecker {
 public:
  using ReachabilityReader = std::function<NetworkReachability()>;

  HttpConnectivityChecker(ConnectivitySettings settings, HttpClient& http, engine::MainThreadQueue& mainThread,
                          ReachabilityReader readReachability = InterfaceReachability);
  /// Stops checking without waiting for a check in flight.
  ~HttpConnectivityChecker() override;

  void StartContinuousChecking(bool interruptRunning) override;
  void SetConnectionTakenAway(bool takenAway) override;

  /// The status one answer of the check URL stands for.
  static NetStatus StatusOf(const HttpResponse& response, const ConnectivitySettings& settings);

 private:
  struct PendingAnswer;
  void Run();
  /// One check; nothing when it was interrupted before its answer came.
  std::optional<NetStatus> CheckOnce(std::unique_lock<std::mutex>& lock);
  void AbandonCheckInFlight();

  const ConnectivitySettings settings_;
  HttpClient& http_;
  ReachabilityReader readReachability_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool running_ = false;
  bool restart_ = false;
  bool offline_ = false;
  bool stopping_ = false;
  std::shared_ptr<PendingAnswer> inFlight_;
  std::thread worker_;
};

}  // namespace platform
