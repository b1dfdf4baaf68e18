/*
 * Builds the ground, city blocks, roadside props, skies and sun for the forest, city and desert
 * looks, and records them in the manager's scenery. The ground object and sun are left active with
 * the forest materials and sky in place, while the city and the three prop groups are created
 * inactive. Scenery keeps plain pointers to the scene objects and components made here, so those
 * must outlive their use through the manager.
 */
#include "game/scenes/EnvironmentBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "game/mission/GameManager.h"

namespace game {

using engine::MaterialPtr;
using engine::Vec3;
using engine::Vec4;

namespace {
// The playable strip: every level runs from about z = -30 to z = 900 within |x| < 15.
constexpr float kGroundWidth = 600.f;
constexpr float kGroundLength = 1400.f;
// With the length above, the ground runs from z = -200 to z = 1200, well past both ends of the
// course.
constexpr float kGroundCentreZ = 500.f;
constexpr float kVergeWidth = 60.f;
constexpr float kPropStartZ = -40.f;
constexpr float kPropEndZ = 950.f;
constexpr float kPropSpacing = 22.f;
constexpr float kPropNearX = 17.f;  // clear of every road and its curves

MaterialPtr Lit(const std::string& name, float r, float g, float b) { return engine::Material::Create(name, Vec4(r, g, b, 1.f)); }

// Adds a renderer but no collider, so buildings and props built through this cannot be hit; ground
// needs StaticGroundCollider as well. Meshes and materials are held by shared pointers, so many
// objects can use the same ones.
engine::SceneObject& Mesh(engine::Engine& engine, engine::Transform* parent, const std::string& name,
                          engine::MeshPtr mesh, std::vector<MaterialPtr> materials, const Vec3& position) {
  engine::SceneObject& object = engine.CreateObject(name, parent);
  object.transform.SetPosition(position);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.sharedMaterials = std::move(materials);
  return object;
}

// A wide field with a verge band along the course: two submeshes, one material each.
engine::MeshPtr GroundMesh() {
  auto field = engine::Primitives::Plane(kGroundWidth, kGroundLength, 1);
  auto verge = engine::Primitives::Plane(kVergeWidth, kGroundLength, 1);
  auto mesh = std::make_shared<engine::Mesh>(*field);
  mesh->name = "ground";
  // Taken before the verge is appended: its indices count from zero and must be shifted past the
  // field's vertices.
  const auto base = static_cast<std::uint32_t>(mesh->positions.size());
  // Raised by 0.01 because two surfaces at the same height would flicker against each other.
  for (const Vec3& p : verge->positions) mesh->positions.push_back(p + Vec3(0.f, 0.01f, 0.f));
  mesh->normals.insert(mesh->normals.end(), verge->normals.begin(), verge->normals.end());
  mesh->uvs.insert(mesh->uvs.end(), verge->uvs.begin(), verge->uvs.end());
  for (std::uint32_t i : verge->indices) mesh->indices.push_back(base + i);
  return mesh;
}

// The box is 1 thick and its centre is lowered by 0.5, which puts its top face at the object's own
// height, y = 0 for both grounds.
void StaticGroundCollider(engine::SceneObject& object) {
  auto& floor = object.AddComponent<engine::BoxCollider>();
  floor.size = Vec3(kGroundWidth, 1.f, kGroundLength);
  floor.center = Vec3(0.f, -0.5f, 0.f);
}

}  // namespace

void EnvironmentBuilder::BuildGround(engine::Engine& engine, GameManager& manager) {
  const engine::MeshPtr mesh = GroundMesh();
  // Both lists give the field first and the verge second, matching the submesh order, so either
  // can be put on the ground renderer.
  manager.scenery.EnvForestMat = {Lit("forest field", 0.27f, 0.45f, 0.2f), Lit("forest verge", 0.36f, 0.52f, 0.24f)};
  manager.scenery.EnvDesertMat = {Lit("desert field", 0.86f, 0.7f, 0.46f), Lit("desert verge", 0.78f, 0.6f, 0.38f)};
  engine::SceneObject& ground =
      Mesh(engine, nullptr, "Env", mesh, manager.scenery.EnvForestMat, Vec3(0.f, 0.f, kGroundCentreZ));
  auto& renderer = *ground.GetComponent<engine::MeshRenderer>();
  // GroundMesh stores the field's indices first, so their count is where the verge submesh starts.
  // The plane is rebuilt only to get that count, and its arguments must stay the same as in
  // GroundMesh or the split falls in the wrong place.
  const auto fieldIndices = static_cast<std::uint32_t>(engine::Primitives::Plane(kGroundWidth, kGroundLength, 1)->indices.size());
  renderer.subMeshes = {{0, fieldIndices}, {fieldIndices, static_cast<std::uint32_t>(mesh->indices.size()) - fieldIndices}};
  StaticGroundCollider(ground);
  manager.scenery.Env = &renderer;
}

void EnvironmentBuilder::BuildCity(engine::Engine& engine, GameManager& manager) {
  engine::SceneObject& city = engine.CreateObject("CityEnv");
  engine::SceneObject& cityGround =
      Mesh(engine, &city.transform, "cityGround", engine::Primitives::Plane(kGroundWidth, kGroundLength, 1),
           {Lit("pavement", 0.42f, 0.43f, 0.46f)}, Vec3(0.f, 0.f, kGroundCentreZ));
  StaticGroundCollider(cityGround);
  // One unit cube serves every building; the scale set on each object gives it its real size.
  const engine::MeshPtr block = engine::Primitives::Box(Vec3(1.f));
  const MaterialPtr facades[] = {Lit("facade a", 0.62f, 0.6f, 0.58f), Lit("facade b", 0.45f, 0.5f, 0.58f),
                                 Lit("facade c", 0.7f, 0.55f, 0.45f)};
  int n = 0;
  for (float z = kPropStartZ; z < kPropEndZ; z += 34.f, ++n) {
    for (float side : {-1.f, 1.f}) {
      // Varies the skyline in a repeatable way, in steps of 6 from 14 to 38. In row 0 the left
      // building gets 14 and the right one, with 3 % 5 = 3, gets 32.
      const float height = 14.f + static_cast<float>((n * 7 + (side > 0 ? 3 : 0)) % 5) * 6.f;
      engine::SceneObject& building = Mesh(engine, &city.transform, "building", block,
                                           {facades[(n + (side > 0 ? 1 : 0)) % 3]},
                                           Vec3(side * 32.f, height * 0.5f, z));
      building.transform.SetLocalScale(Vec3(18.f, height, 26.f));
    }
  }
  city.SetActive(false);
  manager.scenery.CityEnv = &city;
}

void EnvironmentBuilder::BuildSideProps(engine::Engine& engine, GameManager& manager) {
  const engine::MeshPtr trunk = engine::Primitives::Cylinder(0.35f, 3.f, 8);
  const engine::MeshPtr crown = engine::Primitives::Sphere(2.2f, 10, 6);
  const engine::MeshPtr post = engine::Primitives::Cylinder(0.15f, 6.f, 6);
  const engine::MeshPtr lamp = engine::Primitives::Box(Vec3(1.2f, 0.3f, 0.5f));
  const engine::MeshPtr cactus = engine::Primitives::Cylinder(0.45f, 3.5f, 8);
  const engine::MeshPtr rock = engine::Primitives::Sphere(1.4f, 8, 5);
  const MaterialPtr bark = Lit("bark", 0.4f, 0.27f, 0.15f), leaves = Lit("leaves", 0.16f, 0.42f, 0.16f);
  const MaterialPtr steel = Lit("steel", 0.3f, 0.3f, 0.32f), glow = Lit("lamp", 0.95f, 0.92f, 0.7f);
  const MaterialPtr green = Lit("cactus", 0.3f, 0.5f, 0.25f), stone = Lit("stone", 0.6f, 0.48f, 0.36f);
  const char* names[] = {"forestProps", "cityProps", "desertProps"};
  // The order of the groups is their meaning: index 0 is forest, 1 city and 2 desert. Clearing
  // first keeps those indices right if the list already held entries.
  manager.scenery.sideProps.clear();
  for (int env = 0; env < 3; ++env) {
    engine::SceneObject& group = engine.CreateObject(names[env]);
    int n = 0;
    for (float z = kPropStartZ; z < kPropEndZ; z += kPropSpacing, ++n) {
      for (float side : {-1.f, 1.f}) {
        // Scatters props over four distances from 17 to 26 without random numbers. Row 0 gives x =
        // -17 on the left and, with 2 % 4 = 2, x = 23 on the right.
        const float x = side * (kPropNearX + static_cast<float>((n * 5 + (side > 0 ? 2 : 0)) % 4) * 3.f);
        engine::Transform* at = &group.transform;
        if (env == 0) {
          Mesh(engine, at, "trunk", trunk, {bark}, Vec3(x, 1.5f, z));
          // The crown's centre is 4.4 up with a radius of 2.2, so it reaches down to 2.2 and
          // overlaps the top of the trunk at 3.
          Mesh(engine, at, "crown", crown, {leaves}, Vec3(x, 4.4f, z));
        } else if (env == 1) {
          // Lamps ignore the scattered x and stand in straight lines, with the head set 0.5
          // inwards from its post.
          Mesh(engine, at, "lampPost", post, {steel}, Vec3(side * 10.f, 3.f, z));
          Mesh(engine, at, "lamp", lamp, {glow}, Vec3(side * 9.5f, 6.f, z));
        } else if (n % 2 == 0) {
          Mesh(engine, at, "cactus", cactus, {green}, Vec3(x, 1.75f, z));
        } else {
          // Centred just above the ground, so the lower part of the rock is buried.
          Mesh(engine, at, "rock", rock, {stone}, Vec3(x, 0.3f, z));
        }
      }
    }
    group.SetActive(false);
    manager.scenery.sideProps.push_back(&group);
  }
}

void EnvironmentBuilder::BuildSkyAndLight(engine::Engine& engine, GameManager& manager, const SceneTuning& tuning) {
  auto sky = [](const std::string& name, const SkySpec& s) {
    return engine::Material::CreateSky(name, Vec4(s.top, 1.f), Vec4(s.horizon, 1.f), Vec4(s.bottom, 1.f));
  };
  manager.scenery.forestSkyBox = sky("forest sky", tuning.forestSky);
  manager.scenery.citySkyBox = sky("city sky", tuning.citySky);
  manager.scenery.desertSkyBox = sky("desert sky", tuning.desertSky);
  manager.scenery.foresetFog = Vec4(tuning.forestFog, 1.f);
  manager.scenery.desertFog = Vec4(tuning.desertFog, 1.f);
  // Matches the forest materials that BuildGround puts on the ground, so the starting look is
  // consistent.
  engine::RenderSettings::Of(engine).skybox = manager.scenery.forestSkyBox;

  engine::SceneObject& sun = engine.CreateObject("directionalLight");
  sun.transform.SetEulerAngles(Vec3(50.f, 330.f, 0.f));
  auto& light = sun.AddComponent<engine::Light>();
  light.intensity = tuning.sunIntensity;
  manager.scenery.directionalLight = &light;
}

// Each step fills its own scenery fields and reads none set by another, so the steps do not depend
// on their order.
void EnvironmentBuilder::Build(engine::Engine& engine, GameManager& manager, const SceneTuning& tuning) {
  BuildGround(engine, manager);
  BuildCity(engine, manager);
  BuildSideProps(engine, manager);
  BuildSkyAndLight(engine, manager, tuning);
}

}  // namespace game
