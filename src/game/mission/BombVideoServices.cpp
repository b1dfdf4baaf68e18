#include "game/mission/BombVideoServices.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/mission/GameManager.h"

namespace game {

bool HeldBombVideo::InternetReachable() {
  // The desktop build has no reachability reading of its own.
  return true;
}

void HeldBombVideo::DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) {
  engine::log::Info("no rewarded video to show for " + placementName + "; the reward waits to be granted");
  // A newer request replaces an unanswered one: a reward is paid at most once.
  pending_ = std::move(reward);
}

bool HeldBombVideo::GrantReward() {
  if (!pending_) return false;
  Reward reward = std::move(pending_);
  pending_ = nullptr;
  reward();
  return true;
}

BombVideoServices& BombVideo(engine::Engine& engine) {
  if (auto* provided = engine.services.Get<BombVideoServices>()) return *provided;
  return engine.services.Own<BombVideoServices>(std::make_unique<HeldBombVideo>());
}

bool GrantBombVideoReward(engine::Engine& engine) {
  auto* held = dynamic_cast<HeldBombVideo*>(&BombVideo(engine));
  return held && held->GrantReward();
}

bool TapBombButton(GameManager& mission) {
  engine::SceneObject* shown = mission.throughBombBtn;
  if (!shown || !shown->ActiveInHierarchy() || !mission.activeRivalCar) return false;
  if (auto* button = shown->GetComponent<engine::Button>()) return button->Click();
  mission.ThroughBombFuncVideo();
  return true;
}

bool ThrowBombThroughVideo(GameManager& mission) {
  return TapBombButton(mission) && GrantBombVideoReward(mission.engine());
}

}  // namespace game
