/*
 * Runs each sent request as a blocking curl transfer on its own thread. Workers stay in a list
 * until a later Send reaps them or the destructor joins them, and stopping_ serves as the abort
 * flag of every transfer.
 */
#include "platform/net/CurlHttpClient.h"

#include <utility>

#include "platform/net/CurlTransfer.h"

namespace platform {
namespace {

HttpResponse Perform(HttpRequest request, const std::atomic<bool>* abort) {
  HttpResponse refusal;
  auto transfer = CurlTransfer::Prepare(std::move(request), abort, refusal);
  if (!transfer) return refusal;
  return transfer->Finish(curl_easy_perform(transfer->Easy()));
}

}  // namespace

CurlHttpClient::CurlHttpClient() { InitCurlOnce(); }

CurlHttpClient::~CurlHttpClient() {
  stopping_ = true;
  std::list<Worker> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  // Joined without mutex_, which each worker takes as its last step. Swapping a std::list keeps
  // its nodes in place, so the workers' references stay valid.
  for (auto& worker : workers)
    if (worker.thread.joinable()) worker.thread.join();
}

void CurlHttpClient::Send(HttpRequest request, HttpCompletion done) {
  std::lock_guard lock(mutex_);
  ReapFinished();
  if (stopping_) return;
  auto& worker = workers_.emplace_back();
  worker.thread = std::thread([this, &worker, request = std::move(request), done = std::move(done)]() mutable {
    HttpResponse response = Perform(std::move(request), &stopping_);
    // The completion runs before mutex_ is taken, so it may call Send itself.
    if (!stopping_ && done) done(std::move(response));
    std::lock_guard finishedLock(mutex_);
    worker.finished = true;
  });
}

HttpResponse CurlHttpClient::SendAndWait(HttpRequest request) { return Perform(std::move(request), &stopping_); }

void CurlHttpClient::ReapFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->finished) {
      // finished is set under mutex_, which the caller holds here, so the thread has nothing left
      // but to exit and the join is brief.
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

std::unique_ptr<HttpClient> MakeCurlHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace platform
