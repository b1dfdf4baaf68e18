#include "game/scenes/CarPartsBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/vehicle/VehicleDeformation.h"
#include "game/scenes/CarEffectsBuilder.h"
#include "game/vehicles/DeAttachPart.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

using engine::ConfigurableJointMotion;
using engine::Vec3;

namespace {

constexpr ConfigurableJointMotion kLocked = ConfigurableJointMotion::Locked;
constexpr ConfigurableJointMotion kLimited = ConfigurableJointMotion::Limited;

// The car body mesh sits this far above the car's origin (CarFactory's "body").
constexpr float kBodyLift = 0.05f;

// The hull is split into a grid of crumple zones. Each zone is one collision mesh, so a
// knock counts the dent of the few zones around it rather than a fraction of one big
// shell: D then reads about 0.25 for a knock at 10 m/s and 0.45 for a crash at 30 m/s,
// so a hard crash at speed costs about 4 of the 100 points.
constexpr int kZonesAcross = 2;
constexpr int kZonesAlong = 4;
// Zones sit inside the hull box, so the car still touches the world with its hull alone.
constexpr float kZoneInset = 0.06f;

// Parts are light: the car's authored mass already counts its panels, and a heavy part
// hanging on the body would soak up part of every pedal kick.
constexpr float kBumperMass = 0.4f;
constexpr float kBonnetMass = 0.5f;
constexpr float kDoorMass = 0.6f;

// How the zones dent (see VehicleDeformation): a knock at 1 m/s or less leaves no mark.
constexpr float kDentMinVelocity = 1.f;
constexpr float kDentRadius = 1.5f;
constexpr float kDentDepthPerSpeed = 0.025f;
constexpr float kDentMaxDepth = 0.4f;

engine::MeshRenderer* RendererOf(engine::SceneObject& car, const char* child) {
  engine::Transform* t = car.transform.Find(child);
  return t ? t->Owner().GetComponent<engine::MeshRenderer>() : nullptr;
}

engine::SceneObject& MeshObject(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                const Vec3& size, const Vec3& localPosition, const engine::MaterialPtr& material) {
  engine::SceneObject& object = engine.CreateObject(name, &parent);
  object.transform.SetLocalPosition(localPosition);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Primitives::Box(size);
  renderer.sharedMaterials = {material};
  return object;
}

engine::JointMotions SwingOnly(ConfigurableJointMotion angularX, ConfigurableJointMotion angularY) {
  return {kLocked, kLocked, kLocked, angularX, angularY, kLocked};
}

}  // namespace

std::vector<PartSetup> CarPartsBuilder::PartsFor(const CarLook& look) {
  const float l = look.length * 0.5f, w = look.width, h = look.height;
  std::vector<PartSetup> parts;

  PartSetup bumper;
  bumper.name = "frontBumper";
  bumper.size = Vec3(w * 0.96f, h * 0.16f, 0.12f);
  bumper.localPosition = Vec3(0.f, kBodyLift + h * 0.14f, l + 0.04f);
  // Hangs from its left end once loose, so the right end drags on the road.
  bumper.hinge = Vec3(-w * 0.48f, 0.f, 0.f);
  bumper.motions = SwingOnly(kLocked, kLimited);
  bumper.angularYLimit = 35.f;
  bumper.mass = kBumperMass;
  bumper.painted = false;
  bumper.MinGrip = 88;
  bumper.partDeattachStrength = 75;
  parts.push_back(bumper);

  PartSetup bonnet;
  bonnet.name = "bonnet";
  bonnet.size = Vec3(w * 0.84f, 0.04f, l * 0.5f);
  bonnet.localPosition = Vec3(0.f, kBodyLift + h * 0.53f + 0.03f, l * 0.71f);
  bonnet.hinge = Vec3(0.f, 0.f, -l * 0.25f);  // at the windscreen
  bonnet.motions = SwingOnly(kLimited, kLocked);
  bonnet.lowAngularXLimit = -50.f;
  bonnet.highAngularXLimit = 0.f;
  bonnet.mass = kBonnetMass;
  bonnet.MinGrip = 85;
  bonnet.partDeattachStrength = 0;
  // The wind under a loose bonnet flaps it more the faster the car goes.
  bonnet.freeTorque = Vec3(-1.5f, 0.f, 0.f);
  parts.push_back(bonnet);

  for (const float side : {-1.f, 1.f}) {
    PartSetup door;
    door.name = side < 0.f ? "doorLeft" : "doorRight";
    door.size = Vec3(0.05f, h * 0.34f, look.length * 0.3f);
    door.localPosition = Vec3(side * (w * 0.5f + 0.03f), kBodyLift + h * 0.3f, look.length * 0.05f);
    door.hinge = Vec3(0.f, 0.f, look.length * 0.15f);  // front edge
    door.motions = SwingOnly(kLocked, kLimited);
    door.angularYLimit = 65.f;
    door.mass = kDoorMass;
    door.MinGrip = 80;
    door.partDeattachStrength = 60;
    door.freeTorque = Vec3(0.f, side * 1.f, 0.f);  // swung open by the wind
    // The door's window fills the front of the cabin's side, just proud of it.
    door.windowSize = Vec3(0.02f, h * 0.22f, look.length * 0.24f);
    door.windowOffset = Vec3(-side * (w * 0.08f - 0.01f), h * 0.4f, -look.length * 0.01f);
    parts.push_back(door);
  }

  PartSetup rear = bumper;
  rear.name = "rearBumper";
  rear.localPosition = Vec3(0.f, kBodyLift + h * 0.14f, -l - 0.04f);
  rear.hinge = Vec3(w * 0.48f, 0.f, 0.f);
  parts.push_back(rear);
  return parts;
}

void CarPartsBuilder::Build(engine::Engine& engine, engine::SceneObject& car, const CarSpec& spec, bool rival) {
  auto* damage = car.GetComponent<VehicleDamage>();
  if (!damage) return;
  AddCrumpleZones(engine, car);
  AddGlass(engine, car, *damage);

  engine::MeshRenderer* body = RendererOf(car, "body");
  const engine::MaterialPtr paint = body ? body->SharedMaterial() : engine::Material::Create(spec.name + " paint");
  const engine::MaterialPtr glass = damage->glassMesh ? damage->glassMesh->SharedMaterial() : nullptr;
  damage->d_part.clear();
  for (const PartSetup& setup : PartsFor(spec.look)) {
    damage->d_part.push_back(&AddPart(engine, car, setup, paint, glass, damage->BrokenGlassMat));
  }
  if (damage->healthObj) {
    CarEffectsBuilder::AddHealthBar(engine, *damage->healthObj, *damage);
    // A rival only races on bonus missions, where its bar is always wanted.
    if (rival) damage->healthObj->SetActive(true);
  }
}

void CarPartsBuilder::AddCrumpleZones(engine::Engine& engine, engine::SceneObject& car) {
  auto* hull = car.GetComponent<engine::BoxCollider>();
  if (!hull) return;
  engine::SceneObject& zones = engine.CreateObject("crumpleZones", &car.transform);
  const Vec3 inner = hull->size - Vec3(2.f * kZoneInset);
  const Vec3 cell(inner.x / kZonesAcross, inner.y, inner.z / kZonesAlong);
  for (int i = 0; i < kZonesAcross; ++i) {
    for (int k = 0; k < kZonesAlong; ++k) {
      const Vec3 at = hull->center - inner * 0.5f + Vec3((i + 0.5f) * cell.x, inner.y * 0.5f, (k + 0.5f) * cell.z);
      engine::SceneObject& zone = engine.CreateObject("zone", &zones.transform);
      zone.transform.SetLocalPosition(at);
      auto& shape = zone.AddComponent<engine::MeshCollider>();
      shape.sharedMesh = engine::Primitives::Box(cell);  // its own mesh: dents stay on this car
      shape.convex = true;
    }
  }
  auto& dents = car.AddComponent<engine::VehicleDeformation>();
  dents.minVelocity = kDentMinVelocity;
  dents.radius = kDentRadius;
  dents.depthPerSpeed = kDentDepthPerSpeed;
  dents.maxDepth = kDentMaxDepth;
  if (engine::MeshRenderer* body = RendererOf(car, "body")) {
    dents.visualMeshes.push_back({body->mesh, &body->transform});
  }
}

void CarPartsBuilder::AddGlass(engine::Engine& engine, engine::SceneObject& car, VehicleDamage& damage) {
  damage.glassMesh = RendererOf(car, "glassMesh");
  damage.isHavingGlass = damage.glassMesh != nullptr;
  damage.isShatterGlass = false;
  damage.BrokenGlassMat = CarEffectsBuilder::CrackedGlass(car.Name() + " cracked glass");
  auto* hull = car.GetComponent<engine::BoxCollider>();
  const Vec3 cabin = hull ? hull->center + Vec3(0.f, hull->size.y * 0.6f, 0.f) : Vec3(0.f, 1.f, 0.f);
  damage.shatterGlass = &CarEffectsBuilder::AddShards(engine, car.transform, cabin);
}

DeAttachPart& CarPartsBuilder::AddPart(engine::Engine& engine, engine::SceneObject& car, const PartSetup& setup,
                                       const engine::MaterialPtr& paint, const engine::MaterialPtr& glass,
                                       const engine::MaterialPtr& crackedGlass) {
  const engine::MaterialPtr trim = setup.painted ? paint : CarEffectsBuilder::Trim();
  engine::SceneObject& object = MeshObject(engine, setup.name, car.transform, setup.size, setup.localPosition, trim);
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetMass(setup.mass);
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.size = setup.size;
  collider.SetEnabled(false);  // off from the first step; the part itself keeps it so
  auto& joint = object.AddComponent<engine::ConfigurableJoint>();
  joint.connectedBody = car.GetComponent<engine::Rigidbody>();
  joint.anchor = setup.hinge;
  joint.SetMotions(setup.motions);
  joint.lowAngularXLimit = setup.lowAngularXLimit;
  joint.highAngularXLimit = setup.highAngularXLimit;
  joint.angularYLimit = setup.angularYLimit;

  auto& part = object.AddComponent<DeAttachPart>();
  part.Joint = &joint;
  part.Rigid = &body;
  part.Obj_Collider = &collider;
  part.CenterOfMass = &engine.CreateObject("CenterOfMass", &object.transform);
  part.MinGrip = setup.MinGrip;
  part.partDeattachStrength = setup.partDeattachStrength;
  part.freeTorque = setup.freeTorque;
  part.hidePartAfterLossing = setup.hidePartAfterLossing;
  part.smokeParticle = &CarEffectsBuilder::AddSmoke(engine, object.transform);
  if (setup.windowSize != Vec3(0.f) && glass) {
    engine::SceneObject& pane = MeshObject(engine, "glassMesh", object.transform, setup.windowSize,
                                           setup.windowOffset, glass);
    part.glassMesh = pane.GetComponent<engine::MeshRenderer>();
    part.isHavingGlass = true;
    part.BrokenGlassMat = crackedGlass;
  }
  return part;
}

}  // namespace game
