// libFuzzer target for the configuration merge and the studio checker: whatever a server
// or a hand edit sends, neither may crash, and a rejected document must leave the tree
// exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/ads/BuiltInRemoteConfig.h"
#include "game/ads/RemoteConfigChecker.h"
#include "game/ads/RemoteConfigMerge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const game::RemoteValuesLoad start = [] {
    game::RemoteValuesLoad tree;
    game::RemoteConfigMerge::Merge(game::BuiltInRemoteConfig::Text(), tree);
    return tree;
  }();
  game::RemoteValuesLoad tree = start;
  const auto result = game::RemoteConfigMerge::Merge(text, tree);
  if (!result.ok && !(tree == start)) std::abort();
  if (!result.ok && result.error.empty()) std::abort();
  game::RemoteConfigChecker::Check(text);
  return 0;
}
