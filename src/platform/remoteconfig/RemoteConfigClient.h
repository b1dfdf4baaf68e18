#pragma once
// What the game sees of the remote configuration: a set of string values by key, the
// origin of the set it holds now, and a notification each time a fetch completes. All of
// it lives on the main thread; implementations do their networking elsewhere and post the
// completion through the engine's main-thread queue.
#include <functional>
#include <map>
#include <string>

namespace platform {

/// Where the values the client holds now came from.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

/// Text form of an origin: "Default", "Cached" or "Remote".
const char* ConfigOriginName(ConfigOrigin origin);

struct ConfigResponse {
  ConfigOrigin requestOrigin = ConfigOrigin::Default;
};

using ConfigValues = std::map<std::string, std::string>;

/// User or app attributes a fetch may be targeted by; the game passes empty sets.
using ConfigAttributes = std::map<std::string, std::string>;

class RemoteConfigClient {
 public:
  using FetchCompleted = std::function<void(const ConfigResponse&)>;

  virtual ~RemoteConfigClient() = default;

  /// Starts a fetch; completions arrive through the FetchCompleted listeners.
  virtual void FetchConfigs(const ConfigAttributes& user, const ConfigAttributes& app) = 0;

  /// Adds a listener run on the main thread at every completion; returns its id.
  int AddFetchCompleted(FetchCompleted listener);
  void RemoveFetchCompleted(int id);

  /// The value held for `key`, or `fallback` when the current set has no such key.
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  ConfigOrigin Origin() const { return origin_; }

  /// Main thread only: takes `values` as the current set and notifies every listener.
  void Complete(ConfigValues values, ConfigOrigin origin);

 private:
  ConfigValues values_;
  ConfigOrigin origin_ = ConfigOrigin::Default;
  std::map<int, FetchCompleted> listeners_;
  int nextListener_ = 1;
};

}  // namespace platform
