#pragma once
// One HttpRequest as a libcurl transfer, with the rules every request of the game follows
// (the URL policy, verified TLS, no redirects, the body limit, the timeouts). The threaded
// client performs it on a worker; the main-loop client steps it from the frame loop.
#include <curl/curl.h>

#include <atomic>
#include <memory>

#include "platform/net/HttpClient.h"

namespace platform {

class CurlTransfer {
 public:
  /// A transfer ready to perform, or nothing with `refusal` saying why the request may not
  /// go out (a method or URL the rules refuse, no curl handle). While `abort` is set,
  /// the running transfer stops at its next progress call.
  static std::unique_ptr<CurlTransfer> Prepare(HttpRequest request, const std::atomic<bool>* abort,
                                               HttpResponse& refusal);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Easy() const { return easy_; }
  /// The answer once curl reports `code`: a partial answer is no answer.
  HttpResponse Finish(CURLcode code);

 private:
  explicit CurlTransfer(HttpRequest request, const std::atomic<bool>* abort);
  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user);
  static int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  void Configure();

  HttpRequest request_;  // curl reads the URL and the POST body from here while it runs
  const std::atomic<bool>* abort_;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string body_;
  bool tooLong_ = false;
};

/// curl_global_init, once per process, before the first handle.
void InitCurlOnce();

}  // namespace platform
