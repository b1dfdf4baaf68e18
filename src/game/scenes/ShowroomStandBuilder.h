#pragma once
// The garage's display stand: a lit turntable far below the level, on a layer only its own
// camera draws, with one display model per player car on it. The models are mirrored from
// the player cars the car factory built (their meshes and materials, none of their
// physics), so the stand always shows the cars exactly as they drive.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

struct ShowroomStand {
  /// The whole stand: hiding it takes every one of its draws out of the frame.
  engine::SceneObject* root = nullptr;
  engine::Camera* camera = nullptr;
  /// One hidden display model per car, in car order.
  std::vector<engine::SceneObject*> models;
};

class ShowroomStandBuilder {
 public:
  /// The layer the stand lives on; the chase camera leaves it out.
  static constexpr int kStandLayer = 30;

  /// Where the garage's stand stands: far under the level, where nothing of it is near.
  static constexpr engine::Vec3 kGaragePosition{0.f, -400.f, 0.f};

  /// Builds the stand at `at` with a model of each of `cars` (the player cars, in order).
  /// Stands built for other windows go far enough apart that no stand's camera sees another.
  static ShowroomStand Build(engine::Engine& engine, const std::vector<engine::SceneObject*>& cars,
                             const engine::Vec3& at = kGaragePosition);

 private:
  static engine::SceneObject& BuildTurntable(engine::Engine& engine, engine::SceneObject& stand);
  static engine::Camera& BuildCamera(engine::Engine& engine, engine::SceneObject& stand);
  static void Mirror(engine::Engine& engine, const engine::SceneObject& source, engine::SceneObject& copy);
};

}  // namespace game
