/*
 * Runs the connectivity check from the frame loop. A main-loop task calls Step, which starts a
 * check once one is due, and the completion of its request turns the answer into a status and
 * posts it. A check remembers the generation it began under, and a restart or a change of the
 * taken-away flag begins a new one, so a late answer to an older check is dropped. The flags here
 * have no lock, so calls and completions belong on the main thread.
 */
#include "platform/net/MainLoopConnectivityChecker.h"

#include "engine/core/MainLoopTasks.h"

namespace platform {

MainLoopConnectivityChecker::MainLoopConnectivityChecker(ConnectivitySettings settings, HttpClient& http,
                                                         engine::MainThreadQueue& mainThread, HostNetwork host)
    : ConnectivityChecker(mainThread), settings_(std::move(settings)), http_(http), host_(std::move(host)) {
  if (settings_.url.empty()) {
    settings_.url = host_.ownAddress;
    settings_.expectedStatus = 200;
    settings_.expectedBody.clear();
  }
  task_ = engine::MainLoopTasks::Add([this] { Step(); });
}

MainLoopConnectivityChecker::~MainLoopConnectivityChecker() {
  *alive_ = false;
  engine::MainLoopTasks::Remove(task_);
}

void MainLoopConnectivityChecker::StartContinuousChecking(bool interruptRunning) {
  running_ = true;
  if (!interruptRunning) return;
  NextGeneration();  // the answer in flight, if any, is stale
  // The stale completion returns before it clears this flag, so without the reset Step would never
  // check again.
  inFlight_ = false;
  nextCheck_ = {};
}

void MainLoopConnectivityChecker::SetConnectionTakenAway(bool takenAway) {
  if (takenAway == ConnectionTakenAway()) return;
  SetTakenAwayFlag(takenAway);
  const unsigned generation = NextGeneration();
  inFlight_ = false;
  nextCheck_ = {};
  // Step starts no check while the connection is taken away, so the status has to be posted here.
  if (takenAway) PostAnswer(generation, NetStatus::NoDNSConnection, NetworkReachability::NotReachable);
}

NetworkReachability MainLoopConnectivityChecker::HostReachability() const {
  return host_.online() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void MainLoopConnectivityChecker::Step() {
  if (!running_ || inFlight_ || ConnectionTakenAway() || Clock::now() < nextCheck_) return;
  Check();
}

void MainLoopConnectivityChecker::Check() {
  const unsigned generation = Generation();
  if (!host_.online()) {
    PostAnswer(generation, NetStatus::NoDNSConnection, NetworkReachability::NotReachable);
    nextCheck_ = Clock::now() + settings_.interval;
    return;
  }
  inFlight_ = true;
  HttpRequest request;
  request.url = settings_.url;
  request.connectTimeout = settings_.timeout;
  request.totalTimeout = settings_.timeout;
  request.maxBodyBytes = 1u << 20;
  // `alive` is a shared copy tested before any member is read, because `this` may be gone when the
  // answer comes.
  http_.Send(std::move(request), [this, alive = alive_, generation](HttpResponse response) {
    if (!*alive || generation != Generation()) return;
    inFlight_ = false;
    nextCheck_ = Clock::now() + settings_.interval;
    PostAnswer(generation, HttpConnectivityChecker::StatusOf(response, settings_), HostReachability());
  });
}

}  // namespace platform
