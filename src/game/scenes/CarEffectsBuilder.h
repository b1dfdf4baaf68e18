#pragma once
// The looks and effects of a damaged car: cracked glass, the glass shards that fly on an
// impact once the windows have cracked, the smoke of a loose part, the bumpers' plastic,
// and the floating health bar.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class VehicleDamage;

class CarEffectsBuilder {
 public:
  /// A crazed, milky glass material, its own for each car.
  static engine::MaterialPtr CrackedGlass(const std::string& name);
  /// The unpainted plastic of bumpers (shared).
  static engine::MaterialPtr Trim();
  /// A hidden one-shot burst of glass shards at `localPosition` under `parent`.
  static engine::SceneObject& AddShards(engine::Engine& engine, engine::Transform& parent,
                                        const engine::Vec3& localPosition);
  /// A hidden, looping puff of smoke at the middle of `parent`, named "smokeParticle".
  static engine::SceneObject& AddSmoke(engine::Engine& engine, engine::Transform& parent);
  /// A health bar "healthBar" on its own canvas under `holder`, kept over the holder on
  /// screen, ranged over the car's allowance.
  static void AddHealthBar(engine::Engine& engine, engine::SceneObject& holder, VehicleDamage& damage);
};

}  // namespace game
