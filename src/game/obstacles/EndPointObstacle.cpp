/*
 * Runs the field of obstacles behind the finish. Start fixes the z from which the row grows, so it
 * has to run before the first InstantiateObstacle; that method then reschedules itself until the
 * row is full. Placed and spawned obstacles share one list of weak references, and rag-doll
 * figures get a pointer back to this field.
 */
#include "game/obstacles/EndPointObstacle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/vehicles/MissionContext.h"
#include "game/obstacles/RagdollAction.h"

namespace game {

void EndPointObstacle::Awake() { RegisterInvokable("InstantiateObstacle", [this] { InstantiateObstacle(); }); }

void EndPointObstacle::Start() {
  instantiatePos.z = transform.Position().z;
  MissionContext* mission = MissionContext::Current();
  if (!isBossMission && mission) mission->ReportEndField(instantiatePos);
  if (objectToActivate) objectToActivate->SetActive(true);
  if (!isRagdoll) return;
  for (engine::SceneObject* obstacle : StandingObstacles()) ClaimFigure(*obstacle);
}

void EndPointObstacle::InstantiateObstacle() {
  // With a maximum of 3, the fourth call finds the counter at 3 and ends the chain.
  if (counter >= maxObstacleToInstantiate) {
    CancelInvoke("InstantiateObstacle");
    return;
  }
  const float x = engine().random.Range(RandomRange_Start, RandomRange_Finish);
  // The stored z moves on with each obstacle: from a field at z 100 with spacing 5, they stand at
  // 105, 110, 115.
  instantiatePos = engine::Vec3(x, 0.f, instantiatePos.z + static_cast<float>(distanceBtwObj));
  // The template's own rotation: the copy is built as authored, then only moved.
  tempObstacle = engine().Instantiate(obstaclePrefab, &transform.Root());
  if (tempObstacle) {
    tempObstacle->transform.SetPosition(instantiatePos);
    obstacles.emplace_back(tempObstacle);
    if (isRagdoll) ClaimFigure(*tempObstacle);
  }
  // Counts even when no copy was made, so the row still comes to an end.
  ++counter;
  Invoke("InstantiateObstacle", kRowInterval);
}

void EndPointObstacle::RemoveObstacle(const engine::SceneObject& obstacle) {
  std::erase_if(obstacles, [&obstacle](const engine::WeakRef<engine::SceneObject>& entry) {
    // Compares addresses, so entries whose object is already gone do not match and stay in the
    // list.
    return entry.Get() == &obstacle;
  });
}

std::vector<engine::SceneObject*> EndPointObstacle::StandingObstacles() const {
  std::vector<engine::SceneObject*> standing;
  for (const auto& entry : obstacles) {
    if (engine::SceneObject* o = entry.Get()) standing.push_back(o);
  }
  return standing;
}

void EndPointObstacle::ClaimFigure(engine::SceneObject& obstacle) {
  if (auto* figure = obstacle.GetComponentInChildren<RagdollAction>(true)) figure->endScene = this;
}

}  // namespace game
