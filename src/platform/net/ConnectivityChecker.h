#pragma once
// The connectivity-check package the game watches: a status of the last check and the
// device's network reachability, both read on the main thread, with an event when the
// status changes. Checks run elsewhere; their answers reach the game only through the
// engine's main-thread queue, in the frame after they arrive.
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace engine {
class MainThreadQueue;
}

namespace platform {

enum class NetStatus { PendingCheck, NoDNSConnection, WalledGarden, Connected };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

std::string_view NetStatusName(NetStatus status);
std::string_view ReachabilityName(NetworkReachability reachability);

class ConnectivityChecker {
 public:
  using StatusListener = std::function<void(NetStatus)>;

  explicit ConnectivityChecker(engine::MainThreadQueue& mainThread);
  virtual ~ConnectivityChecker();
  ConnectivityChecker(const ConnectivityChecker&) = delete;
  ConnectivityChecker& operator=(const ConnectivityChecker&) = delete;

  /// Checks again and again until stopped, also after a success; `interruptRunning`
  /// abandons a check in flight and starts over at once.
  virtual void StartContinuousChecking(bool interruptRunning) = 0;
  /// Takes the device's connection away (true) or gives it back (false), as switching the
  /// network off would: for scripted play and tests. The change arrives like any answer.
  virtual void SetConnectionTakenAway(bool takenAway) = 0;
  bool ConnectionTakenAway() const { return takenAway_; }

  /// The status of the last check that reached the main thread.
  NetStatus Status() const { return status_; }
  /// How the device reaches a network, as of the last check.
  NetworkReachability Reachability() const { return reachability_; }

  /// Calls `listener` on the main thread whenever the status changes; returns its id.
  int AddStatusChanged(StatusListener listener);
  void RemoveStatusChanged(int id);

 protected:
  /// Hands an answer to the main thread. Answers of an earlier generation (a check that was
  /// interrupted, or in flight when the connection was taken away) are dropped there.
  void PostAnswer(unsigned generation, NetStatus status, NetworkReachability reachability);
  /// Starts a new generation: every answer posted before it is stale from now on.
  unsigned NextGeneration();
  unsigned Generation() const;
  void SetTakenAwayFlag(bool takenAway) { takenAway_ = takenAway; }

 private:
  struct Shared;
  void Publish(NetStatus status, NetworkReachability reachability);

  engine::MainThreadQueue& mainThread_;
  std::shared_ptr<Shared> shared_;
  NetStatus status_ = NetStatus::PendingCheck;
  NetworkReachability reachability_ = NetworkReachability::NotReachable;
  bool takenAway_ = false;
  std::map<int, StatusListener> listeners_;
  int nextListener_ = 1;
};

/// For runs that must not depend on the network (headless tests and bots without a check
/// URL): the device counts as connected over a local network until the connection is
/// taken away.
class AssumedConnectivity final : public ConnectivityChecker {
 public:
  using ConnectivityChecker::ConnectivityChecker;
  void StartContinuousChecking(bool interruptRunning) override;
  void SetConnectionTakenAway(bool takenAway) override;

 private:
  void Answer();
};

}  // namespace platform
