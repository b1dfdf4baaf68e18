#pragma once
// The wheels' ground probe: a ray per wheel that sees what the car's body would collide
// with, but never the car itself, its own loose parts or triggers. It remembers what each
// wheel stands on, for the wheel records.
#include <vector>

#include "engine/physics/PhysicsInternals.h"

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

namespace engine {

class Rigidbody;
class SceneObject;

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
};

}  // namespace engine
