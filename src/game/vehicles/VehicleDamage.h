#pragma once
// A car's damage allowance (its health), on every car, the player's and the rival's.
// Each impact the wheeled-vehicle component reports comes with D, how far it dented the
// car's collision meshes: driving fast along the track it uses the allowance up, it cracks
// the windows (shards fly from the impact after), and it wears down every detachable part.
// When the allowance runs out the car is wrecked: the player's mission fails, a rival
// stops. On bonus missions the car's health bar floats above it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class DeAttachPart;
class MissionContext;

class VehicleDamage : public engine::Behaviour {
 public:
  /// This car's detachable parts, told of every impact in this order.
  std::vector<DeAttachPart*> d_part;
  /// The windows are still whole.
  bool isHavingGlass = false;
  /// The windows have cracked.
  bool isShatterGlass = false;
  engine::MeshRenderer* glassMesh = nullptr;
  engine::MaterialPtr BrokenGlassMat;
  /// Glass-shards effect, shown on every impact once the windows have cracked.
  engine::SceneObject* shatterGlass = nullptr;
  /// The mission this car is part of, taken at start.
  MissionContext* Manager = nullptr;
  /// Remaining damage allowance; the car is wrecked below 0.1.
  float maxDamage = 100.f;
  engine::Slider* healthBar = nullptr;
  /// The health bar's holder: shown and detached from the car on bonus missions.
  engine::SceneObject* healthObj = nullptr;

  /// Speed along +z (m/s) above which an impact uses up the allowance.
  static constexpr float kDamagingSpeed = 10.f;
  /// Allowance used per unit of D.
  static constexpr float kDamagePerDeformation = 10.f;
  /// Below this allowance the car is wrecked.
  static constexpr float kWreckedBelow = 0.1f;
  /// D above which the windows crack.
  static constexpr float kGlassCracksAbove = 0.01f;
  /// Height of the floating health bar above the car (m).
  static constexpr float kHealthBarHeight = 1.9f;
  /// Seconds from the wreck to the failure screen.
  static constexpr float kGameFailDelay = 3.f;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  /// One impact of deformation D: allowance, windows, then every part.
  void ProcessImpact(float D);
  /// Takes `DamageEffect` off the allowance (the pressing hazard calls this too).
  void DamageEffect(float DamageEffect);
  /// The delayed "GameFail": shows the failure result screen.
  void GameFail();

  /// The allowance has run out.
  bool IsWrecked() const { return maxDamage < kWreckedBelow; }

 private:
  void Wreck();
  bool IsRival() const;
  float ForwardWorldSpeed() const;

  int impactListener_ = 0;
};

}  // namespace game
