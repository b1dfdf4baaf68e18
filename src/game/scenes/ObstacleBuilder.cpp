#include "game/scenes/ObstacleBuilder.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Animator.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/scenes/JsonFields.h"
#include "game/scenes/LevelContent.h"

namespace game {

using engine::Vec3;

namespace {
// End-field kinds: a row of figures made by the field itself, or crate stacks placed now.
constexpr const char* kRagdollRow = "ragdollRow";
constexpr const char* kBoxField = "boxField";
// The first stack of a box field stands this far past the field's start.
constexpr float kBoxFieldStart = 6.f;
// Half a second after the level is shown the field starts its row.
constexpr float kRowStartSeconds = 0.5f;
// The chase camera rides about 6 m up in the finish views (rig 9 m over the car, lowered 3 m).
constexpr float kFieldBannerHeight = 9.5f;
}  // namespace

std::vector<ObstacleSpec> ObstacleBuilder::Read(const JsonFields& level) {
  std::vector<ObstacleSpec> specs;
  if (!level.Has("obstacles")) return specs;
  const nlohmann::json& list = level.Raw().at("obstacles");
  if (!list.is_array()) level.Fail("obstacles", "must be a list of obstacles");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = "obstacles[" + std::to_string(i) + "]";
    if (!list[i].is_object()) level.Fail(where, "must be an object");
    const JsonFields entry(list[i], level.Label(), where + ".");
    ObstacleSpec spec;
    spec.type = entry.String("type");
    if (!ObstacleFactory::Knows(spec.type) && spec.type != kRagdollRow && spec.type != kBoxField) {
      entry.Fail("type", "is not a known obstacle ('" + spec.type + "')");
    }
    spec.at = entry.Vec3Or("at", Vec3(0.f));
    spec.turn = entry.NumberOr("turn", 0.f, -360.f, 360.f);
    spec.count = static_cast<int>(entry.NumberOr("count", 1.f, 0.f, 40.f));
    spec.speed = entry.NumberOr("speed", 1.f, 0.1f, 5.f);
    spec.spacing = entry.NumberOr("spacing", 5.f, 0.f, 50.f);
    specs.push_back(spec);
  }
  return specs;
}

void ObstacleBuilder::BuildForLevel(engine::Engine& engine, LevelsData& level, const LevelSpec& spec) {
  ObstacleFactory factory(engine);
  for (const ObstacleSpec& o : spec.obstacles) {
    engine::SceneObject* placed = factory.Build(o, spec.roadHalfWidth);
    if (!placed) continue;  // end-field entries: laid out with the field below
    placed->transform.SetParent(&level.transform, false);
    placed->transform.SetLocalPosition(o.at);
    placed->transform.SetLocalEulerAngles(Vec3(0.f, o.turn, 0.f));
  }
  BuildEndField(engine, factory, level, spec);
}

void ObstacleBuilder::BuildEndField(engine::Engine& engine, ObstacleFactory& factory, LevelsData& level,
                                    const LevelSpec& spec) {
  engine::SceneObject& holder = engine.CreateObject("endScene", &level.transform);
  holder.transform.SetPosition(spec.endField);
  auto& field = holder.AddComponent<EndPointObstacle>();
  field.isBossMission = spec.bonus;
  field.instantiatePos = Vec3(0.f, 0.f, spec.endField.z);
  // A banner over the field's entrance, shown when the field starts. It hangs higher than
  // the chase camera rides in the finish views, so it never comes between the lens and the car.
  engine::SceneObject& banner = engine.CreateObject("fieldBanner", &holder.transform);
  auto& look = banner.AddComponent<engine::MeshRenderer>();
  look.mesh = engine::Primitives::Box(Vec3(spec.roadHalfWidth * 2.f, 0.8f, 0.2f));
  look.sharedMaterials = {engine::Material::Create("fieldBanner", engine::Vec4(0.95f, 0.55f, 0.15f, 1.f))};
  banner.transform.SetLocalPosition(Vec3(0.f, kFieldBannerHeight, 0.f));
  banner.SetActive(false);
  field.objectToActivate = &banner;
  level.endScene = &field;

  for (const ObstacleSpec& o : spec.obstacles) {
    if (o.type == kRagdollRow) {
      field.isRagdoll = true;
      field.maxObstacleToInstantiate = o.count;
      field.distanceBtwObj = static_cast<int>(o.spacing);
      field.obstaclePrefab = factory.FigurePrefab();
      // The row starts from the field's own animation: an event, as a scene binds it.
      auto& start = holder.AddComponent<engine::Animator>();
      engine::AnimationClip clip{"FieldStart", kRowStartSeconds * 2.f, false, {}, {}};
      clip.events.push_back(engine::AnimationEvent::Call(kRowStartSeconds, "InstantiateObstacle"));
      start.AddClip(clip);
      start.AddEventHandler("InstantiateObstacle",
                            field.Guarded([&field](const engine::AnimationEvent&) { field.InstantiateObstacle(); }));
      start.defaultClip = "FieldStart";
    } else if (o.type == kBoxField) {
      for (int i = 0; i < o.count; ++i) {
        engine::SceneObject& stack = factory.Crates(3 + i % 2);
        stack.transform.SetParent(&holder.transform, false);
        const float x = (i % 3 - 1) * 3.f;
        stack.transform.SetLocalPosition(Vec3(x, 0.f, kBoxFieldStart + o.spacing * static_cast<float>(i)));
        field.obstacles.emplace_back(&stack);
      }
    }
  }
}

void ObstacleBuilder::BuildEndSceneProps(engine::Engine& engine, GameManager& manager) {
  manager.scenery.EndSceneProps = &ObstacleFactory(engine).EndSceneProps();
}

}  // namespace game
