#pragma once
// The obstacle field past the finish line, into which the car runs out. When it starts it
// brings the mission's end-scene props here (not on bonus missions), shows its own extra
// object, and tells its rag-doll figures which field lists them. InstantiateObstacle adds
// a row from a template, one obstacle every 0.25 s, spaced along +z with a random
// sideways offset. `obstacles` keeps the ones still standing, in order of placement.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
}

namespace game {

class EndPointObstacle : public engine::Behaviour {
 public:
  /// How many obstacles the row gets.
  int maxObstacleToInstantiate = 0;
  /// Spacing along z between consecutive obstacles, m.
  int distanceBtwObj = 5;
  /// Obstacles made so far.
  int counter = 0;
  /// The obstacles are rag-doll figures (each with a RagdollAction on a descendant).
  bool isRagdoll = false;
  engine::Prefab obstaclePrefab;
  /// Obstacles of the field still standing; an entry reads null once its object is gone.
  std::vector<engine::WeakRef<engine::SceneObject>> obstacles;
  /// The obstacle made last.
  engine::SceneObject* tempObstacle = nullptr;
  /// Where the next obstacle goes (x and y authored, z from the field's own position).
  engine::Vec3 instantiatePos{0.f};
  float RandomRange_Start = -1.3f;
  float RandomRange_Finish = 1.3f;
  /// A bonus mission's field: the end-scene props are not used.
  bool isBossMission = false;
  /// Shown when the field starts.
  engine::SceneObject* objectToActivate = nullptr;

  /// Seconds between two obstacles of a row.
  static constexpr float kRowInterval = 0.25f;

  void Awake() override;
  void Start() override;
  /// Adds one obstacle to the row and schedules the next until the row is complete.
  void InstantiateObstacle();
  /// Takes `obstacle` off the list of standing obstacles (a figure knocked over).
  void RemoveObstacle(const engine::SceneObject& obstacle);
  /// The standing obstacles that still exist, in order of placement.
  std::vector<engine::SceneObject*> StandingObstacles() const;

 private:
  void ClaimFigure(engine::SceneObject& obstacle);
};

}  // namespace game
