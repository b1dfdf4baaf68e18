/*
 * Builds a display stand with a glowing rim, a turning deck, its own camera and one still model
 * per car. The models are copies of the cars' visible meshes only, so no driving or physics comes
 * with them. Everything drawn is put on kStandLayer, the one layer the camera renders. Build
 * places the stand first, because the camera is aimed in world space, and returns the models
 * hidden and in the order of the cars.
 */
#include "game/scenes/ShowroomStandBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/menus/StandTurner.h"

namespace game {

using engine::Vec3;
using engine::Vec4;

namespace {
constexpr float kDeckRadius = 3.2f;
constexpr float kDeckHeight = 0.24f;
constexpr float kTurnDegreesPerSecond = 24.f;
// A car is authored with its wheel hubs near its own origin; on the road the suspension
// holds it up by about a wheel's radius, so on the deck it is lifted as much.
constexpr float kRideHeight = 0.34f;
// Both points are relative to the stand; BuildCamera adds the stand's position to the target,
// since LookAt takes a world point.
const Vec3 kCameraOffset{5.4f, 2.6f, 6.1f};
const Vec3 kCameraTarget{0.f, 0.6f, 0.f};
constexpr float kCameraFieldOfView = 34.f;

engine::SceneObject& MeshObject(engine::Engine& engine, const char* name, engine::SceneObject& parent,
                                engine::MeshPtr mesh, engine::MaterialPtr material, const Vec3& at) {
  engine::SceneObject& object = engine.CreateObject(name, &parent.transform);
  // Without this layer the camera's culling mask would leave the object out of the picture.
  object.SetLayer(ShowroomStandBuilder::kStandLayer);
  object.transform.SetLocalPosition(at);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.sharedMaterials = {std::move(material)};
  return object;
}

engine::MaterialPtr Glowing(const char* name, const Vec4& colour) {
  auto material = engine::Material::Create(name, colour);
  material->emissionColor = colour;
  // The emission colour is set together with its shader keyword, which switches the emission on.
  material->EnableKeyword("_EMISSION");
  return material;
}
}  // namespace

engine::SceneObject& ShowroomStandBuilder::BuildTurntable(engine::Engine& engine, engine::SceneObject& stand) {
  auto deck = engine::Material::Create("stand deck", Vec4(0.2f, 0.21f, 0.25f, 1.f));
  deck->smoothness = 0.8f;
  // The rim hangs from the stand, not the turntable, so it stays still while the deck turns. It is
  // 0.12 wider than the deck, which leaves a glowing edge showing around it.
  MeshObject(engine, "standBase", stand, engine::Primitives::Cylinder(kDeckRadius + 0.12f, 0.1f, 48),
             Glowing("stand rim", Vec4(0.75f, 0.52f, 0.1f, 1.f)), Vec3(0.f, 0.06f, 0.f));
  engine::SceneObject& turntable = engine.CreateObject("turntable", &stand.transform);
  turntable.SetLayer(kStandLayer);
  turntable.AddComponent<StandTurner>().degreesPerSecond = kTurnDegreesPerSecond;
  // Raised by half its height so that the deck's underside is at 0 and its top at 0.24, the level
  // the cars are placed from.
  MeshObject(engine, "standDeck", turntable, engine::Primitives::Cylinder(kDeckRadius, kDeckHeight, 48), deck,
             Vec3(0.f, kDeckHeight * 0.5f, 0.f));
  return turntable;
}

engine::Camera& ShowroomStandBuilder::BuildCamera(engine::Engine& engine, engine::SceneObject& stand) {
  engine::SceneObject& holder = engine.CreateObject("standCamera", &stand.transform);
  holder.transform.SetLocalPosition(kCameraOffset);
  // Needs the holder's position and the stand's position set beforehand; moving either one
  // sideways on its own afterwards would spoil the aim.
  holder.transform.LookAt(stand.transform.Position() + kCameraTarget);
  auto& camera = holder.AddComponent<engine::Camera>();
  camera.uiViewOnly = true;
  // The mask has one bit per layer, so this shows the stand's layer and nothing else of the scene.
  camera.cullingMask = 1u << kStandLayer;
  camera.fieldOfView = kCameraFieldOfView;
  camera.nearClipPlane = 0.1f;
  camera.farClipPlane = 60.f;
  return camera;
}

// Copies the children of `source` under `copy`, depth first; the root's own mesh is left to the
// caller. It is a snapshot: a part moved, shown or hidden on the car later does not change on the
// stand.
void ShowroomStandBuilder::Mirror(engine::Engine& engine, const engine::SceneObject& source, engine::SceneObject& copy) {
  for (const engine::Transform* child : source.transform.Children()) {
    const engine::SceneObject& part = child->Owner();
    // Hidden parts (cracked windows, a health bar, effects) stay off the stand.
    if (!part.ActiveSelf()) continue;
    engine::SceneObject& mirrored = engine.CreateObject(part.Name(), &copy.transform);
    mirrored.SetLayer(kStandLayer);
    mirrored.transform.SetLocalPosition(child->LocalPosition());
    mirrored.transform.SetLocalRotation(child->LocalRotation());
    mirrored.transform.SetLocalScale(child->LocalScale());
    // A part with nothing to draw still gets its empty object, because its children's local
    // positions are measured from it.
    if (const auto* look = part.GetComponent<engine::MeshRenderer>(); look && look->Enabled() && look->mesh) {
      auto& renderer = mirrored.AddComponent<engine::MeshRenderer>();
      renderer.mesh = look->mesh;
      renderer.sharedMaterials = look->sharedMaterials;
      // The submesh selection goes along with the mesh and materials, so the copy draws the same
      // portions as the original.
      renderer.subMeshes = look->subMeshes;
    }
    Mirror(engine, part, mirrored);
  }
}

ShowroomStand ShowroomStandBuilder::Build(engine::Engine& engine, const std::vector<engine::SceneObject*>& cars,
                                          const Vec3& at) {
  engine::SceneObject& stand = engine.CreateObject("ShowroomStand");
  stand.transform.SetPosition(at);
  engine::SceneObject& turntable = BuildTurntable(engine, stand);
  ShowroomStand built;
  built.root = &stand;
  built.camera = &BuildCamera(engine, stand);
  for (const engine::SceneObject* car : cars) {
    // A null car still gets an empty model, so models[i] belongs to cars[i] whatever is missing.
    engine::SceneObject& model = engine.CreateObject(car ? car->Name() + "Display" : "emptyDisplay", &turntable.transform);
    model.SetLayer(kStandLayer);
    // Deck top plus ride height, 0.24 + 0.34 = 0.58, puts the wheels on the deck rather than in
    // it.
    model.transform.SetLocalPosition(Vec3(0.f, kDeckHeight + kRideHeight, 0.f));
    if (car) {
      if (const auto* look = car->GetComponent<engine::MeshRenderer>(); look && look->mesh) {
        auto& renderer = model.AddComponent<engine::MeshRenderer>();
        renderer.mesh = look->mesh;
        renderer.sharedMaterials = look->sharedMaterials;
      }
      Mirror(engine, *car, model);
    }
    // All models share one spot on the deck, so each starts hidden and the user of the stand picks
    // which one to show.
    model.SetActive(false);
    built.models.push_back(&model);
    turntable.GetComponent<StandTurner>()->riders.push_back(&model);
  }
  return built;
}

}  // namespace game
