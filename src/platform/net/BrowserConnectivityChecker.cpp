#include "platform/net/BrowserConnectivityChecker.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/MainLoopTasks.h"

namespace platform {
namespace {

EM_JS(int, BrowserOnline, (), { return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0; });

EM_JS(char*, PageAddress, (), {
  const url = new URL(location.href);
  url.search = "";
  url.hash = "";
  return stringToNewUTF8(url.href);
});

std::string PageCheckUrl() {
  char* text = PageAddress();
  std::string url(text);
  std::free(text);
  return url;
}

NetworkReachability BrowserReachability() {
  return BrowserOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace

BrowserConnectivityChecker::BrowserConnectivityChecker(ConnectivitySettings settings, HttpClient& http,
                                                       engine::MainThreadQueue& mainThread)
    : ConnectivityChecker(mainThread), settings_(std::move(settings)), http_(http) {
  if (settings_.url.empty()) {
    settings_.url = PageCheckUrl();
    settings_.expectedStatus = 200;
    settings_.expectedBody.clear();
  }
  task_ = engine::MainLoopTasks::Add([this] { Step(); });
}

BrowserConnectivityChecker::~BrowserConnectivityChecker() {
  *alive_ = false;
  engine::MainLoopTasks::Remove(task_);
}

void BrowserConnectivityChecker::StartContinuousChecking(bool interruptRunning) {
  running_ = true;
  if (!interruptRunning) return;
  NextGeneration();  // the answer in flight, if any, is stale
  inFlight_ = false;
  nextCheck_ = {};
}

void BrowserConnectivityChecker::SetConnectionTakenAway(bool takenAway) {
  if (takenAway == ConnectionTakenAway()) return;
  SetTakenAwayFlag(takenAway);
  const unsigned generation = NextGeneration();
  inFlight_ = false;
  nextCheck_ = {};
  if (takenAway) PostAnswer(generation, NetStatus::NoDNSConnection, NetworkReachability::NotReachable);
}

void BrowserConnectivityChecker::Step() {
  if (!running_ || inFlight_ || ConnectionTakenAway() || Clock::now() < nextCheck_) return;
  Check();
}

void BrowserConnectivityChecker::Check() {
  const unsigned generation = Generation();
  if (!BrowserOnline()) {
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
  http_.Send(std::move(request), [this, alive = alive_, generation](HttpResponse response) {
    if (!*alive || generation != Generation()) return;
    inFlight_ = false;
    nextCheck_ = Clock::now() + settings_.interval;
    PostAnswer(generation, HttpConnectivityChecker::StatusOf(response, settings_), BrowserReachability());
  });
}

}  // namespace platform
