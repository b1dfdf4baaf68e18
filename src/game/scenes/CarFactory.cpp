/*
 * Assembles complete cars from a CarSpec: meshes, rigid body, hull, wheels, lights, damage and a
 * driver. BuildCommon makes everything that player and rival cars share, in the car's own space
 * with the nose towards +z. BuildPlayerCar then adds the steering assist and the bomb launcher and
 * returns the car inactive; BuildRivalCar marks the car as a rival, adds its AI driver and leaves
 * it active. Both finish the body through CarPartsBuilder once the shared components are in place.
 * Most positions derive from the look's length, width and height, so a new body shape needs no
 * separate layout.
 */
#include "game/scenes/CarFactory.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/vehicle/VehicleController.h"
#include "game/scenes/CarPartsBuilder.h"
#include "game/vehicles/AiCarController.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/BombLauncher.h"
#include "game/vehicles/CarPhysics.h"
#include "game/vehicles/VehicleControllerGame.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

using engine::Vec3;
using engine::Vec4;

namespace {
// Wheel set-up shared by every car; the body size places the wheels.
constexpr float kWheelRadius = 0.36f;
// The suspension hangs from 0.32 above the car's origin, so at rest length the wheel's centre sits
// at 0.32 - 0.3 = 0.02.
constexpr float kSuspensionTop = 0.32f;
constexpr float kSuspensionRest = 0.3f;
constexpr float kWheelInset = 0.18f;       // from the body's side
constexpr float kAxleFromEnd = 0.75f;      // from the body's nose and tail
// A low centre of mass keeps the assist's corrections from rolling the car.
constexpr float kCentreOfMassHeight = 0.15f;
constexpr float kAngularDrag = 0.3f;

Vec4 Colour(const Vec3& rgb) { return {rgb, 1.f}; }

// Hangs a rendered child at a position local to its parent and returns it, so that further parts
// can be nested under it. Mesh and material are shared pointers: several children may use the same
// ones, and a change to the material then shows on all of them.
engine::SceneObject& MeshChild(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                               engine::MeshPtr mesh, engine::MaterialPtr material, const Vec3& localPosition) {
  engine::SceneObject& child = engine.CreateObject(name, &parent.transform);
  child.transform.SetLocalPosition(localPosition);
  auto& renderer = child.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.sharedMaterials = {std::move(material)};
  return child;
}

// Lays out the four wheels symmetrically and creates their visuals. For a body 1.8 wide and 4
// long, x = 0.9 - 0.18 = 0.72 and z = 2 - 0.75 = 1.25.
std::vector<engine::VehicleWheel> Wheels(engine::Engine& engine, engine::SceneObject& car, const CarLook& look) {
  const float x = look.width * 0.5f - kWheelInset;
  const float z = look.length * 0.5f - kAxleFromEnd;
  const engine::MeshPtr mesh = engine::Primitives::Wheel(kWheelRadius, 0.26f);
  const engine::MaterialPtr rubber = engine::Material::Create("tyre", Vec4(0.08f, 0.08f, 0.09f, 1.f));
  // The rim is smaller than the tyre but 0.02 wider, so it stands out 0.01 on each side instead of
  // being buried.
  const engine::MeshPtr rim = engine::Primitives::Wheel(kWheelRadius * 0.62f, 0.28f, 10);
  const engine::MaterialPtr alloy = engine::Material::Create("rim", Vec4(0.78f, 0.8f, 0.84f, 1.f));
  std::vector<engine::VehicleWheel> wheels;
  const struct {
    const char* name;
    Vec3 at;
    bool front;
  } layout[] = {{"wheelFL", {-x, kSuspensionTop, z}, true},
                {"wheelFR", {x, kSuspensionTop, z}, true},
                {"wheelRL", {-x, kSuspensionTop, -z}, false},
                {"wheelRR", {x, kSuspensionTop, -z}, false}};
  for (const auto& w : layout) {
    engine::VehicleWheel wheel;
    wheel.position = w.at;
    wheel.radius = kWheelRadius;
    wheel.suspensionRestLength = kSuspensionRest;
    // Only the front pair steers.
    wheel.steer = w.front;
    // Four-wheel drive and four-wheel hand brake: a one-pedal car must go and stop straight.
    wheel.drive = true;
    wheel.brake = true;
    wheel.handbrake = true;
    // The mount point is the top of the suspension, so the visible tyre starts one rest length
    // below it, at the height the wheel takes at rest.
    engine::SceneObject& tyre = MeshChild(engine, car, w.name, mesh, rubber, w.at - Vec3(0.f, kSuspensionRest, 0.f));
    // The rim shows on the outer face, inside the tyre, and turns with it.
    MeshChild(engine, tyre, "rim", rim, alloy, Vec3(0.f));
    // The controller gets the tyre's transform to move; the rim follows because it is the tyre's
    // child.
    wheel.visual = &tyre.transform;
    wheels.push_back(wheel);
  }
  return wheels;
}

// Headlights glow pale at the nose; a wing stands on the tail of the cars that have one.
void AddHeadlightsAndWing(engine::Engine& engine, engine::SceneObject& car, const CarLook& look,
                          const engine::MeshPtr& lamp) {
  auto light = engine::Material::Create("headlight", Vec4(0.95f, 0.95f, 0.85f, 1.f));
  light->emissionColor = Vec4(1.f, 0.95f, 0.75f, 1.f);
  // The glow needs this keyword as well as the emission colour.
  light->EnableKeyword("_EMISSION");
  // Set 0.01 beyond the nose so the lamps aren't hidden inside the body; their height is taken
  // from the nose, 1.4 * 0.42 * 0.8 = 0.47 for the default look.
  const float nose = look.length * 0.5f + 0.01f;
  const float y = look.height * look.noseHeight * 0.8f;
  MeshChild(engine, car, "headlightL", lamp, light, Vec3(-look.width * 0.32f, y, nose));
  MeshChild(engine, car, "headlightR", lamp, light, Vec3(look.width * 0.32f, y, nose));
  // Everything below concerns the wing, so parts meant for every car belong above this line.
  if (!look.spoiler) return;
  auto paint = engine::Material::Create("wing", Vec4(look.cabin, 1.f));
  const float tailZ = -look.length * 0.5f + 0.25f;
  // Height of the tail's top, including the 0.05 by which the body mesh is raised: 1.4 * 0.48 +
  // 0.05 = 0.722. The posts are 0.28 high and centred 0.14 above it, so they reach from the tail
  // to the middle of the wing.
  const float top = look.height * look.tailHeight + 0.05f;
  MeshChild(engine, car, "wing", engine::Primitives::Box(Vec3(look.width * 0.9f, 0.06f, 0.35f)), paint,
            Vec3(0.f, top + 0.28f, tailZ));
  for (float side : {-1.f, 1.f}) {
    MeshChild(engine, car, "wingPost", engine::Primitives::Box(Vec3(0.06f, 0.28f, 0.12f)), paint,
              Vec3(side * look.width * 0.3f, top + 0.14f, tailZ));
  }
}

}  // namespace

void CarFactory::AddBodyMeshes(engine::Engine& engine, engine::SceneObject& car, const CarSpec& spec) {
  const CarLook& look = spec.look;
  // Filled by position, so the order must follow CarBodySize. Body and windows are made from the
  // same size and get the same offset, which keeps the panes on the cabin.
  const engine::CarBodySize size{look.length,      look.width,     look.height,    look.cabinLength,
                                 look.cabinBack,   look.noseHeight, look.tailHeight};
  MeshChild(engine, car, "body", engine::Primitives::CarBody(size),
            engine::Material::Create(spec.name + " paint", Colour(spec.look.body)), Vec3(0.f, 0.05f, 0.f));
  auto glass = engine::Material::Create(spec.name + " glass", Colour(spec.look.cabin), engine::ShaderKind::Transparent);
  // Colour() gives an alpha of 1, so the see-through value has to be set afterwards; it relies on
  // the transparent shader chosen above.
  glass->color.w = 0.85f;
  MeshChild(engine, car, "glassMesh", engine::Primitives::CarWindows(size), glass, Vec3(0.f, 0.05f, 0.f));
}

// Builds what both kinds of car need. Callers look up CarPhysics and VehicleController afterwards
// without a null check, so both must stay here.
engine::SceneObject& CarFactory::BuildCommon(engine::Engine& engine, const CarSpec& spec, const std::string& objectName) {
  engine::SceneObject& car = engine.CreateObject(objectName);
  // Rivals carry this tag too; CarPhysics::isRivalCar tells the two kinds apart.
  car.SetTag("Player");
  AddBodyMeshes(engine, car, spec);

  auto& body = car.AddComponent<engine::Rigidbody>();
  body.SetMass(spec.mass);
  body.SetAngularDrag(kAngularDrag);
  body.SetCenterOfMass(Vec3(0.f, kCentreOfMassHeight, 0.f));
  auto& hull = car.AddComponent<engine::BoxCollider>();
  // The box is lower than the body: for a height of 1.4 it is 0.84 high around 0.54, so it spans
  // 0.12 to 0.96. That keeps its underside above the car's origin and leaves the roof outside it.
  hull.size = Vec3(spec.look.width, spec.look.height * 0.6f, spec.look.length);
  hull.center = Vec3(0.f, spec.look.height * 0.35f + 0.05f, 0.f);

  auto& controller = car.AddComponent<engine::VehicleController>();
  controller.tuning = spec.tuning;
  controller.wheels = Wheels(engine, car, spec.look);

  auto& rules = car.AddComponent<VehicleControllerGame>();
  rules.downforce = spec.downforce;
  // One material for both lamps but a separate one for each car, so braking lights up only that
  // car. Unlike the headlights, it gets an emission colour without the keyword, and
  // VehicleControllerGame receives it as brakeMat.
  auto brake = engine::Material::Create(spec.name + " brake lights", Vec4(0.45f, 0.02f, 0.02f, 1.f));
  brake->emissionColor = Vec4(1.f, 0.1f, 0.05f, 1.f);
  rules.brakeMat = brake;
  const engine::MeshPtr lamp = engine::Primitives::Box(Vec3(0.35f, 0.14f, 0.05f));
  const float tail = -spec.look.length * 0.5f - 0.01f;
  const float lampY = spec.look.height * 0.45f;
  MeshChild(engine, car, "brakeLightL", lamp, brake, Vec3(-spec.look.width * 0.32f, lampY, tail));
  MeshChild(engine, car, "brakeLightR", lamp, brake, Vec3(spec.look.width * 0.32f, lampY, tail));
  AddHeadlightsAndWing(engine, car, spec.look, lamp);

  car.AddComponent<CarPhysics>();
  auto& damage = car.AddComponent<VehicleDamage>();
  // An anchor 1.9 above the car's origin for the health display; it starts hidden, and
  // VehicleDamage holds the pointer to it.
  engine::SceneObject& health = engine.CreateObject("healthObj", &car.transform);
  health.transform.SetLocalPosition(Vec3(0.f, 1.9f, 0.f));
  health.SetActive(false);
  damage.healthObj = &health;
  return car;
}

// The caller has to activate the returned car. Its object name is passed in, while a rival is
// named after its spec.
engine::SceneObject& CarFactory::BuildPlayerCar(engine::Engine& engine, const CarSpec& spec,
                                                const std::string& objectName) {
  engine::SceneObject& car = BuildCommon(engine, spec, objectName);
  auto& assist = car.AddComponent<AiCarController>();
  assist.CarController = car.GetComponent<engine::VehicleController>();
  assist.CarDrivingHelper = spec.CarDrivingHelper;
  assist.helperStartAngle = spec.helperStartAngle;
  assist.helperEndAngle = spec.helperEndAngle;
  assist.isRoutePoint = spec.isRoutePoint;
  // The target is a child of the car, so it moves along with the car unless something repositions
  // it.
  assist.TargetTransform = &engine.CreateObject("TargetTransform", &car.transform);

  auto& launcher = car.AddComponent<BombLauncher>();
  engine::SceneObject& throwPos = engine.CreateObject("throwPos", &car.transform);
  // Bombs start 0.6 above the roof line, at 2.0 for a height of 1.4, so the launch point clears
  // the body whatever its size.
  throwPos.transform.SetLocalPosition(Vec3(0.f, spec.look.height + 0.6f, 0.f));
  launcher.throwPos = &throwPos;
  CarPartsBuilder::Build(engine, car, spec, false);
  // Deactivated last, when all parts and references are in place.
  car.SetActive(false);
  return car;
}

engine::SceneObject& CarFactory::BuildRivalCar(engine::Engine& engine, const CarSpec& spec) {
  engine::SceneObject& car = BuildCommon(engine, spec, spec.name);
  // Set before the parts and the driver are added, so both find the car already marked as a rival.
  car.GetComponent<CarPhysics>()->isRivalCar = true;
  CarPartsBuilder::Build(engine, car, spec, true);
  auto& driver = car.AddComponent<AiCarPhysics>();
  driver.carController = car.GetComponent<engine::VehicleController>();
  return car;
}

}  // namespace game
