#include "app/BotHazardSense.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/CrusherDrop.h"

namespace app {

namespace {
// About half a car's length: the car is under a block from this far before its edge.
constexpr float kCarHalfLength = 2.2f;
// Closer than this to a block's edge the car is committed and drives on through.
constexpr float kCommittedMetres = 0.5f;
// The bot asks for a little room either side of its estimate.
constexpr double kMarginSeconds = 0.1;
// Held back farther than this and slower than that, the bot rolls up closer.
constexpr float kCreepMetres = 14.f;
constexpr float kCreepSpeed = 4.f;
// About what a held pedal gives a car on the straight, m/s.
constexpr float kFullSpeed = 26.f;
// Nearer than this the bot settles on going through.
constexpr float kDecideMetres = 25.f;
// A press kicks the car on, so even a standing car crosses at about this speed.
constexpr float kLeastCrossingSpeed = 12.f;
}  // namespace

double BotHazardSense::TimingErrorSeconds(int levelNumber) {
  const auto last = static_cast<int>(kTimingErrorSeconds.size()) - 1;
  return kTimingErrorSeconds[static_cast<std::size_t>(std::clamp(levelNumber - 1, 0, last))];
}

void BotHazardSense::BeginMission() {
  crushers_.clear();
  level_ = nullptr;
  judged_ = nullptr;
  committed_ = nullptr;
  waiting_ = false;
}

void BotHazardSense::FindCrushers(const engine::Engine& engine, const game::GameManager& mission) {
  // Every level is built into the scene; only the blocks of the one being played count.
  level_ = mission.progress.CurrentLevel;
  crushers_.clear();
  if (!level_) return;
  const auto it =
      std::find(mission.progress.Levels.begin(), mission.progress.Levels.end(), mission.progress.CurrentLevel);
  levelNumber_ = static_cast<int>(it - mission.progress.Levels.begin()) + 1;
  for (engine::SceneObject* gantry : engine.FindAll("crusherGantry", /*includeInactive=*/true)) {
    auto* drop = gantry->GetComponent<game::CrusherDrop>();
    if (drop && gantry->transform.IsChildOf(level_->transform)) crushers_.emplace_back(drop);
  }
}

const game::CrusherDrop* BotHazardSense::NextAhead(float carZ, float& entry, float& exit) const {
  const game::CrusherDrop* next = nullptr;
  for (const auto& kept : crushers_) {
    const game::CrusherDrop* drop = kept.Get();
    if (!drop) continue;
    const float dz = drop->transform.Position().z - carZ;
    const float reach = drop->halfFootprint.y + kCarHalfLength;
    if (dz + reach < 0.f || dz - reach > kLookAheadMetres) continue;
    if (next && dz - reach >= entry) continue;
    next = drop;
    entry = dz - reach;
    exit = dz + reach;
  }
  return next;
}

bool BotHazardSense::WantsPedal(const engine::Engine& engine, const game::GameManager& mission) {
  if (!mission.cars.ActiveCar) return true;
  if (level_.Get() != mission.progress.CurrentLevel) FindCrushers(engine, mission);
  float entry = 0.f, exit = 0.f;
  const game::CrusherDrop* drop = NextAhead(mission.cars.ActiveCar->transform.Position().z, entry, exit);
  // Once the bot has chosen its moment it drives on through: every fresh press of the
  // pedal kicks the car forward, so changing its mind would only make it lurch.
  if (!drop || drop == committed_ || entry <= kCommittedMetres) return true;
  if (drop != judged_) {
    judged_ = drop;
    waiting_ = false;
    error_ = std::normal_distribution<double>(0.0, TimingErrorSeconds(levelNumber_))(random_);
  }
  // Held back, the bot goes again only when the way is clear at any speed the press may
  // give the car, from the kick alone up to full speed; driving, at the speed it has.
  const float speed = std::max(mission.PlayerCarSpeed(), kLeastCrossingSpeed);
  const float fastest = waiting_ ? std::max(speed, kFullSpeed) : speed;
  const double now = engine.time.time + error_;
  const bool clear = !drop->ClosedDuring(now + entry / fastest - kMarginSeconds, now + exit / speed + kMarginSeconds);
  // Stopped far back, the bot rolls closer first: from there the wait would never end.
  if (!clear && waiting_ && entry > kCreepMetres && mission.PlayerCarSpeed() < kCreepSpeed) return true;
  if (!clear) {
    waiting_ = true;
    return false;
  }
  if (entry < kDecideMetres) committed_ = drop;
  waiting_ = false;
  return true;
}

}  // namespace app
