/*
 * Wraps one HTTP request in a curl easy handle. Prepare checks the method and URL, creates the
 * handle and configures it; the caller then runs Easy() and passes curl's result code to Finish.
 * While the transfer runs, curl calls back into WriteBody to collect the body and into Progress to
 * ask whether to stop.
 */
#include "platform/net/CurlTransfer.h"

#include <mutex>
#include <utility>

#include "platform/net/UrlPolicy.h"

namespace platform {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::unique_ptr<CurlTransfer> CurlTransfer::Prepare(HttpRequest request, const std::atomic<bool>* abort,
                                                    HttpResponse& refusal) {
  // Cleared first, so error is filled only when nothing is returned.
  refusal = {};
  if (request.method != "GET" && request.method != "POST") {
    refusal.error = "unsupported method " + request.method;
    return nullptr;
  }
  if (std::string why = UrlPolicy::Refusal(request.url); !why.empty()) {
    refusal.error = request.url + ": " + why;
    return nullptr;
  }
  InitCurlOnce();
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(std::move(request), abort));
  if (!transfer->easy_) {
    refusal.error = "could not start a transfer";
    return nullptr;
  }
  transfer->Configure();
  return transfer;
}

CurlTransfer::CurlTransfer(HttpRequest request, const std::atomic<bool>* abort)
    : request_(std::move(request)), abort_(abort), easy_(curl_easy_init()) {}

CurlTransfer::~CurlTransfer() {
  // The handle goes first because it still points at the header list, which curl does not copy.
  if (easy_) curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
}

std::size_t CurlTransfer::WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<CurlTransfer*>(user);
  const std::size_t bytes = size * count;
  // A body of exactly the limit passes: with a limit of 100 and 90 bytes held, 10 more are kept,
  // but 11 more fail the transfer.
  if (transfer.body_.size() + bytes > transfer.request_.maxBodyBytes) {
    transfer.tooLong_ = true;
    return 0;  // makes curl fail the transfer with CURLE_WRITE_ERROR
  }
  transfer.body_.append(data, bytes);
  return bytes;
}

int CurlTransfer::Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<CurlTransfer*>(user);
  // A nonzero return makes curl end the transfer with an error. A null abort_ means the transfer
  // cannot be aborted this way.
  return transfer.abort_ && transfer.abort_->load() ? 1 : 0;
}

void CurlTransfer::Configure() {
  for (const auto& [name, value] : request_.headers) {
    const std::string line = name + ": " + value;
    // curl_slist_append copies the line but returns null on failure; keeping the old pointer then
    // leaves the list intact for the destructor to free.
    if (curl_slist* grown = curl_slist_append(headers_, line.c_str())) headers_ = grown;
  }
  curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect could lead from https to plain http elsewhere; the servers we talk to have
  // no reason to redirect, so we do not follow.
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 requires the certificate to match the host name; verifying the peer alone would accept a
  // valid certificate of another host.
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for timeouts, which is not thread-safe when transfers run on
  // several threads.
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout.count()));
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.totalTimeout.count()));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::WriteBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::Progress);
  curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
  // curl leaves progress calls off by default; without this Progress would not run and abort_
  // would have no effect.
  curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  if (request_.method == "POST") {
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // curl keeps only this pointer, so request_.body must stay unchanged until the transfer ends.
    // The explicit size lets the body contain zero bytes.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
  }
}

HttpResponse CurlTransfer::Finish(CURLcode code) {
  HttpResponse response;
  // Read before the code is checked, so a transfer that fails after the headers still reports its
  // status; it stays 0 when no answer came.
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
  if (code != CURLE_OK) {
    // A partial answer is no answer: callers must not mistake a cut-off body for data.
    response.error = tooLong_ ? "the answer is longer than " + std::to_string(request_.maxBodyBytes) + " bytes"
                              : std::string(curl_easy_strerror(code));
    return response;
  }
  response.body = std::move(body_);
  return response;
}

}  // namespace platform
