#pragma once
// What the bomb button asks of the ad placements: whether the device has a network
// connection, and the directly controlled rewarded video "ThroughBomb" whose reward throws
// the bomb. A test or another back-end provides its own through engine::Services; the game
// uses HeldBombVideo until the rewarded placement is served.
#include <functional>
#include <string>

#include "game/ads/HeldReward.h"

namespace engine {
class Engine;
}

namespace game {

class GameManager;

class BombVideoServices {
 public:
  /// Runs once, when the player has earned the reward.
  using Reward = std::function<void()>;

  virtual ~BombVideoServices() = default;

  /// The device reports a network connection.
  virtual bool InternetReachable() = 0;
  /// Asks for the rewarded video `placementName`; `reward` runs only when it is earned.
  virtual void DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) = 0;
};

/// Shows no video: the request is kept, and its reward is paid only when GrantReward is
/// called, the way an ad network reports a video watched to the end. Scripts, the bot and
/// tests use that to throw the bomb.
class HeldBombVideo : public BombVideoServices {
 public:
  bool InternetReachable() override;
  void DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) override;

  /// A request is waiting for its reward.
  bool HasPendingReward() const { return held_.Pending(); }
  /// Pays the waiting reward once; false when none was waiting.
  bool GrantReward() { return held_.Grant(); }

 private:
  HeldReward held_;
};

/// The bomb video service of `engine`: the one provided, else the engine's HeldBombVideo.
BombVideoServices& BombVideo(engine::Engine& engine);
/// Pays the reward of the bomb video waiting in `engine`'s HeldBombVideo, as the ad
/// network would at the end of the video; false when no request waits (or another
/// service is provided).
bool GrantBombVideoReward(engine::Engine& engine);
/// Taps the bomb button as a player would, when it is up and a rival races; true when it
/// took the tap (the video is then asked for).
bool TapBombButton(GameManager& mission);
/// The bomb button as a player who watches the video to its end: taps the button, then
/// grants the held video's reward; true when a bomb was thrown. For tests that play
/// without ad networks.
bool ThrowBombThroughVideo(GameManager& mission);

}  // namespace game
