#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <utility>

#include "platform/net/UrlPolicy.h"

namespace platform {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  std::string body;
  std::size_t maxBody = 0;
  bool tooLong = false;
  const std::atomic<bool>* abort = nullptr;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.body.size() + bytes > transfer.maxBody) {
    transfer.tooLong = true;
    return 0;  // makes curl fail the transfer with CURLE_WRITE_ERROR
  }
  transfer.body.append(data, bytes);
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<Transfer*>(user);
  return transfer.abort && transfer.abort->load() ? 1 : 0;
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void Configure(CURL* easy, const HttpRequest& request, Transfer& transfer, curl_slist* headers) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect could lead from https to plain http elsewhere; the servers we talk to have
  // no reason to redirect, so we do not follow.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  if (request.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
}

HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* abort) {
  HttpResponse response;
  if (request.method != "GET" && request.method != "POST") {
    response.error = "unsupported method " + request.method;
    return response;
  }
  if (std::string refusal = UrlPolicy::Refusal(request.url); !refusal.empty()) {
    response.error = request.url + ": " + refusal;
    return response;
  }
  InitCurlOnce();
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) {
    response.error = "could not start a transfer";
    return response;
  }
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    const std::string line = name + ": " + value;
    if (curl_slist* grown = curl_slist_append(list, line.c_str())) list = grown;
  }
  std::unique_ptr<curl_slist, ListDeleter> headers(list);
  Transfer transfer;
  transfer.maxBody = request.maxBodyBytes;
  transfer.abort = abort;
  Configure(easy.get(), request, transfer, headers.get());
  const CURLcode code = curl_easy_perform(easy.get());
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
  if (code != CURLE_OK) {
    // A partial answer is no answer: callers must not mistake a cut-off body for data.
    response.error = transfer.tooLong ? "the answer is longer than " + std::to_string(request.maxBodyBytes) + " bytes"
                                      : std::string(curl_easy_strerror(code));
    return response;
  }
  response.body = std::move(transfer.body);
  return response;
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
  for (auto& worker : workers)
    if (worker.thread.joinable()) worker.thread.join();
}

void CurlHttpClient::Send(HttpRequest request, HttpCompletion done) {
  std::lock_guard lock(mutex_);
  ReapFinished();
  if (stopping_) return;
  auto& worker = workers_.emplace_back();
  worker.thread = std::thread([this, &worker, request = std::move(request), done = std::move(done)]() mutable {
    HttpResponse response = Perform(request, &stopping_);
    if (!stopping_ && done) done(std::move(response));
    std::lock_guard finishedLock(mutex_);
    worker.finished = true;
  });
}

HttpResponse CurlHttpClient::SendAndWait(HttpRequest request) { return Perform(request, &stopping_); }

void CurlHttpClient::ReapFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->finished) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

std::unique_ptr<HttpClient> MakeCurlHttpClient() { return std::make_unique<CurlHttpClient>(); }

std::unique_ptr<HttpClient> MakeHttpClient() { return MakeCurlHttpClient(); }

}  // namespace platform
