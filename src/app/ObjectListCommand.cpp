/*
 * Plays the first mission without a script and writes what it met as Markdown tables.
 * RunObjectList boots the session, waits for the layout, then lets Collect look over the objects
 * once before the pedal is pressed and repeatedly while the car drives. Collect asks KindOf and
 * Listed what to keep and merges each look into one map keyed by object name. The tables are
 * printed only after the last look, so a failed layout writes nothing to the output stream.
 */
#include "app/ObjectListCommand.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "game/mission/GameManager.h"
#include "game/vehicles/ICarActions.h"
#include "game/mission/StoreKeys.h"
#include "game/obstacles/DeadObj.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/obstacles/HurdelDestroy.h"
#include "game/obstacles/RagdollAction.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/DeAttachPart.h"

namespace app {
namespace {

// Long enough for the end field's row of figures to stand; then the pedal is held until
// the mission ends (or this long), looking every half second, so that the debris of the
// obstacles the car breaks is listed too.
constexpr double kFieldFormsSeconds = 3.0;
constexpr double kMostDriveSeconds = 120.0;
constexpr double kLookEverySeconds = 0.5;
// A limit in frames, so the seconds it allows depend on the session's frame duration.
constexpr int kMostFramesToLayOut = 600;

struct Entry {
  std::string kind;
  std::string example;  // "parent/name" of the first one seen
  // The most seen in a single look, not a sum over the looks.
  int count = 0;
  // Set when the name first turned up after the pedal was pressed.
  bool afterImpact = false;
};

/// "parent/child": the object's name after its parent's, the form scripts address it by.
std::string PathOf(const engine::SceneObject& object) {
  const engine::Transform* parent = object.transform.Parent();
  return parent ? parent->Owner().Name() + "/" + object.Name() : object.Name();
}

/// What a script would want to know an object by; empty for objects scripts have no use for.
std::string KindOf(const engine::SceneObject& object) {
  // The first match wins, so the tests run from the particular to the general: a car that also has
  // a Rigidbody is listed as "car", not "body".
  if (object.GetComponent<game::HurdelDestroy>() || object.GetComponent<game::DeadObj>()) return "debris";
  const engine::Transform* parent = object.transform.Parent();
  // Looks one level up only; deeper descendants of the debris fall through to the later tests.
  if (parent && parent->Owner().GetComponent<game::HurdelDestroy>()) return "debris piece";
  if (object.GetComponent<game::RagdollAction>()) return "end-field figure";
  if (object.GetComponent<game::EndPointObstacle>()) return "end field";
  if (object.GetComponent<game::DeAttachPart>()) return "car part";
  if (object.GetComponent<engine::VehicleController>()) return "car";
  if (object.GetComponent<game::ICarActions>()) return "obstacle";
  if (object.GetComponent<engine::Rigidbody>()) return "body";
  if (object.GetComponent<game::CameraFollower>()) return "camera rig";
  if (object.GetComponent<engine::Button>()) return "control";
  if (object.GetComponent<engine::Slider>()) return "slider";
  if (object.GetComponent<engine::Text>()) return "text";
  return {};
}

/// Screens and panels are hidden until they open and are still read; obstacles are
/// listed from the level being played only.
bool Listed(const engine::SceneObject& object, const std::string& kind) {
  if (kind.empty()) return false;
  // These three kinds are listed even while inactive.
  const bool screen = kind == "control" || kind == "slider" || kind == "text";
  return screen || object.ActiveInHierarchy();
}

// Merges one look at the scene into the entries gathered so far.
void Collect(engine::Engine& engine, std::map<std::string, Entry>& entries, bool afterImpact) {
  std::map<std::string, int> counts;
  for (engine::SceneObject* object : engine.AllObjects()) {
    const std::string kind = KindOf(*object);
    if (!Listed(*object, kind)) continue;
    // An existing entry is left as it is, so the example path and the afterImpact mark stay those
    // of the first sighting. The count starts at 0 and is filled in after the loop.
    auto [it, added] = entries.try_emplace(object->Name(), Entry{kind, PathOf(*object), 0, afterImpact});
    ++counts[object->Name()];
    // Objects sharing a name can differ in kind; a more telling kind replaces the general "body".
    if (!added && it->second.kind == "body" && kind != "body") it->second.kind = kind;
  }
  // A name absent from this look counts as 0 and keeps its old figure: looks of 3, 5 and 2 leave
  // 5.
  for (auto& [name, entry] : entries) entry.count = std::max(entry.count, counts[name]);
}

void Advance(GameSession& session, double seconds) {
  // The division is cut to whole frames: 0.5 s at 0.03 s a frame gives 16 frames, not 16.7.
  const long frames = static_cast<long>(seconds / session.Options().frameDt);
  for (long i = 0; i < frames; ++i) session.StepFrame();
}

void PrintStoreKeys(std::ostream& out) {
  out << "### Store keys\n\n| key | what it holds |\n|---|---|\n";
  for (const auto& key : game::StoreKeys::Guide()) out << "| `" << key.key << "` | " << key.meaning << " |\n";
}

void PrintObjects(const std::map<std::string, Entry>& entries, std::ostream& out) {
  out << "\n### Named objects\n\n"
         "Counted in the first mission once its end field stands (debris: the most seen at once while the car "
         "plays it through); screens count their hidden objects too. `NAME:N` picks the N-th.\n\n"
         "| name | kind | count | example path |\n|---|---|---|---|\n";
  for (const auto& [name, entry] : entries) {
    const std::string count = std::to_string(entry.count) + (entry.afterImpact ? " (once hit)" : "");
    out << "| `" << name << "` | " << entry.kind << " | " << count << " | `" << entry.example << "` |\n";
  }
}

}  // namespace

int RunObjectList(GameSession& session, std::ostream& out) {
  session.Boot();
  for (int i = 0; i < kMostFramesToLayOut; ++i) {
    // Read again on every pass, since the mission may only come into being as frames are stepped.
    const auto* mission = game::GameManager::instance;
    if (mission && mission->State() == game::MissionState::LaidOut) break;
    session.StepFrame();
  }
  auto* mission = game::GameManager::instance;
  // The loop also ends when its frames run out, so the state has to be tested once more.
  if (!mission || mission->State() != game::MissionState::LaidOut) {
    std::cerr << "pedalrush: --list-objects: the first mission was not laid out within "
              << kMostFramesToLayOut * session.Options().frameDt << " s\n";
    return 1;
  }
  Advance(session, kFieldFormsSeconds);
  std::map<std::string, Entry> entries;
  // Has to come before the pedal is pressed, so that what stands at the start is not marked "(once
  // hit)".
  Collect(session.Engine(), entries, false);
  mission->PressPedal();
  // At most 240 looks, 120 s in steps of 0.5 s.
  for (double played = 0.0; played < kMostDriveSeconds; played += kLookEverySeconds) {
    Advance(session, kLookEverySeconds);
    // The pointer comparison must stay first: once another mission has taken over, the old pointer
    // may no longer be used to ask for its state.
    if (game::GameManager::instance != mission || mission->State() == game::MissionState::Finished) break;
    Collect(session.Engine(), entries, true);
  }
  PrintStoreKeys(out);
  PrintObjects(entries, out);
  return 0;
}

}  // namespace app
