// The mission controller's rival on bonus missions: drawing and creating it, bringing it
// back after a bomb hit, and the bomb button.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/vehicle/WaypointRoute.h"
#include "game/mission/BombVideoServices.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/BombLauncher.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

namespace {
constexpr float kRespawnDelaySeconds = 5.f;
constexpr const char* kBombPlacement = "ThroughBomb";
}  // namespace

// The drawn index stays in cars.randomCar, by which InstantiateRivalCar picks the template and
// ReportRivalBombed the wreck, so rivalCars and deadRivals must be kept in the same order.
void GameManager::SetRivalCar() {
  if (cars.rivalCars.empty()) {
    engine::log::Error("GameManager: a bonus mission without rival templates");
    return;
  }
  cars.randomCar = engine().random.Range(0, static_cast<int>(cars.rivalCars.size()));
  InstantiateRivalCar();
}

// Serves the first start and the respawn alike. Invoke calls it by name without arguments, so what
// it needs is read from fields.
void GameManager::InstantiateRivalCar() {
  if (!progress.CurrentLevel || cars.randomCar < 0 || cars.randomCar >= static_cast<int>(cars.rivalCars.size())) return;
  const engine::Transform* spawn =
      progress.CurrentLevel->rivalSpawnPoint ? &progress.CurrentLevel->rivalSpawnPoint->transform : nullptr;
  const engine::Vec3 position = spawn ? spawn->Position() : engine::Vec3(0.f);
  const engine::Quat rotation = spawn ? spawn->Rotation() : engine::Quat(1.f, 0.f, 0.f, 0.f);
  cars.activeRivalCar =
      engine().Instantiate(cars.rivalCars[static_cast<std::size_t>(cars.randomCar)], position, rotation);
  if (!cars.activeRivalCar) return;
  cars.activeRivalCar->SetActive(true);
  engine::WaypointRoute* route = progress.CurrentLevel->rivalWayPoint;
  AiCarPhysics* driver = cars.activeRivalCar->GetComponent<AiCarPhysics>();
  if (driver) {
    driver->Manager = this;
    driver->wayPoints = route;
    driver->currentWayPoint = route && !route->Waypoints().empty() ? route->Waypoints().front() : nullptr;
  }
  // Once detached, the health object no longer goes when the car is destroyed, so
  // ReportRivalBombed has to destroy it separately.
  if (auto* damage = cars.activeRivalCar->GetComponent<VehicleDamage>(); damage && damage->healthObj) {
    damage->healthObj->transform.SetParent(nullptr, true);
  }
  // A respawned rival is a new object, so the player's launcher must be aimed again.
  if (cars.ActiveCar) {
    if (auto* launcher = cars.ActiveCar->GetComponent<BombLauncher>()) launcher->target = cars.activeRivalCar;
  }
  // A first start ends here. The lines below give a respawned rival its predecessor's route state:
  // bombed at index 7 of a 20-point route, it heads for Waypoints()[7] instead of the front one.
  if (!cars.isAgainInstantiate || !driver) return;
  Show(hud.throughBombBtn, true);
  driver->currentPointIndex = cars.currentWayPointNo;
  if (route && cars.currentWayPointNo >= 0 && cars.currentWayPointNo < static_cast<int>(route->Waypoints().size())) {
    driver->currentWayPoint = route->Waypoints()[static_cast<std::size_t>(cars.currentWayPointNo)];
  }
  driver->progressDistance = cars.progressDistance;
  driver->isStart = true;
}

// Reads what it needs from the rival before the Destroy at the end, and leaves the successor's
// start in shared fields for InstantiateRivalCar to pick up.
void GameManager::ReportRivalBombed(engine::SceneObject& rival) {
  const engine::Vec3 position = rival.transform.Position();
  const engine::Quat rotation = rival.transform.Rotation();
  // Moving the level's own spawn point makes the successor appear where the rival was hit, with no
  // separate respawn position to keep.
  if (progress.CurrentLevel && progress.CurrentLevel->rivalSpawnPoint) {
    progress.CurrentLevel->rivalSpawnPoint->transform.SetPositionAndRotation(position, rotation);
  }
  if (auto* driver = rival.GetComponent<AiCarPhysics>()) {
    cars.currentWayPointNo = driver->currentPointIndex;
    cars.progressDistance = driver->progressDistance;
  }
  const int index = cars.randomCar;
  if (index >= 0 && index < static_cast<int>(cars.deadRivals.size())) {
    engine().Instantiate(cars.deadRivals[static_cast<std::size_t>(index)], position, rotation);
  }
  cars.isAgainInstantiate = true;
  CallForRespawnAiCar();
  // The rival's health bar floats free of the car; it must go with it rather than hang
  // over the wreck.
  auto* damage = rival.GetComponent<VehicleDamage>();
  // A bar still parented to the rival goes with it, so only a detached one is destroyed here.
  if (damage && damage->healthObj && !damage->healthObj->transform.IsChildOf(rival.transform)) {
    engine().Destroy(*damage->healthObj);
  }
  // Nothing may keep pointing at the destroyed rival until its successor arrives.
  if (cars.activeRivalCar == &rival) cars.activeRivalCar = nullptr;
  auto* launcher = cars.ActiveCar ? cars.ActiveCar->GetComponent<BombLauncher>() : nullptr;
  if (launcher && launcher->target == &rival) launcher->target = nullptr;
  engine().Destroy(rival);
}

// Invoke finds the method by this string, so a rename of InstantiateRivalCar must change it too.
void GameManager::CallForRespawnAiCar() { Invoke("InstantiateRivalCar", kRespawnDelaySeconds); }

void GameManager::ThroughBombFuncVideo() {
  BombVideoServices& ads = BombVideo(engine());
  if (!ads.InternetReachable()) return;
  // The bomb is thrown from the reward alone, and never on a controller that is gone.
  ads.DirectControlled_Rewarded_Ad(Guarded([this] { ThroughBombFunc(); }), kBombPlacement);
}

// The button goes even without a car to throw from; InstantiateRivalCar shows it again when the
// next rival arrives.
void GameManager::ThroughBombFunc() {
  Show(hud.throughBombBtn, false);
  if (!cars.ActiveCar) return;
  if (auto* launcher = cars.ActiveCar->GetComponent<BombLauncher>()) launcher->LaunchBomb();
}

}  // namespace game
