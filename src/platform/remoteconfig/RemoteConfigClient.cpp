/*
 * Holds the current configuration and tells listeners when it is replaced. Complete takes over the
 * whole set without merging, so a key missing from the new values reads as the fallback again,
 * even if the previous set had it.
 */
#include "platform/remoteconfig/RemoteConfigClient.h"

#include <utility>
#include <vector>

namespace platform {

const char* ConfigOriginName(ConfigOrigin origin) {
  switch (origin) {
    case ConfigOrigin::Default: return "Default";
    case ConfigOrigin::Cached: return "Cached";
    case ConfigOrigin::Remote: return "Remote";
  }
  return "Default";
}

int RemoteConfigClient::AddFetchCompleted(FetchCompleted listener) {
  // Ids only count up, so a removed listener's id is not handed out again.
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void RemoteConfigClient::RemoveFetchCompleted(int id) { listeners_.erase(id); }

std::string RemoteConfigClient::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void RemoteConfigClient::Complete(ConfigValues values, ConfigOrigin origin) {
  // Values and origin change before the notification, so listeners already read the new set.
  values_ = std::move(values);
  origin_ = origin;
  const ConfigResponse response{origin};
  // A listener may unsubscribe (or subscribe another) while we notify; work on a copy.
  std::vector<FetchCompleted> listeners;
  for (const auto& [id, listener] : listeners_) listeners.push_back(listener);
  for (auto& listener : listeners) listener(response);
}

}  // namespace platform
