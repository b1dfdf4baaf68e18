#include "engine/render/RenderShowcase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

namespace {

constexpr float kRoadWidth = 8.f;
constexpr float kRoadLength = 240.f;

MeshRenderer& AddMesh(Engine& engine, const char* name, const MeshPtr& mesh, const MaterialPtr& material,
                      const Vec3& position, Transform* parent = nullptr) {
  auto& object = engine.CreateObject(name, parent);
  object.transform.SetLocalPosition(position);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(material);
  return renderer;
}

// Asphalt with solid edge lines and a dashed centre line (u across, v along the road).
TexturePtr LaneMarks() {
  auto t = Texture::Solid(Vec4(0.24f, 0.25f, 0.27f, 1.f), 64);
  t->name = "LaneMarks";
  const Vec4 paint(0.92f, 0.92f, 0.88f, 1.f);
  for (int y = 0; y < t->height; ++y) {
    for (int x = 0; x < t->width; ++x) {
      const bool edge = x == 2 || x == 3 || x == t->width - 4 || x == t->width - 3;
      const bool centre = (x == t->width / 2 - 1 || x == t->width / 2) && y < t->height / 2;
      if (edge || centre) t->SetPixel(x, y, paint);
    }
  }
  return t;
}

void BuildRoad(Engine& engine) {
  std::vector<Vec3> route;
  for (float z = -10.f; z <= kRoadLength; z += 10.f) route.emplace_back(std::sin(z * 0.02f) * 6.f, 0.f, z);
  auto asphalt = Material::Create("Road", Vec4(1.f));
  asphalt->mainTexture = LaneMarks();
  AddMesh(engine, "Road", Primitives::RoadStrip(route, kRoadWidth, 5.f), asphalt, Vec3(0.f, 0.02f, 0.f));
  auto grass = Material::Create("Ground", Vec4(0.33f, 0.6f, 0.3f, 1.f));
  grass->smoothness = 0.f;
  AddMesh(engine, "Ground", Primitives::Plane(400.f, 400.f, 4), grass, Vec3(0.f, 0.f, 100.f));
}

void BuildCar(Engine& engine) {
  auto& car = engine.CreateObject("Car");
  car.transform.SetPosition(Vec3(0.f, 0.35f, 6.f));
  AddMesh(engine, "Body", Primitives::CarBody(), Material::Create("Paint", Vec4(0.85f, 0.12f, 0.1f, 1.f)),
          Vec3(0.f, 0.1f, 0.f), &car.transform);
  auto glass = Material::Create("Windows", Vec4(0.3f, 0.45f, 0.6f, 0.7f), ShaderKind::Transparent);
  glass->smoothness = 0.9f;
  AddMesh(engine, "Windows", Primitives::CarWindows(), glass, Vec3(0.f, 0.1f, 0.f), &car.transform);
  auto brake = Material::Create("BrakeLight", Vec4(0.4f, 0.f, 0.f, 1.f));
  brake->emissionColor = Vec4(1.f, 0.1f, 0.05f, 1.f);
  brake->EnableKeyword("_EMISSION");
  for (const float x : {-0.6f, 0.6f}) {
    AddMesh(engine, "BrakeLight", Primitives::Box(Vec3(0.35f, 0.12f, 0.05f)), brake, Vec3(x, 0.75f, -2.01f),
            &car.transform);
  }
  const auto wheel = Primitives::Wheel();
  const auto rubber = Material::Create("Tyre", Vec4(0.08f, 0.08f, 0.08f, 1.f));
  for (const float x : {-0.85f, 0.85f})
    for (const float z : {-1.3f, 1.3f}) AddMesh(engine, "Wheel", wheel, rubber, Vec3(x, 0.f, z), &car.transform);
}

void BuildProps(Engine& engine, int count) {
  const MeshPtr meshes[] = {Primitives::Box(), Primitives::Cylinder(0.4f, 1.2f), Primitives::Sphere(0.5f),
                            Primitives::Box(Vec3(1.6f, 1.2f, 0.08f))};
  const MaterialPtr looks[] = {
      Material::Create("Crate", Vec4(0.75f, 0.55f, 0.3f, 1.f)), Material::Create("Drum", Vec4(0.2f, 0.4f, 0.85f, 1.f)),
      Material::Create("Ball", Vec4(0.95f, 0.8f, 0.2f, 1.f)),
      Material::Create("Pane", Vec4(0.6f, 0.85f, 0.95f, 0.45f), ShaderKind::Transparent)};
  looks[0]->mainTexture = Texture::Checker(Vec4(1.f), Vec4(0.8f, 0.8f, 0.8f, 1.f), 4, 32);
  for (int i = 0; i < count; ++i) {
    const int kind = i % 4;
    const float z = 14.f + static_cast<float>(i / 8) * 3.5f;
    const float side = (i % 8 < 4 ? -1.f : 1.f) * (2.f + static_cast<float>(i % 4) * 1.6f);
    auto& r = AddMesh(engine, "Prop", meshes[kind], looks[kind],
                      Vec3(std::sin(z * 0.02f) * 6.f + side, 0.6f, z));
    r.transform.SetLocalEulerAngles(Vec3(0.f, static_cast<float>(i * 37 % 360), 0.f));
    // Every fifth prop gets its own tint: it must still share its siblings' batch.
    if (i % 5 == 0) r.Material()->color *= Vec4(0.8f, 1.f, 0.9f, 1.f);
  }
}

// A race screen: level bar, coin counter, damage meter, a row of garage buttons with
// icons and a radial unlock card; the rest of the widget budget goes to a coin strip.
void BuildHud(Engine& engine, int widgets) {
  SceneObject& hud = CreateCanvas(engine, "ShowcaseHud");
  int made = 1;
  const auto budget = [&] { return made < widgets; };
  CreateSlider(engine, "levelBar", hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -110.f}, {700.f, 44.f}), 0.f,
               1.f, 0.62f);
  made += 3;  // the bar, its background and its fill
  CreateText(engine, "levelNoTxt", hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -190.f}, {600.f, 90.f}),
             "LEVEL 12", 64.f);
  auto& coins = CreateImage(engine, "coinIcon", hud.transform,
                            UiLayout::Anchored({1.f, 1.f}, {-300.f, -90.f}, {80.f, 80.f}), Vec4(1.f, 0.8f, 0.15f, 1.f));
  coins.sprite = Sprite{"coin", SpriteShape::Icon, 0.f, "coin"};
  CreateText(engine, "coinsTxt", hud.transform, UiLayout::Anchored({1.f, 1.f}, {-150.f, -90.f}, {200.f, 80.f}), "1250",
             56.f, TextAlignment::Left);
  auto& card = CreateImage(engine, "unlockFill", hud.transform,
                           UiLayout::Anchored({0.f, 1.f}, {140.f, -140.f}, {160.f, 160.f}), Vec4(0.3f, 0.8f, 1.f, 1.f));
  card.sprite = Sprite{"disc", SpriteShape::Circle, 0.f, ""};
  card.type = ImageType::Filled;
  card.fillMethod = FillMethod::Radial360;
  card.SetFillAmount(0.7f);
  made += 4;
  const std::string_view icons[] = {"car", "gear", "lock", "video", "star", "play"};
  for (int i = 0; i < 6 && budget(); ++i) {
    auto& button = CreateButton(engine, "btn" + std::to_string(i), hud.transform,
                                UiLayout::Anchored({0.f, 0.f}, {120.f + 168.f * i, 330.f}, {150.f, 150.f}), "",
                                Vec4(0.15f, 0.2f, 0.3f, 0.85f));
    if (auto* face = button.gameObject.GetComponent<Image>()) {
      face->sprite = Sprite{"panel", SpriteShape::RoundedRectangle, 0.2f, ""};
    }
    auto& icon = CreateImage(engine, "icon", button.transform, UiLayout::Stretch({30.f, 30.f}, {-30.f, -30.f}));
    icon.sprite = Sprite{std::string(icons[i]), SpriteShape::Icon, 0.f, std::string(icons[i])};
    icon.raycastTarget = false;
    made += 2;
  }
  auto& pedal = CreateButton(engine, "pedalBtn", hud.transform,
                             UiLayout::Anchored({0.5f, 0.f}, {0.f, 140.f}, {520.f, 130.f}), "HOLD TO DRIVE",
                             Vec4(0.2f, 0.75f, 0.3f, 0.95f));
  if (auto* face = pedal.gameObject.GetComponent<Image>()) face->sprite = Sprite{"pill", SpriteShape::RoundedRectangle, 0.5f, ""};
  made += 2;
  for (int i = 0; budget(); ++i) {
    auto& dot = CreateImage(engine, "stripCoin", hud.transform,
                            UiLayout::Anchored({0.f, 1.f}, {60.f + 56.f * (i % 18), -300.f - 56.f * (i / 18)}, {44.f, 44.f}),
                            Vec4(1.f, 0.8f, 0.15f, 0.9f));
    dot.sprite = Sprite{"coin", SpriteShape::Icon, 0.f, "coin"};
    ++made;
  }
}

}  // namespace

void BuildRenderShowcase(Engine& engine, int objects, int widgets) {
  auto& settings = RenderSettings::Of(engine);
  settings.skybox = Material::CreateSky("Sky", Vec4(0.2f, 0.45f, 0.85f, 1.f), Vec4(0.85f, 0.9f, 0.95f, 1.f),
                                        Vec4(0.5f, 0.55f, 0.5f, 1.f));
  settings.fogColor = Vec4(0.8f, 0.86f, 0.92f, 1.f);
  settings.fogStartDistance = 30.f;
  settings.fogEndDistance = 180.f;

  auto& camera = engine.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform.SetPosition(Vec3(0.f, 4.5f, -3.f));
  camera.transform.LookAt(Vec3(0.f, 1.f, 14.f));
  camera.AddComponent<Camera>().fieldOfView = 62.f;

  auto& sun = engine.CreateObject("Sun");
  sun.transform.SetEulerAngles(Vec3(50.f, 30.f, 0.f));
  sun.AddComponent<Light>().intensity = 1.1f;

  BuildRoad(engine);
  BuildCar(engine);
  constexpr int kFixedObjects = 10;  // road, ground, body, windows, two brake lights, four wheels
  BuildProps(engine, std::max(0, objects - kFixedObjects));
  if (widgets > 0) BuildHud(engine, widgets);
}

}  // namespace engine
