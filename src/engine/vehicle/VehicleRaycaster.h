#pragma once
// The wheels' ground probe: a ray per wheel that sees what the car's body would collide
// with, but never the car itself, its own loose parts or triggers. Boxes are cut exactly by
// their faces. It remembers what each wheel stands on, for the wheel records.
#include <vector>

#include "engine/physics/PhysicsInternals.h"

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

namespace engine {

class Rigidbody;
class SceneObject;

/// Where the ray from `from` to `to` enters the box object `box` (fraction of its length)
/// and the outward normal of the face it enters by; false when it misses or starts inside.
bool RayEntersBox(const btCollisionObject& box, const btVector3& from, const btVector3& to, btScalar& fraction,
                  btVector3& normal);

class VehicleRaycaster : public btVehicleRaycaster {
 public:
  VehicleRaycaster(PhysicsWorld& world, Rigidbody& chassis) : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  /// Forgets last step's hits; call before each step.
  void BeginStep() { hits_.clear(); }
  /// What wheel `i` stood on in the last step (null in the air).
  SceneObject* GroundOf(std::size_t wheel) const { return wheel < hits_.size() ? hits_[wheel] : nullptr; }

 private:
  PhysicsWorld& world_;
  Rigidbody& chassis_;
  std::vector<SceneObject*> hits_;
  std::vector<const btCollisionObject*> boxes_;  // the current ray's boxes, cast last
};

}  // namespace engine
