/*
 * Builds a fixed scene from the primitives: sky and fog first, then camera and sun, then road, car
 * and as many props as the requested count leaves. Meshes enter the scene through AddMesh, and
 * props of one kind share a mesh and a starting material so that they can batch. BuildRoad and
 * BuildProps both use the curve x = 6 sin(0.02 z), so a change to one has to be made in the other.
 * Nothing is random: the same count gives the same layout.
 */
#include "engine/render/RenderShowcase.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

constexpr float kRoadWidth = 8.f;
constexpr float kRoadLength = 240.f;

// The position is relative to `parent` when one is given. The renderer is returned so that the
// caller can go on to turn or tint the object.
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
      // At a width of 64 the edge lines fall on columns 2-3 and 60-61 and the centre line on
      // 31-32. The centre is painted in half of the rows only, which leaves the gap between
      // dashes.
      const bool edge = x == 2 || x == 3 || x == t->width - 4 || x == t->width - 3;
      const bool centre = (x == t->width / 2 - 1 || x == t->width / 2) && y < t->height / 2;
      if (edge || centre) t->SetPixel(x, y, paint);
    }
  }
  return t;
}

void BuildRoad(Engine& engine) {
  std::vector<Vec3> route;
  // Steps of 10 m from z = -10 to 240, both included, give 26 points.
  for (float z = -10.f; z <= kRoadLength; z += 10.f) route.emplace_back(std::sin(z * 0.02f) * 6.f, 0.f, z);
  auto asphalt = Material::Create("Road", Vec4(1.f));
  asphalt->mainTexture = LaneMarks();
  // One unit of v covers 5 m, so a dash is 2.5 m long. The 2 cm lift keeps the road from competing
  // with the ground plane at y = 0 for the same depth.
  AddMesh(engine, "Road", Primitives::RoadStrip(route, kRoadWidth, 5.f), asphalt, Vec3(0.f, 0.02f, 0.f));
  auto grass = Material::Create("Ground", Vec4(0.33f, 0.6f, 0.3f, 1.f));
  grass->smoothness = 0.f;
  AddMesh(engine, "Ground", Primitives::Plane(400.f, 400.f, 4), grass, Vec3(0.f, 0.f, 100.f));
}

void BuildCar(Engine& engine) {
  auto& car = engine.CreateObject("Car");
  // The car's origin is at axle height: wheels of radius 0.35 at local y = 0 reach down exactly to
  // y = 0.
  car.transform.SetPosition(Vec3(0.f, 0.35f, 6.f));
  AddMesh(engine, "Body", Primitives::CarBody(), Material::Create("Paint", Vec4(0.85f, 0.12f, 0.1f, 1.f)),
          Vec3(0.f, 0.1f, 0.f), &car.transform);
  auto glass = Material::Create("Windows", Vec4(0.3f, 0.45f, 0.6f, 0.7f), ShaderKind::Transparent);
  glass->smoothness = 0.9f;
  AddMesh(engine, "Windows", Primitives::CarWindows(), glass, Vec3(0.f, 0.1f, 0.f), &car.transform);
  auto brake = Material::Create("BrakeLight", Vec4(0.4f, 0.f, 0.f, 1.f));
  brake->emissionColor = Vec4(1.f, 0.1f, 0.05f, 1.f);
  brake->EnableKeyword("_EMISSION");
  // The car faces +z and its 4 m body ends at z = -2, so lamps 0.05 m deep centred on -2.01 stand
  // out 3.5 cm behind it.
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
  // Props stand in rows of eight, four on each side of the road's centre. For i = 13 the kind is 1
  // (a drum), the row is 1 at z = 17.5, and 13 % 8 = 5 puts it on the +x side, 2 + 1.6 = 3.6 m
  // out. Kind and offset both come from i % 4, so each kind keeps its own distance, from crates at
  // 2 m to panes at 6.8 m.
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

}  // namespace

void BuildRenderShowcase(Engine& engine, int objects) {
  auto& settings = RenderSettings::Of(engine);
  settings.skybox = Material::CreateSky("Sky", Vec4(0.2f, 0.45f, 0.85f, 1.f), Vec4(0.85f, 0.9f, 0.95f, 1.f),
                                        Vec4(0.5f, 0.55f, 0.5f, 1.f));
  settings.fogColor = Vec4(0.8f, 0.86f, 0.92f, 1.f);
  settings.fogStartDistance = 30.f;
  settings.fogEndDistance = 180.f;

  auto& camera = engine.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  // Behind and above the car, looking along the road, so the brake lights are in view.
  camera.transform.SetPosition(Vec3(0.f, 4.5f, -3.f));
  camera.transform.LookAt(Vec3(0.f, 1.f, 14.f));
  camera.AddComponent<Camera>().fieldOfView = 62.f;

  auto& sun = engine.CreateObject("Sun");
  sun.transform.SetEulerAngles(Vec3(50.f, 30.f, 0.f));
  sun.AddComponent<Light>().intensity = 1.1f;

  BuildRoad(engine);
  BuildCar(engine);
  // Must match what BuildRoad and BuildCar add, or the total drifts from `objects`. A request for
  // 500 leaves 490 props; one below ten still builds the whole road and car.
  constexpr int kFixedObjects = 10;  // road, ground, body, windows, two brake lights, four wheels
  BuildProps(engine, std::max(0, objects - kFixedObjects));
}

}  // namespace engine
