#pragma once
// The configuration document the game ships with, used when the remote configuration
// carries no "RemoteJsonValues".
#include <string_view>

namespace game {

class BuiltInRemoteConfig {
 public:
  /// The built-in document's JSON text.
  static std::string_view Text();
};

}  // namespace game
