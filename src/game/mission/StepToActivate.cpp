#include "game/mission/StepToActivate.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/mission/GameManager.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

namespace {
constexpr float kAllowancePerStep = 10.f;

engine::SceneObject* At(const std::vector<engine::SceneObject*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

void StepToActivate::OnEnable() {
  // Only the level being played is shown, so the set that comes alive is this mission's.
  GameManager* manager = GameManager::instance;
  if (!manager) return;
  manager->scenery.stepActivateObj = this;
  if (manager->scenery.FinishPoint) {
    // The finish marker waits beside this level's steps for the car to stop.
    engine::Transform& marker = manager->scenery.FinishPoint->transform;
    const engine::Vec3 p = marker.Position();
    marker.SetPosition(engine::Vec3(p.x, p.y, transform.Position().z));
  }
}

int StepToActivate::StepNumber(float allowance) {
  // nearbyint rounds halves to the even neighbour under the default rounding mode.
  const int k = static_cast<int>(std::nearbyint(allowance / kAllowancePerStep));
  // A car wrecked just before the line arrives with a negative allowance: it gets the
  // first step, as a car with nothing left does.
  return k < 0 ? 0 : k;
}

void StepToActivate::StepToActivateFunc() {
  GameManager* manager = GameManager::instance;
  auto* damage = manager && manager->cars.ActiveCar ? manager->cars.ActiveCar->GetComponent<VehicleDamage>() : nullptr;
  const int k = damage ? StepNumber(damage->maxDamage) : 0;
  const int index = StepIndex(k);
  if (engine::SceneObject* step = At(steps, index)) {
    step->SetActive(true);
    shownStep = step;
  }
  if (engine::SceneObject* flag = At(flags, index)) currentFlag = flag;
}

}  // namespace game
