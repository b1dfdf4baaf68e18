#include "platform/remoteconfig/HttpRemoteConfigClient.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "platform/remoteconfig/ConfigValuesFile.h"

namespace platform {

struct HttpRemoteConfigClient::Shared {
  HttpRemoteConfigClient* client = nullptr;  // null once the client is gone (main thread only)
};

HttpRemoteConfigClient::HttpRemoteConfigClient(RemoteConfigSettings settings, HttpClient& http,
                                               engine::MainThreadQueue& mainThread)
    : settings_(std::move(settings)), http_(http), mainThread_(mainThread), shared_(std::make_shared<Shared>()) {
  shared_->client = this;
}

HttpRemoteConfigClient::~HttpRemoteConfigClient() { shared_->client = nullptr; }

void HttpRemoteConfigClient::FetchConfigs(const ConfigAttributes&, const ConfigAttributes&) {
  bool cacheDelivered = false;
  if (!settings_.cacheFile.empty()) {
    std::string error;
    auto cached = ConfigValuesFile::Load(settings_.cacheFile, error);
    if (cached && settings_.accept && !settings_.accept(*cached, error)) {
      // Exactly as if there were no cache: the built-in configuration until a good answer.
      engine::log::Warning("remote config: ignoring the cached configuration, the game rejects it (" + error + ")");
      cached.reset();
      error.clear();
    }
    if (cached) {
      cacheDelivered = true;
      mainThread_.Post([shared = shared_, values = std::move(*cached)]() mutable {
        if (shared->client) shared->client->Complete(std::move(values), ConfigOrigin::Cached);
      });
    } else if (!error.empty()) {
      engine::log::Warning("remote config: ignoring the damaged cache " + error);
    }
  }
  Fetch(cacheDelivered);
}

void HttpRemoteConfigClient::Fetch(bool cacheDelivered) {
  auto fallBack = [this, cacheDelivered] {
    // Nothing new: the cached answer (if any) stands; without one the game is told so.
    if (cacheDelivered) return;
    mainThread_.Post([shared = shared_] {
      if (shared->client) shared->client->Complete({}, ConfigOrigin::Default);
    });
  };
  if (settings_.url.empty()) {
    fallBack();
    return;
  }
  HttpRequest request;
  request.url = settings_.url;
  request.headers["Accept"] = "application/json";
  request.connectTimeout = settings_.connectTimeout;
  request.totalTimeout = settings_.totalTimeout;
  // The completion runs on the HTTP worker: it may read only what it captured by value.
  http_.Send(std::move(request), [shared = shared_, queue = &mainThread_, cacheFile = settings_.cacheFile,
                                  url = settings_.url, accept = settings_.accept, cacheDelivered](HttpResponse response) {
    std::string error;
    std::optional<ConfigValues> values;
    if (!response.Ok()) {
      error = response.error.empty() ? "status " + std::to_string(response.status) : response.error;
    } else {
      values = ConfigValuesFile::Parse(response.body, error);
    }
    if (values && accept && !accept(*values, error)) {
      error = "the game rejects the answer: " + error;
      values.reset();
    }
    if (!values) {
      // Posted before the log line, so whoever sees the line knows the completion is queued.
      if (!cacheDelivered) {
        queue->Post([shared] {
          if (shared->client) shared->client->Complete({}, ConfigOrigin::Default);
        });
      }
      engine::log::Warning("remote config: fetch from " + url + " failed (" + error + "); keeping " +
                           (cacheDelivered ? "the cached configuration" : "the built-in configuration"));
      return;
    }
    if (!cacheFile.empty() && !ConfigValuesFile::Save(cacheFile, *values, error))
      engine::log::Warning("remote config: could not cache the answer: " + error);
    queue->Post([shared, values = std::move(*values)]() mutable {
      if (shared->client) shared->client->Complete(std::move(values), ConfigOrigin::Remote);
    });
  });
}

}  // namespace platform
