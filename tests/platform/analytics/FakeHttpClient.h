#pragma once
// A collector stand-in: answers each request from a script of responses (the last one
// repeats), remembers what it was sent, and lets a test wait for the n-th request. Held,
// it keeps the answers of Send back until the test releases them, the way a slow network
// answers after its caller may be gone.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace analytics_test {

class FakeHttpClient final : public platform::HttpClient {
 public:
  explicit FakeHttpClient(std::vector<platform::HttpResponse> script = {Accepted()}) : script_(std::move(script)) {}

  static platform::HttpResponse Accepted() { return {.status = 200, .body = "{}", .error = ""}; }
  static platform::HttpResponse Status(long status) { return {.status = status, .body = "", .error = ""}; }
  static platform::HttpResponse Unreachable() { return {.status = 0, .body = "", .error = "connection refused"}; }

  void Send(platform::HttpRequest request, platform::HttpCompletion done) override {
    auto response = Answer(std::move(request));
    {
      std::lock_guard lock(mutex_);
      if (holding_) {
        held_.emplace_back(std::move(response), std::move(done));
        return;
      }
    }
    done(std::move(response));
  }

  /// From now on the answers of Send wait for ReleaseAnswers.
  void HoldAnswers() {
    std::lock_guard lock(mutex_);
    holding_ = true;
  }
  /// Delivers the held answers on the calling thread, and answers at once again from then on.
  void ReleaseAnswers() {
    std::vector<std::pair<platform::HttpResponse, platform::HttpCompletion>> held;
    {
      std::lock_guard lock(mutex_);
      holding_ = false;
      held.swap(held_);
    }
    for (auto& [response, done] : held) done(std::move(response));
  }
  platform::HttpResponse SendAndWait(platform::HttpRequest request) override { return Answer(std::move(request)); }

  /// Replaces the script for the requests still to come.
  void SetScript(std::vector<platform::HttpResponse> script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
    next_ = 0;
  }
  std::vector<platform::HttpRequest> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  /// Bodies of the requests that were answered 2xx.
  std::vector<std::string> AcceptedBodies() const {
    std::lock_guard lock(mutex_);
    return accepted_;
  }
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds{10}) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
  }

 private:
  platform::HttpResponse Answer(platform::HttpRequest request) {
    std::lock_guard lock(mutex_);
    auto response = script_[std::min(next_, script_.size() - 1)];
    ++next_;
    if (response.Ok()) accepted_.push_back(request.body);
    requests_.push_back(std::move(request));
    arrived_.notify_all();
    return response;
  }

  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<platform::HttpResponse> script_;
  std::size_t next_ = 0;
  std::vector<platform::HttpRequest> requests_;
  std::vector<std::string> accepted_;
  bool holding_ = false;
  std::vector<std::pair<platform::HttpResponse, platform::HttpCompletion>> held_;
};

}  // namespace analytics_test
