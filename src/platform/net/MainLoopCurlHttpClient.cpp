/*
 * Drives libcurl's multi interface from a main-loop task. Send attaches a prepared transfer and
 * files it under its easy handle, Step advances what is attached and matches curl's finished
 * messages back to the callbacks by that handle. Requests that could not start wait in a list of
 * their own, which the next Step answers.
 */
#include "platform/net/MainLoopCurlHttpClient.h"

#include <curl/curl.h>

#include "engine/core/MainLoopTasks.h"
#include "platform/net/CurlTransfer.h"

namespace platform {
namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

MainLoopCurlHttpClient::MainLoopCurlHttpClient() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  task_ = engine::MainLoopTasks::Add([this] { Step(); });
}

MainLoopCurlHttpClient::~MainLoopCurlHttpClient() {
  engine::MainLoopTasks::Remove(task_);
  // Each easy handle leaves the multi handle before clear() destroys its transfer and before the
  // multi handle itself is cleaned up.
  for (auto& [easy, running] : running_) curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(easy));
  running_.clear();
  curl_multi_cleanup(Multi(multi_));
}

void MainLoopCurlHttpClient::Send(HttpRequest request, HttpCompletion done) {
  HttpResponse refusal;
  auto transfer = CurlTransfer::Prepare(std::move(request), nullptr, refusal);
  if (!transfer || !multi_ || curl_multi_add_handle(Multi(multi_), transfer->Easy()) != CURLM_OK) {
    // A reason given by Prepare is kept; this text covers a missing multi handle or a failed
    // attach.
    if (refusal.error.empty()) refusal.error = "could not start a transfer";
    refused_.emplace_back(std::move(refusal), std::move(done));
    return;
  }
  // Read before the transfer is moved away; it is the key Step looks up.
  CURL* easy = transfer->Easy();
  running_.emplace(easy, Running{std::move(transfer), std::move(done)});
}

HttpResponse MainLoopCurlHttpClient::SendAndWait(HttpRequest request) {
  HttpResponse refusal;
  auto transfer = CurlTransfer::Prepare(std::move(request), nullptr, refusal);
  if (!transfer) return refusal;
  // Bypasses the multi handle, so the caller blocks until this transfer ends and the queued ones
  // do not advance meanwhile.
  return transfer->Finish(curl_easy_perform(transfer->Easy()));
}

void MainLoopCurlHttpClient::Step() {
  std::vector<std::pair<HttpResponse, HttpCompletion>> finished;
  // Swapping empties the member first, so a refusal caused by a completion below waits for the
  // next step instead of growing the list being walked.
  finished.swap(refused_);
  if (!running_.empty()) {
    int stillRunning = 0;
    curl_multi_perform(Multi(multi_), &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto node = running_.extract(message->easy_handle);
      if (node.empty()) continue;
      curl_multi_remove_handle(Multi(multi_), message->easy_handle);
      finished.emplace_back(node.mapped().transfer->Finish(message->data.result), std::move(node.mapped().done));
    }
  }
  // Completions run last: one may send the next request, which must not change the
  // transfers this step is still reading.
  for (auto& [response, done] : finished)
    if (done) done(std::move(response));
}

}  // namespace platform
