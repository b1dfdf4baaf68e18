// HttpClient on the browser's fetch. There are no worker threads in the page: requests run
// inside the browser and complete on the main thread between frames.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"

namespace platform {
namespace {

// What one request needs until the browser answers; the alive flag is the client's, so an
// answer arriving after the client is gone is dropped instead of calling into freed code.
struct PendingFetch {
  std::shared_ptr<bool> clientAlive;
  HttpRequest request;
  std::vector<std::string> headerText;
  std::vector<const char*> headerList;
  HttpCompletion done;
};

HttpResponse ResponseOf(const emscripten_fetch_t* fetch, const HttpRequest& request) {
  HttpResponse response;
  response.status = fetch->status;
  if (fetch->status == 0) {
    response.error = request.url + ": no answer (network error, refused or blocked by the browser)";
    return response;
  }
  if (static_cast<std::size_t>(fetch->numBytes) > request.maxBodyBytes) {
    response.error = "the answer is longer than " + std::to_string(request.maxBodyBytes) + " bytes";
    return response;
  }
  if (fetch->data) response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  return response;
}

void Finished(emscripten_fetch_t* fetch) {
  std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(fetch->userData));
  HttpResponse response = ResponseOf(fetch, pending->request);
  emscripten_fetch_close(fetch);
  if (*pending->clientAlive && pending->done) pending->done(std::move(response));
}

class BrowserHttpClient final : public HttpClient {
 public:
  ~BrowserHttpClient() override { *alive_ = false; }

  void Send(HttpRequest request, HttpCompletion done) override {
    if (std::string refusal = Refusal(request); !refusal.empty()) {
      HttpResponse response;
      response.error = std::move(refusal);
      if (done) done(std::move(response));
      return;
    }
    Start(std::move(request), std::move(done));
  }

  // Waits by handing the browser its event loop (the build is asyncified), so the answer
  // can arrive; the page stays alive meanwhile.
  HttpResponse SendAndWait(HttpRequest request) override {
    auto result = std::make_shared<std::optional<HttpResponse>>();
    Send(std::move(request), [result](HttpResponse response) { *result = std::move(response); });
    while (!result->has_value()) emscripten_sleep(5);
    return std::move(**result);
  }

 private:
  static std::string Refusal(const HttpRequest& request) {
    if (request.method != "GET" && request.method != "POST") return "unsupported method " + request.method;
    if (std::string refusal = UrlPolicy::Refusal(request.url); !refusal.empty()) return request.url + ": " + refusal;
    return {};
  }

  void Start(HttpRequest request, HttpCompletion done) {
    auto pending = std::make_unique<PendingFetch>();
    pending->clientAlive = alive_;
    pending->request = std::move(request);
    pending->done = std::move(done);
    for (const auto& [name, value] : pending->request.headers) {
      pending->headerText.push_back(name);
      pending->headerText.push_back(value);
    }
    for (const auto& text : pending->headerText) pending->headerList.push_back(text.c_str());
    pending->headerList.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, pending->request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(pending->request.totalTimeout.count());
    attr.requestHeaders = pending->headerList.data();
    if (pending->request.method == "POST") {
      attr.requestData = pending->request.body.data();
      attr.requestDataSize = pending->request.body.size();
    }
    attr.onsuccess = &Finished;
    attr.onerror = &Finished;
    attr.userData = pending.get();
    const std::string url = pending->request.url;
    pending.release();  // Finished takes it back
    emscripten_fetch(&attr, url.c_str());
  }

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient() { return std::make_unique<BrowserHttpClient>(); }

}  // namespace platform
