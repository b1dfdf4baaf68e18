#include "game/ads/RemoteConfigAcceptance.h"

#include "game/ads/RemoteConfigMerge.h"

namespace game {

bool RemoteConfigAcceptance::Accepts(const platform::ConfigValues& values, std::string& reason) {
  const auto it = values.find(kDocumentKey);
  if (it == values.end()) return true;  // the built-in document, which always applies
  // The merge is all or nothing and faults depend only on the text, so a scratch tree
  // gives the same verdict as the game's own.
  RemoteValuesLoad scratch;
  const auto merged = RemoteConfigMerge::Merge(it->second, scratch);
  if (!merged) reason = merged.error;
  return merged.ok;
}

}  // namespace game
