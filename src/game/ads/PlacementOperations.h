#pragma once
// Every placement operation of RemoteValues by its name, so QA can fire any of them from a
// script, including the ones no screen calls yet.
#include <functional>
#include <span>
#include <string_view>

#include "game/ads/RemoteValues.h"

namespace game {

struct PlacementOperation {
  std::string_view name;
  /// Rewarded operations pay `reward` once the video is earned; the others ignore it.
  void (*call)(RemoteValues& remote, RemoteValues::RewardCallback reward);
  bool rewarded = false;
};

/// All operations, by the names the code gives them.
std::span<const PlacementOperation> PlacementOperations();
/// The operation named `name` exactly, or null.
const PlacementOperation* FindPlacementOperation(std::string_view name);

}  // namespace game
