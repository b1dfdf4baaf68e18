#pragma once
// Whether the game would apply a set of remote-configuration values: the document under
// "RemoteJsonValues" (or the built-in one when the key is missing) must merge cleanly.
// The client asks before it delivers or caches an answer, so a rejected answer never
// becomes the last good one.
#include <string>

#include "platform/remoteconfig/RemoteConfigClient.h"

namespace game {

class RemoteConfigAcceptance {
 public:
  /// The remote-configuration key whose text value is the placement document.
  static constexpr const char* kDocumentKey = "RemoteJsonValues";

  /// True when the document in `values` would be applied; otherwise false and `reason` says why.
  /// Touches nothing shared, so any thread may call it.
  static bool Accepts(const platform::ConfigValues& values, std::string& reason);
};

}  // namespace game
