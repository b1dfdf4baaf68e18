#pragma once
// One impact of a car, reported by its VehicleController after the world step.
#include "engine/core/Math.h"

namespace engine {

struct Collision;
class SceneObject;

struct VehicleImpact {
  /// D: for each collision mesh of the car the mean displacement of its vertices in this
  /// impact, summed over the meshes (metres). 0 below the deformation's minVelocity or
  /// when the car has no VehicleDeformation.
  float deformation = 0.f;
  /// Impact speed: magnitude of the relative velocity of the car and what it hit.
  float speed = 0.f;
  Vec3 point{0.f};                 ///< world contact point
  Vec3 normal{0.f, 1.f, 0.f};      ///< unit, pointing into the car
  Vec3 relativeVelocity{0.f};      ///< car minus the other side
  SceneObject* other = nullptr;    ///< what was hit
  const Collision* collision = nullptr;  ///< the full record; valid only during the callback
};

}  // namespace engine
