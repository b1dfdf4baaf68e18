// The readings QA checks a mission with as a player sees it: the chase camera, the rival,
// the car's motion, brake light and loose parts, any named object and the debris still
// flying; and a reload that reads the store again, so one script can seed a state and play it.
#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ReadingFormat.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"
#include "game/obstacles/DeadObj.h"
#include "game/obstacles/HurdelDestroy.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/DeAttachPart.h"
#include "game/vehicles/VehicleControllerGame.h"
#include "game/vehicles/VehicleDamage.h"

namespace app {
namespace {

using Args = ScriptRunner::Args;

/// A loaded scene can need a few frames before its mission has started.
constexpr int kMostFramesToLayOut = 10;

game::GameManager& Mission() {
  if (!game::GameManager::instance) throw ScriptError("no mission is loaded (the scene has no GameManager)");
  return *game::GameManager::instance;
}

/// Picks one of several fields of a reading, or all of them in order when none is asked for.
struct Fields {
  std::vector<std::pair<std::string, std::string>> values;

  std::string Pick(const Args& args, const std::string& reading) const {
    if (args.empty()) {
      std::string all;
      for (const auto& [name, value] : values) all += (all.empty() ? "" : " ") + name + " " + value;
      return all;
    }
    std::string known;
    for (const auto& [name, value] : values) {
      if (args.size() == 1 && name == args[0]) return value;
      known += (known.empty() ? "" : ", ") + name;
    }
    throw ScriptError("print " + reading + ": no reading '" + args[0] + "' (" + known + ")");
  }
};

std::string CameraReading(const Args& a) {
  const game::CameraFollower* rig = Mission().cars.CamFollow;
  if (!rig) throw ScriptError("print camera: the mission has no camera rig");
  Fields fields;
  fields.values = {{"rig", Triple(rig->transform.Position(), 2)}, {"rig-euler", Euler(rig->transform.EulerAngles())}};
  if (rig->MainCam) {
    fields.values.push_back({"position", Triple(rig->MainCam->transform.Position(), 2)});
    fields.values.push_back({"euler", Euler(rig->MainCam->transform.EulerAngles())});
  }
  fields.values.push_back({"shaking", Bool(rig->startShake)});
  return fields.Pick(a, "camera");
}

std::string RivalReading(const Args& a) {
  engine::SceneObject* rival = Mission().cars.activeRivalCar;
  if (!rival) {
    if (a.empty()) return "absent";
    throw ScriptError("print rival: there is no rival in this mission now");
  }
  const auto* car = rival->GetComponent<engine::VehicleController>();
  const auto* body = rival->GetComponent<engine::Rigidbody>();
  const auto* damage = rival->GetComponent<game::VehicleDamage>();
  Fields fields;
  fields.values = {{"position", Triple(rival->transform.Position(), 2)},
                   {"speed", Fixed(car ? car->speed : 0.f, 2)},
                   {"throttle", Fixed(car ? car->throttleInput : 0.f, 2)},
                   {"health", Fixed(damage ? damage->maxDamage : 0.f, 1)},
                   // Held in the air while the bomb flies at it.
                   {"frozen", Bool(body && body->IsKinematic())}};
  return fields.Pick(a, "rival");
}

const char* PartState(const game::DeAttachPart& part) {
  if (part.JointBroken) return "off";
  return part.IsLoose() ? "loose" : "attached";
}

std::string PartReading(const game::DeAttachPart& part) {
  return std::string(PartState(part)) + " grip " + Fixed(part.MaxGrip, 1);
}

engine::SceneObject& ActiveCar() {
  engine::SceneObject* car = Mission().cars.ActiveCar;
  if (!car) throw ScriptError("the mission has no active car");
  return *car;
}

std::vector<game::DeAttachPart*> CarParts() {
  const auto* damage = ActiveCar().GetComponent<game::VehicleDamage>();
  if (!damage) return {};
  std::vector<game::DeAttachPart*> parts;
  for (auto* part : damage->d_part) {
    if (part) parts.push_back(part);
  }
  return parts;
}

std::string PartsReading() {
  std::string reading;
  for (const auto* part : CarParts()) reading += (reading.empty() ? "" : " ") + part->gameObject.Name() + " " + PartState(*part);
  return reading.empty() ? "none" : reading;
}

std::string OnePartReading(const std::string& name) {
  std::string known;
  for (const auto* part : CarParts()) {
    if (part->gameObject.Name() == name) return PartReading(*part);
    known += (known.empty() ? "" : ", ") + part->gameObject.Name();
  }
  throw ScriptError("print car part: the car has no part '" + name + "' (" + (known.empty() ? "none" : known) + ")");
}

std::string BrakeLightReading() {
  const auto* rules = ActiveCar().GetComponent<game::VehicleControllerGame>();
  if (!rules || !rules->brakeMat) throw ScriptError("print car brake-light: the car has no brake light");
  return rules->brakeMat->IsKeywordEnabled("_EMISSION") ? "on" : "off";
}

/// NAME, a path "Parent/child", or either with ":N" for the N-th match: shown objects first
/// (the level being played before the hidden ones), each group in creation order.
engine::SceneObject& NamedObject(engine::Engine& engine, const std::string& address) {
  std::string name = address;
  std::size_t index = 1;
  if (const auto colon = address.rfind(':'); colon != std::string::npos) {
    name = address.substr(0, colon);
    index = static_cast<std::size_t>(ScriptRunner::ParseCount(address.substr(colon + 1), "print object NAME:N"));
    if (index == 0) throw ScriptError("print object: '" + address + "': matches count from 1");
  }
  auto found = engine.FindAll(name, /*includeInactive=*/true);
  std::stable_partition(found.begin(), found.end(), [](const engine::SceneObject* o) { return o->ActiveInHierarchy(); });
  if (found.empty()) throw ScriptError("print object: no object named '" + name + "' (pedalrush --list-objects lists them)");
  if (index > found.size()) {
    throw ScriptError("print object: '" + address + "': only " + std::to_string(found.size()) + " objects are named '" +
                      name + "'");
  }
  return *found[index - 1];
}

std::string ObjectReading(ScriptRunner& runner, const Args& a) {
  if (a.empty() || a.size() > 2) throw ScriptError("usage: print object NAME[:N] [FIELD]");
  auto& engine = runner.Session().Engine();
  engine::SceneObject& object = NamedObject(engine, a[0]);
  const auto* body = object.GetComponent<engine::Rigidbody>();
  const std::string& layerName = engine::PhysicsWorld::Of(engine).LayerToName(object.Layer());
  Fields fields;
  fields.values = {{"position", Triple(object.transform.Position(), 2)},
                   {"active", Bool(object.ActiveInHierarchy())},
                   // A body at rest falls asleep; "none" for an object without one.
                   {"awake", body ? Bool(!body->IsSleeping()) : "none"},
                   {"layer", layerName.empty() ? std::to_string(object.Layer()) : layerName}};
  return fields.Pick(Args(a.begin() + 1, a.end()), "object");
}

/// Pieces blown off an obstacle and still in the scene.
std::string DebrisReading(ScriptRunner& runner) {
  auto& engine = runner.Session().Engine();
  return std::to_string(engine.FindObjectsOfType<game::HurdelDestroy>().size() +
                        engine.FindObjectsOfType<game::DeadObj>().size());
}

void Reload(ScriptRunner& runner) {
  // As a scene start reads the store, so a script can seed progress and play it at once.
  if (game::DataManager::instance) game::DataManager::instance->ReadStore();
  auto& engine = runner.Session().Engine();
  engine.scenes.LoadScene(engine.scenes.ActiveSceneName());
  runner.AdvanceFrames(1);
  for (int i = 0; i < kMostFramesToLayOut && game::GameManager::instance && !game::GameManager::instance->HasStarted();
       ++i) {
    runner.AdvanceFrames(1);
  }
}

}  // namespace

bool IsCarDetail(const std::string& field) {
  return field == "velocity" || field == "brake-light" || field == "parts" || field == "part";
}

std::string CarDetailReading(const std::vector<std::string>& a) {
  if (a[0] == "part") {
    if (a.size() != 2) throw ScriptError("usage: print car part NAME");
    return OnePartReading(a[1]);
  }
  if (a.size() != 1) throw ScriptError("usage: print car " + a[0]);
  if (a[0] == "velocity") {
    const auto* body = ActiveCar().GetComponent<engine::Rigidbody>();
    return Triple(body ? body->Velocity() : engine::Vec3(0.f), 2);
  }
  if (a[0] == "brake-light") return BrakeLightReading();
  return PartsReading();
}

void AddQaCommands(ScriptRunner& runner) {
  runner.AddReader("camera", [](const Args& a) { return CameraReading(a); });
  runner.AddReader("rival", [](const Args& a) { return RivalReading(a); });
  runner.AddReader("object", [&runner](const Args& a) { return ObjectReading(runner, a); });
  runner.AddReader("debris", [&runner](const Args& a) {
    if (!a.empty()) throw ScriptError("usage: print debris");
    return DebrisReading(runner);
  });
  runner.AddCommand("reload", [&runner](const Args& a) {
    if (!a.empty()) throw ScriptError("usage: reload");
    Reload(runner);
  });
}

}  // namespace app
