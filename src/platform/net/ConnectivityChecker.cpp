/*
 * Carries check results from any thread to listeners on the main thread. A checker takes a number
 * from NextGeneration and hands it to PostAnswer with its result; the queued task compares it with
 * the current generation and calls Publish only if they still match. AssumedConnectivity uses the
 * same path with fixed answers instead of real checks.
 */
#include "platform/net/ConnectivityChecker.h"

#include <atomic>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace platform {

// What a posted answer needs to know about its checker: whether it still exists, and the
// generation answers must carry to count.
struct ConnectivityChecker::Shared {
  std::atomic<unsigned> generation{0};
  ConnectivityChecker* owner = nullptr;  // main thread only; null once the checker is gone
};

std::string_view NetStatusName(NetStatus status) {
  // Without a default case the compiler can warn about an enumerator that has no name here; the
  // final return serves values outside the enum.
  switch (status) {
    case NetStatus::PendingCheck: return "PendingCheck";
    case NetStatus::NoDNSConnection: return "NoDNSConnection";
    case NetStatus::WalledGarden: return "WalledGarden";
    case NetStatus::Connected: return "Connected";
  }
  return "Unknown";
}

std::string_view ReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "Unknown";
}

ConnectivityChecker::ConnectivityChecker(engine::MainThreadQueue& mainThread)
    : mainThread_(mainThread), shared_(std::make_shared<Shared>()) {
  shared_->owner = this;
}

// Queued tasks read owner without a lock, so the checker must be destroyed on the main thread.
ConnectivityChecker::~ConnectivityChecker() { shared_->owner = nullptr; }

int ConnectivityChecker::AddStatusChanged(StatusListener listener) {
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void ConnectivityChecker::RemoveStatusChanged(int id) { listeners_.erase(id); }

unsigned ConnectivityChecker::NextGeneration() { return ++shared_->generation; }

unsigned ConnectivityChecker::Generation() const { return shared_->generation.load(); }

void ConnectivityChecker::PostAnswer(unsigned generation, NetStatus status, NetworkReachability reachability) {
  // The task holds its own reference to Shared rather than the checker, so it can run after the
  // checker is gone.
  mainThread_.Post([shared = shared_, generation, status, reachability] {
    // An answer posted under generation 3 is dropped here once NextGeneration has made it 4, even
    // if it was already queued.
    if (!shared->owner || generation != shared->generation.load()) return;
    shared->owner->Publish(status, reachability);
  });
}

void ConnectivityChecker::Publish(NetStatus status, NetworkReachability reachability) {
  // Stored even when the status stays the same, so a move from local network to carrier data shows
  // in Reachability() without an event.
  reachability_ = reachability;
  if (status == status_) return;
  status_ = status;
  // A listener may unsubscribe (or subscribe) while being told.
  std::vector<StatusListener> toTell;
  // Calling copies keeps the loop valid while the map changes; a listener added meanwhile first
  // hears of the next change.
  for (const auto& [id, listener] : listeners_) toTell.push_back(listener);
  for (auto& listener : toTell) listener(status);
}

void AssumedConnectivity::StartContinuousChecking(bool) { Answer(); }

void AssumedConnectivity::SetConnectionTakenAway(bool takenAway) {
  SetTakenAwayFlag(takenAway);
  Answer();
}

void AssumedConnectivity::Answer() {
  // A new number per answer means the last call wins: if Connected is queued as 1 and the
  // connection is then taken away as 2, only 2 is published.
  const unsigned generation = NextGeneration();
  if (ConnectionTakenAway()) {
    PostAnswer(generation, NetStatus::NoDNSConnection, NetworkReachability::NotReachable);
  } else {
    PostAnswer(generation, NetStatus::Connected, NetworkReachability::ReachableViaLocalAreaNetwork);
  }
}

}  // namespace platform
