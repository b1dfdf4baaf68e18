#pragma once
// HttpClient on libcurl. Each request runs on a thread of its own so a slow server holds
// up nobody else; the destructor aborts what is still running and joins every thread, so
// no completion can outlive the client.
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "platform/net/HttpClient.h"

namespace platform {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  /// Starts the request on a worker thread; `done` runs on that thread.
  void Send(HttpRequest request, HttpCompletion done) override;
  /// Runs the request on the calling thread.
  HttpResponse SendAndWait(HttpRequest request) override;

 private:
  struct Worker {
    std::thread thread;
    bool finished = false;
  };
  void ReapFinished();

  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::list<Worker> workers_;
};

}  // namespace platform
