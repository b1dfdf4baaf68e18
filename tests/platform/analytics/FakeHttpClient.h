#pragma once
// A collector stand-in: answers each request from a script of responses (the last one
// repeats), remembers what it was sent, and lets a test wait for the n-th request.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/net/HttpClient.h"

namespace analytics_test {

class FakeHttpClient final : public platform::HttpClient {
 public:
  explicit FakeHttpClient(std::vector<platform::HttpResponse> script = {Accepted()}) : script_(std::move(script)) {}

  static platform::HttpResponse Accepted() { return {.status = 200, .body = "{}", .error = ""}; }
  static platform::HttpResponse Status(long status) { return {.status = status, .body = "", .error = ""}; }
  static platform::HttpResponse Unreachable() { return {.status = 0, .body = "", .error = "connection refused"}; }

  void Send(platform::HttpRequest request, platform::HttpCompletion done) override { done(Answer(std::move(request))); }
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
};

}  // namespace analytics_test
