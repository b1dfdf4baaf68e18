#pragma once
// The remote-configuration client over HTTP. A fetch delivers the cached answer of the
// last run first (origin Cached), then asks the server on a worker thread and, when a
// complete and well-formed answer arrives that the game accepts, caches it and delivers
// it (origin Remote). An answer the game would reject counts as no answer at all, so the
// cache only ever holds the last answer that was really applied.
// With neither it reports Default. A server that is down, slow, failing or cut off only
// costs a log line: the game carries on with what it already has, and no frame waits.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/remoteconfig/RemoteConfigClient.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

class HttpClient;

struct RemoteConfigSettings {
  /// Where the key-value answer is served; empty: no fetch, cache or Default only.
  std::string url;
  /// The last good answer; empty: no cache.
  std::filesystem::path cacheFile;
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{10000};
  /// Whether the game would apply these values (false and a reason if not); empty accepts
  /// every well-formed answer. Runs on the HTTP worker too, so it must touch no shared state.
  std::function<bool(const ConfigValues& values, std::string& reason)> accept{};
};

class HttpRemoteConfigClient final : public RemoteConfigClient {
 public:
  /// `http` must outlive the client, and `mainThread` must outlive `http`'s workers (an
  /// engine that owns both services gets this right by itself).
  HttpRemoteConfigClient(RemoteConfigSettings settings, HttpClient& http, engine::MainThreadQueue& mainThread);
  ~HttpRemoteConfigClient() override;

  /// Posts the cached answer, then fetches; every completion runs on the main thread.
  void FetchConfigs(const ConfigAttributes& user, const ConfigAttributes& app) override;

 private:
  struct Shared;
  void Fetch(bool cacheDelivered);

  RemoteConfigSettings settings_;
  HttpClient& http_;
  engine::MainThreadQueue& mainThread_;
  // What the worker's completion may still reach after the client is gone: nothing but
  // this flag-carrying block, checked on the main thread before the client is touched.
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform
