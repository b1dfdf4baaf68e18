/*
 * Passes the bomb button's request to the engine's video service, creating a HeldBombVideo on
 * first use when none was provided. TapBombButton places the request and GrantBombVideoReward pays
 * it, so ThrowBombThroughVideo needs them in that order.
 */
#include "game/mission/BombVideoServices.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/mission/GameManager.h"

namespace game {

bool HeldBombVideo::InternetReachable() {
  // The desktop build has no reachability reading of its own.
  return true;
}

void HeldBombVideo::DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) {
  held_.Hold(std::move(reward), placementName);
}

BombVideoServices& BombVideo(engine::Engine& engine) {
  if (auto* provided = engine.services.Get<BombVideoServices>()) return *provided;
  return engine.services.Own<BombVideoServices>(std::make_unique<HeldBombVideo>());
}

bool GrantBombVideoReward(engine::Engine& engine) {
  // Any other service gives null here, and nothing is granted.
  auto* held = dynamic_cast<HeldBombVideo*>(&BombVideo(engine));
  return held && held->GrantReward();
}

bool TapBombButton(GameManager& mission) {
  engine::SceneObject* shown = mission.hud.throughBombBtn;
  if (!shown || !shown->ActiveInHierarchy() || !mission.cars.activeRivalCar) return false;
  // A shown object without a Button component has no click to run, so the mission is asked
  // directly.
  if (auto* button = shown->GetComponent<engine::Button>()) return button->Click();
  mission.ThroughBombFuncVideo();
  return true;
}

bool ThrowBombThroughVideo(GameManager& mission) {
  return TapBombButton(mission) && GrantBombVideoReward(mission.engine());
}

}  // namespace game
