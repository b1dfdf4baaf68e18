#pragma once
// Gives a built car what it needs to take damage: crumple zones that the vehicle layer
// dents (their dent is the D of every impact), whole and cracked window looks with the
// glass-shards effect, the detachable doors, bonnet and bumpers on their joints (each with
// its smoke, spin and, for the doors, its window), and the floating health bar shown on
// bonus missions. The part set-ups below are this game's tuning, not rules.
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/Material.h"
#include "game/scenes/CarContent.h"

namespace engine {
class Engine;
class SceneObject;
class VehicleDeformation;
}  // namespace engine

namespace game {

class DeAttachPart;
class VehicleDamage;

/// One detachable part as authored: shape and place on the car, hinge, and how it wears.
struct PartSetup {
  std::string name;
  engine::Vec3 size{1.f};
  engine::Vec3 localPosition{0.f};
  /// The hinge, in the part's own frame.
  engine::Vec3 hinge{0.f};
  /// The motions the part swings with once it is loose.
  engine::JointMotions motions;
  float lowAngularXLimit = 0.f;
  float highAngularXLimit = 0.f;
  float angularYLimit = 0.f;
  float mass = 0.5f;
  bool painted = true;
  int MinGrip = 35;
  int partDeattachStrength = 0;
  engine::Vec3 freeTorque{0.f};
  bool hidePartAfterLossing = true;
  /// A window pane on the part, in the part's frame; none when its size is zero.
  engine::Vec3 windowSize{0.f};
  engine::Vec3 windowOffset{0.f};
};

class CarPartsBuilder {
 public:
  /// Adds damage content to `car`, which CarFactory has built from `spec` with its hull,
  /// "body" and "glassMesh" meshes and its VehicleDamage; a rival's health bar is shown.
  static void Build(engine::Engine& engine, engine::SceneObject& car, const CarSpec& spec, bool rival);

  /// The doors, bonnet and bumpers for a car of `look`, front to back.
  static std::vector<PartSetup> PartsFor(const CarLook& look);

 private:
  static void AddCrumpleZones(engine::Engine& engine, engine::SceneObject& car);
  static void AddGlass(engine::Engine& engine, engine::SceneObject& car, VehicleDamage& damage);
  static DeAttachPart& AddPart(engine::Engine& engine, engine::SceneObject& car, const PartSetup& setup,
                               const engine::MaterialPtr& paint, const engine::MaterialPtr& glass,
                               const engine::MaterialPtr& crackedGlass);
};

}  // namespace game
