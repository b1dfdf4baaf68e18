#include "game/obstacles/CrusherDrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/vehicles/MissionContext.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

namespace {
// The fall speeds up like a dropped weight; the winch lifts at an even pace.
float Fall(float s) { return s * s; }
// The player's car, seen from above, about half a car's length and width.
const engine::Vec2 kCarHalfSize{1.f, 2.2f};
}  // namespace

double CrusherDrop::CycleTime(double t) const {
  const double cycle = std::max(0.01, static_cast<double>(CycleSeconds()));
  const double c = std::fmod(t + phase, cycle);
  return c < 0.0 ? c + cycle : c;
}

float CrusherDrop::HeightAt(double t) const {
  float c = static_cast<float>(CycleTime(t));
  if (c < hangSeconds) return raisedHeight;
  c -= hangSeconds;
  if (c < fallSeconds) return raisedHeight * (1.f - Fall(c / fallSeconds));
  c -= fallSeconds;
  if (c < restSeconds) return 0.f;
  c -= restSeconds;
  return raisedHeight * std::min(1.f, c / riseSeconds);
}

bool CrusherDrop::ClosedDuring(double from, double to) const {
  // Sampled finely enough that no closed stretch (at least a rest long) slips between.
  constexpr double kStep = 0.02;
  for (double t = from; t < to; t += kStep) {
    if (ClosedAt(t)) return true;
  }
  return ClosedAt(to);
}

bool CrusherDrop::Covers(const engine::Vec3& world, const engine::Vec2& carHalfSize) const {
  const engine::Vec3 local = transform.InverseTransformPoint(world);
  return std::abs(local.x) < halfFootprint.x + carHalfSize.x && std::abs(local.z) < halfFootprint.y + carHalfSize.y;
}

double CrusherDrop::BeatClock() { return MissionContext::CurrentPlaySeconds(); }

void CrusherDrop::FixedUpdate() {
  const double t = BeatClock();
  if (block) {
    engine::Vec3 p = block->transform.LocalPosition();
    p.y = HeightAt(t);
    block->transform.SetLocalPosition(p);
  }
  if (ClosedAt(t)) CrushThePlayerUnderIt(t);
}

void CrusherDrop::CrushThePlayerUnderIt(double t) {
  MissionContext* manager = MissionContext::Current();
  engine::SceneObject* car = manager ? manager->DrivenCar() : nullptr;
  if (!car || !Covers(car->transform.Position(), kCarHalfSize)) return;
  // One crush per fall: a car stuck under the resting block is not crushed again.
  const long cycle = static_cast<long>(std::floor((t + phase) / std::max(0.01f, CycleSeconds())));
  if (cycle == crushedCycle_) return;
  crushedCycle_ = cycle;
  manager->Vibrate();
  manager->ShakeCamera();
  if (auto* damage = car->GetComponent<VehicleDamage>()) damage->DamageEffect(crushDamage);
}

}  // namespace game
