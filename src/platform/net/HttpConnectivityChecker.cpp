/*
 * Polls a check URL from one worker thread and turns each HTTP answer into a status. Run waits
 * until checking is on and the connection is not taken away, lets CheckOnce send a request and
 * wait for its answer, then posts the result under the generation it noted beforehand. mutex_
 * guards the flags shared with the public methods, which interrupt the worker by raising restart_,
 * abandoning the request in flight and notifying wake_.
 */
#include "platform/net/HttpConnectivityChecker.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <string_view>

namespace platform {
namespace {

// A captive portal's login page is small; anything bigger is not our check page either.
constexpr std::size_t kMaxCheckBodyBytes = 64 * 1024;

bool IsModemInterface(std::string_view name) {
  constexpr std::array<std::string_view, 5> kModemPrefixes = {"wwan", "rmnet", "ppp", "ccmni", "wwp"};
  // Only the start of the name counts: "wwan0" is a modem, while "wlan0" matches no prefix and is
  // taken for a local network.
  for (auto prefix : kModemPrefixes)
    if (name.starts_with(prefix)) return true;
  return false;
}

}  // namespace

// The answer slot of one check: the HTTP completion may arrive after the check was given
// up, or after the checker is gone, so it only ever writes here.
struct HttpConnectivityChecker::PendingAnswer {
  std::mutex mutex;
  std::condition_variable arrived;
  std::optional<HttpResponse> response;
  bool abandoned = false;
};

NetworkReachability InterfaceReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool lan = false;
  bool carrier = false;
  for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
    // getifaddrs may list an interface without an address, with ifa_addr null.
    if (!i->ifa_addr || !i->ifa_name) continue;
    const int family = i->ifa_addr->sa_family;
    const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    if (!up || (family != AF_INET && family != AF_INET6)) continue;
    (IsModemInterface(i->ifa_name) ? carrier : lan) = true;
  }
  freeifaddrs(interfaces);
  // Like a phone on Wi-Fi with mobile data on: the local network is the one in use.
  if (lan) return NetworkReachability::ReachableViaLocalAreaNetwork;
  return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

HttpConnectivityChecker::HttpConnectivityChecker(ConnectivitySettings settings, HttpClient& http,
                                                 engine::MainThreadQueue& mainThread,
                                                 ReachabilityReader readReachability)
    : ConnectivityChecker(mainThread),
      settings_(std::move(settings)),
      http_(http),
      readReachability_(std::move(readReachability)),
      worker_([this] { Run(); }) {}

HttpConnectivityChecker::~HttpConnectivityChecker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    AbandonCheckInFlight();
  }
  wake_.notify_all();
  // Run uses this object's members and posts through the base class, so the thread must end before
  // either is destroyed. mutex_ is already released, since the worker needs it to leave its wait.
  worker_.join();
}

NetStatus HttpConnectivityChecker::StatusOf(const HttpResponse& response, const ConnectivitySettings& settings) {
  if (response.status == 0) return NetStatus::NoDNSConnection;
  // With expectedStatus 200, a 302 gives WalledGarden, and so does a 200 whose body broke the size
  // limit: a server answered, but not as expected. An empty expectedBody accepts any body.
  const bool expected = response.error.empty() && response.status == settings.expectedStatus &&
                        (settings.expectedBody.empty() || response.body == settings.expectedBody);
  return expected ? NetStatus::Connected : NetStatus::WalledGarden;
}

void HttpConnectivityChecker::StartContinuousChecking(bool interruptRunning) {
  {
    std::lock_guard lock(mutex_);
    running_ = true;
    if (interruptRunning) {
      NextGeneration();
      // Makes Run discard the current result and skip the interval, while the new generation drops
      // answers already queued.
      restart_ = true;
      AbandonCheckInFlight();
    }
  }
  wake_.notify_all();
}

void HttpConnectivityChecker::SetConnectionTakenAway(bool takenAway) {
  {
    std::lock_guard lock(mutex_);
    if (takenAway == offline_) return;
    offline_ = takenAway;
    SetTakenAwayFlag(takenAway);
    const unsigned generation = NextGeneration();
    restart_ = true;
    AbandonCheckInFlight();
    // Without a connection there is nothing to ask: the answer is known at once. Given
    // back, the next check starts now and answers for itself.
    if (takenAway) PostAnswer(generation, NetStatus::NoDNSConnection, NetworkReachability::NotReachable);
  }
  wake_.notify_all();
}

void HttpConnectivityChecker::AbandonCheckInFlight() {
  if (!inFlight_) return;
  {
    std::lock_guard answerLock(inFlight_->mutex);
    // Set under the slot's mutex, so the waiting worker cannot miss it between testing its
    // condition and going to sleep.
    inFlight_->abandoned = true;
  }
  inFlight_->arrived.notify_all();
}

void HttpConnectivityChecker::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait(lock, [this] { return stopping_ || (running_ && !offline_); });
    if (stopping_) break;
    restart_ = false;
    // Noted before the request goes out, so an interruption during the check leaves this number
    // stale.
    const unsigned generation = Generation();
    const auto status = CheckOnce(lock);
    if (stopping_) break;
    if (status && !restart_) {
      lock.unlock();
      const NetworkReachability reachability = readReachability_();
      lock.lock();
      // The interfaces were read without the lock, so an interruption may have come in the
      // meantime.
      if (!restart_) PostAnswer(generation, *status, reachability);
    }
    // The interval counts from the end of a check. A raised restart_ ends the wait at once, even
    // if it was set while the check was still running.
    wake_.wait_for(lock, settings_.interval, [this] { return stopping_ || restart_; });
  }
}

std::optional<NetStatus> HttpConnectivityChecker::CheckOnce(std::unique_lock<std::mutex>& lock) {
  auto pending = std::make_shared<PendingAnswer>();
  inFlight_ = pending;
  HttpRequest request;
  request.url = settings_.url;
  request.connectTimeout = settings_.timeout;
  request.totalTimeout = settings_.timeout;
  request.maxBodyBytes = kMaxCheckBodyBytes;
  // Released for the request and the wait, so the public methods can take mutex_ and abandon the
  // check.
  lock.unlock();
  http_.Send(std::move(request), [pending](HttpResponse response) {
    {
      std::lock_guard answerLock(pending->mutex);
      pending->response = std::move(response);
    }
    pending->arrived.notify_all();
  });
  std::optional<NetStatus> status;
  {
    std::unique_lock answerLock(pending->mutex);
    pending->arrived.wait(answerLock, [&] { return pending->response || pending->abandoned; });
    // Abandonment wins even if a response has arrived too; the empty status tells Run to post
    // nothing.
    if (!pending->abandoned) status = StatusOf(*pending->response, settings_);
  }
  // Taken only after the slot's mutex is released: AbandonCheckInFlight locks mutex_ first and the
  // slot second, and the reverse order here could deadlock.
  lock.lock();
  inFlight_.reset();
  return status;
}

}  // namespace platform
