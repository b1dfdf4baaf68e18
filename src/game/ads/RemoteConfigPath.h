#pragma once
// Reads one field of the configuration tree by its dotted key path, for QA scripts and
// tools: "Banner.GamePlay_Banner.AdType" gives "MAX". The path uses the document's keys,
// so a script reads the tree the same way a document writes it.
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/RemoteValuesLoad.h"

namespace game {

class RemoteConfigPath {
 public:
  /// The field's value as text (booleans "true"/"false", numbers in shortest form, strings
  /// as they are); nothing, and `error` says why, when the path names no field.
  static std::optional<std::string> Read(const RemoteValuesLoad& tree, std::string_view path, std::string& error);
};

}  // namespace game
