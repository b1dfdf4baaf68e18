/*
 * Builds the splash picture in three independent steps: the sky, camera, light and stand; then a
 * car assembled from primitive meshes under one parent; then the text and loading bar on a screen
 * canvas. The car's turn is handed to the tween system, while the bar is handed to a
 * SplashController placed on the canvas. Nothing is kept here afterwards, so whatever must change
 * during the splash has to be reachable through one of those two.
 */
#include "game/scenes/SplashSceneBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/SplashController.h"
#include "game/scenes/ScreenCanvas.h"

namespace game {

using engine::UiLayout;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {
// Shared by the stand's rim, the title and the bar, so a change here recolours all three.
const Vec4 kGold{0.98f, 0.8f, 0.15f, 1.f};
const Vec4 kTrack{0.12f, 0.13f, 0.18f, 0.9f};
const Vec4 kPaint{0.86f, 0.13f, 0.1f, 1.f};
constexpr float kCarYawStart = 25.f;
// The car swings this far round while the bar fills, slow enough to read as a showroom turn.
constexpr float kCarYawTurn = 70.f;

// The position is local to the parent, so the car's parts turn with it. Mesh and material are
// taken by value and moved on, which empties only this function's own handles: a caller can pass
// the same mesh or material again, as the wheel and brake light loops do.
engine::MeshRenderer& AddMesh(engine::Engine& engine, const char* name, engine::MeshPtr mesh,
                              engine::MaterialPtr material, const Vec3& position, engine::Transform* parent) {
  engine::SceneObject& object = engine.CreateObject(name, parent);
  object.transform.SetLocalPosition(position);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

engine::Image& RoundedImage(engine::Engine& engine, const char* name, engine::Transform& parent,
                            const UiLayout& layout, const Vec4& colour, float cornerRadius = 0.5f) {
  // CreateImage applies the layout and colour first; the sprite is then replaced as a whole, so a
  // field left out here falls back to its default rather than to what CreateImage had set.
  engine::Image& image = engine::CreateImage(engine, name, parent, layout, colour);
  image.sprite = {.name = name, .shape = engine::SpriteShape::RoundedRectangle, .cornerRadius = cornerRadius, .icon = {}};
  return image;
}
}  // namespace

void SplashSceneBuilder::Build(engine::Engine& engine) {
  BuildStage(engine);
  BuildShowCar(engine);
  BuildOverlay(engine);
}

void SplashSceneBuilder::BuildStage(engine::Engine& engine) {
  auto& look = engine::RenderSettings::Of(engine);
  // Dusk over the showroom; the gameplay scene sets its own sky when it loads.
  look.skybox = engine::Material::CreateSky("SplashSky", Vec4(0.05f, 0.07f, 0.2f, 1.f), Vec4(0.85f, 0.45f, 0.25f, 1.f),
                                            Vec4(0.06f, 0.06f, 0.09f, 1.f));
  // The camera stands on the positive z side and looks slightly down at the origin, where the
  // stand and the car are centred. Moving either away from the origin means aiming the camera
  // again.
  engine::SceneObject& camera = engine.CreateObject("SplashCamera");
  camera.SetTag("MainCamera");
  camera.transform.SetPosition(Vec3(0.f, 3.6f, 11.5f));
  camera.transform.LookAt(Vec3(0.f, 0.1f, 0.f));
  camera.AddComponent<engine::Camera>().fieldOfView = 44.f;

  engine::SceneObject& sun = engine.CreateObject("SplashLight");
  sun.transform.SetEulerAngles(Vec3(40.f, 150.f, 0.f));
  sun.AddComponent<engine::Light>().intensity = 1.2f;

  auto stand = engine::Material::Create("SplashStand", Vec4(0.16f, 0.17f, 0.22f, 1.f));
  stand->smoothness = 0.8f;
  AddMesh(engine, "SplashStand", engine::Primitives::Cylinder(3.4f, 0.2f, 48), stand, Vec3(0.f, -0.1f, 0.f), nullptr);
  // The rim's first size is 0.15 larger than the stand's and its centre is 0.04 lower, which lets
  // the gold show as an edge around the stand instead of covering its top.
  auto rim = engine::Material::Create("SplashStandRim", kGold);
  AddMesh(engine, "SplashStandRim", engine::Primitives::Cylinder(3.55f, 0.12f, 48), rim, Vec3(0.f, -0.14f, 0.f),
          nullptr);
}

void SplashSceneBuilder::BuildShowCar(engine::Engine& engine) {
  engine::SceneObject& car = engine.CreateObject("SplashCar");
  // This must equal the angle the tween's target is counted from, or the car would turn by more or
  // less than kCarYawTurn.
  car.transform.SetLocalEulerAngles(Vec3(0.f, kCarYawStart, 0.f));
  // The body and the windows are made from the same size and placed at the same height, which
  // keeps the glass lined up with the body.
  const engine::CarBodySize size{4.f, 1.8f, 1.4f};
  auto paint = engine::Material::Create("SplashPaint", kPaint);
  paint->smoothness = 0.85f;
  AddMesh(engine, "body", engine::Primitives::CarBody(size), paint, Vec3(0.f, 0.3f, 0.f), &car.transform);
  auto glass = engine::Material::Create("SplashGlass", Vec4(0.2f, 0.3f, 0.42f, 0.8f), engine::ShaderKind::Transparent);
  glass->smoothness = 0.95f;
  AddMesh(engine, "glassMesh", engine::Primitives::CarWindows(size), glass, Vec3(0.f, 0.3f, 0.f), &car.transform);
  auto brake = engine::Material::Create("SplashBrakeLight", Vec4(0.45f, 0.02f, 0.02f, 1.f));
  brake->emissionColor = Vec4(1.f, 0.1f, 0.05f, 1.f);
  brake->EnableKeyword("_EMISSION");
  // The lamps' centre at z -2.01 lies just beyond half of the body's 4 units, so a lamp 0.05 deep
  // stands out from the tail instead of being buried in it.
  for (const float x : {-0.58f, 0.58f}) {
    AddMesh(engine, "brakeLight", engine::Primitives::Box(Vec3(0.35f, 0.14f, 0.05f)), brake, Vec3(x, 0.93f, -2.01f),
            &car.transform);
  }
  // One mesh and one material serve all four wheels. The wheels' centre height below repeats the
  // 0.36 given here, so both have to change together.
  const auto wheel = engine::Primitives::Wheel(0.36f, 0.26f, 20);
  const auto rubber = engine::Material::Create("SplashTyre", Vec4(0.07f, 0.07f, 0.08f, 1.f));
  for (const float x : {-0.82f, 0.82f}) {
    for (const float z : {-1.3f, 1.3f}) AddMesh(engine, "wheel", wheel, rubber, Vec3(x, 0.36f, z), &car.transform);
  }
  // The target is an absolute angle: 25 + 70 = 95 degrees. The extra half second keeps the car
  // turning until the splash time is over, and linear easing keeps the speed even, about 15.6
  // degrees per second for a splash of four seconds.
  engine::Tweens(engine)
      .RotateLocal(car.transform, Vec3(0.f, kCarYawStart + kCarYawTurn, 0.f), SplashController::kSplashSeconds + 0.5f)
      .SetEase(engine::Ease::Linear);
}

void SplashSceneBuilder::BuildOverlay(engine::Engine& engine) {
  engine::SceneObject& canvas = CreateScreenCanvas(engine, "SplashCanvas", 40);
  engine::Transform& root = canvas.transform;
  engine::CreateText(engine, "gameTitle", root, UiLayout::Anchored({0.5f, 1.f}, {0.f, -330.f}, {1000.f, 190.f}),
                     "PEDAL RUSH", 170.f)
      .color = kGold;
  // The two escaped bytes are the UTF-8 form of a middle dot. The space after them matters: a hex
  // escape swallows every hex digit that follows it directly.
  engine::CreateText(engine, "gameTagline", root, UiLayout::Anchored({0.5f, 1.f}, {0.f, -470.f}, {1000.f, 70.f}),
                     "HOLD TO DRIVE  \xC2\xB7  LET GO TO BRAKE", 46.f)
      .color = Vec4(0.93f, 0.94f, 0.98f, 0.95f);

  engine::CreateText(engine, "loadingCaption", root, UiLayout::Anchored({0.5f, 0.f}, {0.f, 330.f}, {800.f, 70.f}),
                     "LOADING", 50.f)
      .color = Vec4(0.93f, 0.94f, 0.98f, 0.9f);
  engine::Image& track =
      RoundedImage(engine, "loadingTrack", root, UiLayout::Anchored({0.5f, 0.f}, {0.f, 250.f}, {800.f, 44.f}), kTrack);
  // The bar is a child of the track and is inset by 8 on each side, so it follows the track's
  // size: 800 by 44 leaves 784 by 28.
  engine::Image& bar = RoundedImage(engine, "loadingBar", track.transform, UiLayout::Stretch(Vec2(8.f), Vec2(8.f)), kGold);
  bar.type = engine::ImageType::Filled;
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillOrigin = engine::kFillOriginLeft;
  bar.SetFillAmount(0.f);

  auto& splash = canvas.AddComponent<SplashController>();
  splash.loadingBar = &bar;
}

}  // namespace game
