#pragma once
// The overwrite merge of a configuration document into the tree: present keys replace,
// nested objects merge, absent keys stay, unknown keys are ignored whatever they hold (a
// newer document may nest new records anywhere). A document with any real fault (not
// JSON, wrong type in a known field, integer beyond 32 bits) changes nothing at all; the caller gets the first fault with its key path for its log line.
#include <string>
#include <string_view>

#include "game/ads/RemoteValuesLoad.h"

namespace game {

struct RemoteConfigMergeResult {
  bool ok = true;
  /// Empty when ok; otherwise "Banner.GamePlay_Banner.AdStatus: expected a bool, got a string".
  std::string error;
  explicit operator bool() const { return ok; }
};

class RemoteConfigMerge {
 public:
  /// Merges `text` into `tree`, all or nothing.
  static RemoteConfigMergeResult Merge(std::string_view text, RemoteValuesLoad& tree);
};

}  // namespace game
