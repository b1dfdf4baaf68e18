// HttpClient on the browser's fetch. There are no worker threads in the page: requests run
// inside the browser, and their answers wait for the next frame, where a main-loop task
// (engine::MainLoopTasks) runs the completions. The browser's answer arrives while the game
// is paused between frames (asyncified), and code run then must not pause again: a
// completion that commits to a file in the data folder pauses for the page's storage
// (fsync), which there would tangle two pauses and crash the page.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/MainLoopTasks.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"

namespace platform {
namespace {

struct Answer {
  HttpResponse response;
  HttpCompletion done;
};
using Answers = std::vector<Answer>;

// What one request needs until the browser answers. The answers belong to the client: once
// it is gone, an answer arriving later is dropped instead of reaching freed code.
struct PendingFetch {
  std::weak_ptr<Answers> answers;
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

// Called by the browser between frames: only keeps the answer for the next frame.
void Finished(emscripten_fetch_t* fetch) {
  std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(fetch->userData));
  HttpResponse response = ResponseOf(fetch, pending->request);
  emscripten_fetch_close(fetch);
  if (auto answers = pending->answers.lock()) answers->push_back({std::move(response), std::move(pending->done)});
}

class BrowserHttpClient final : public HttpClient {
 public:
  BrowserHttpClient() : task_(engine::MainLoopTasks::Add([this] { Deliver(); })) {}
  ~BrowserHttpClient() override { engine::MainLoopTasks::Remove(task_); }

  /// The answer, and a refusal too, comes in a later frame, never inside Send.
  void Send(HttpRequest request, HttpCompletion done) override {
    if (std::string refusal = Refusal(request); !refusal.empty()) {
      HttpResponse response;
      response.error = std::move(refusal);
      answers_->push_back({std::move(response), std::move(done)});
      return;
    }
    Start(std::move(request), std::move(done));
  }

  // Waits by handing the browser its event loop (the build is asyncified), so the answer
  // can arrive; the page stays alive meanwhile.
  HttpResponse SendAndWait(HttpRequest request) override {
    auto result = std::make_shared<std::optional<HttpResponse>>();
    Send(std::move(request), [result](HttpResponse response) { *result = std::move(response); });
    while (!result->has_value()) {
      emscripten_sleep(5);
      Deliver();
    }
    return std::move(**result);
  }

 private:
  static std::string Refusal(const HttpRequest& request) {
    if (request.method != "GET" && request.method != "POST") return "unsupported method " + request.method;
    if (std::string refusal = UrlPolicy::Refusal(request.url); !refusal.empty()) return request.url + ": " + refusal;
    return {};
  }

  // The completions of the answers that came in since the last frame; one that sends again
  // is answered in a later frame.
  void Deliver() {
    if (answers_->empty()) return;
    Answers ready;
    ready.swap(*answers_);
    for (auto& answer : ready)
      if (answer.done) answer.done(std::move(answer.response));
  }

  void Start(HttpRequest request, HttpCompletion done) {
    auto pending = std::make_unique<PendingFetch>();
    pending->answers = answers_;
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

  std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
  engine::MainLoopTasks::Id task_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient() { return std::make_unique<BrowserHttpClient>(); }

}  // namespace platform
