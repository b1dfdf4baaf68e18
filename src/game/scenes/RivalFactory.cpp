/*
 * Turns every rival's CarSpec into two templates, a driven car and a wreck, and hands the same
 * bomb template to the player cars' launchers. Build only stores callables; the objects themselves
 * are made by BuildRival, BuildWreck and BuildBomb when a callable runs. BuildWreck assembles box
 * pieces held still by kinematic bodies, then hangs three effect groups on the wreck and passes
 * their pointers to ExplosionEffect. Those groups are plain shapes with one velocity each, and
 * they are returned inactive.
 */
#include "game/scenes/RivalFactory.h"

#include <cmath>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/mission/GameManager.h"
#include "game/scenes/CarFactory.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/BombLauncher.h"
#include "game/vehicles/ExplosionEffect.h"
#include "game/vehicles/ShakeCameraOnStart.h"
#include "game/vehicles/ScatterEffect.h"
#include "game/vehicles/bombCollision.h"

namespace game {

using engine::Vec3;
using engine::Vec4;

namespace {

// The burst: strong enough to throw a door clear of the car, too weak to send the
// heavy floor halves far, so the wreck lies around the spot where the rival was hit.
constexpr float kBurstImpulse = 350.f;
// The pieces of a car 4.4 long and 1.4 high start within about 2 of the wreck's centre, well
// inside this radius.
constexpr float kBurstRadius = 8.f;
constexpr float kBurstLift = 1.5f;
// How much of the paint's colour survives the fire.
constexpr float kCharred = 0.3f;

// Shared by the shell, its collider and the fuse's offsets, so a change here keeps what is seen
// and what collides the same size.
constexpr float kBombRadius = 0.35f;
constexpr float kBombMass = 8.f;

// Recipe for one loose part of a wreck. `size` makes both the drawn box and the collider, so the
// two cannot drift apart.
struct Piece {
  const char* name;
  Vec3 size;    // in metres
  Vec3 centre;  // in the wreck's frame
  float mass;
  bool paint;   // painted body panel, or dark rubber and metal
};

// Adds a drawn child with one material and no collider or body. Whatever must collide gets its
// physics from the caller, which is why sparks, smoke and flames pass through everything.
engine::SceneObject& Shape(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                           const engine::MeshPtr& mesh, const engine::MaterialPtr& material, const Vec3& at) {
  engine::SceneObject& shape = engine.CreateObject(name, &parent.transform);
  shape.transform.SetLocalPosition(at);
  auto& renderer = shape.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.sharedMaterials = {material};
  return shape;
}

// The pieces keep clear of each other and of the wreck's centre, so every one of them
// is blown outwards and none starts inside another.
std::vector<Piece> WreckPieces(const CarLook& look) {
  const float l = look.length;
  const float w = look.width;
  const float h = look.height;
  // Sets the wheels in from the car's side: a width of 2 gives 1 - 0.18 = 0.82, so a wheel 0.26
  // wide spans 0.69 to 0.95. The floor, 0.6 of the width, ends at 0.6 and stays clear of it.
  const float wheelX = w * 0.5f - 0.18f;
  // Sets the axles in from both ends by a fixed 0.75: a length of 4.4 puts them at 1.45 and -1.45.
  const float axleZ = l * 0.5f - 0.75f;
  // The floor halves leave a gap around the centre: each is 0.35 of the length, centred 0.3 away,
  // so it runs from 0.125 to 0.475 of the length. Wheel centres sit at 0.36, half their 0.72
  // height, so the wheels rest on the wreck's zero level.
  return {
      {"floorFront", {w * 0.6f, 0.25f, l * 0.35f}, {0.f, 0.35f, l * 0.3f}, 120.f, true},
      {"floorRear", {w * 0.6f, 0.25f, l * 0.35f}, {0.f, 0.35f, -l * 0.3f}, 120.f, true},
      {"doorL", {0.08f, h * 0.4f, l * 0.3f}, {-w * 0.5f, h * 0.6f, 0.f}, 35.f, true},
      {"doorR", {0.08f, h * 0.4f, l * 0.3f}, {w * 0.5f, h * 0.6f, 0.f}, 35.f, true},
      {"bonnet", {w * 0.8f, 0.06f, l * 0.25f}, {0.f, h * 0.6f, l * 0.33f}, 25.f, true},
      {"bootLid", {w * 0.8f, 0.06f, l * 0.18f}, {0.f, h * 0.6f, -l * 0.38f}, 20.f, true},
      {"roof", {w * 0.75f, 0.06f, l * 0.35f}, {0.f, h, -l * 0.05f}, 30.f, true},
      {"wheelFL", {0.26f, 0.72f, 0.72f}, {-wheelX, 0.36f, axleZ}, 25.f, false},
      {"wheelFR", {0.26f, 0.72f, 0.72f}, {wheelX, 0.36f, axleZ}, 25.f, false},
      {"wheelRL", {0.26f, 0.72f, 0.72f}, {-wheelX, 0.36f, -axleZ}, 25.f, false},
      {"wheelRR", {0.26f, 0.72f, 0.72f}, {wheelX, 0.36f, -axleZ}, 25.f, false},
  };
}

// A see-through material that shines by itself: fire, flashes, sparks.
engine::MaterialPtr Glow(const char* name, const Vec4& colour, const Vec4& emission) {
  // The transparent shader lets the colour's alpha count; the emission is given separately, so the
  // glow can differ in tint from the surface.
  auto material = engine::Material::Create(name, colour, engine::ShaderKind::Transparent);
  material->emissionColor = emission;
  return material;
}
}  // namespace

// The player cars must already be in manager.cars.Cars, since the bomb is only given to launchers
// found there at this moment. The rival and wreck lists are appended to, not cleared, so a second
// call would add every rival again.
void RivalFactory::Build(GameManager& manager, const CarCatalogue& cars) {
  for (const CarSpec& rival : cars.rivals) {
    // The callable captures the spec by value, because it may run after the catalogue, and the
    // loop's reference into it, are gone. Both lists get one entry per pass, which keeps a rival
    // and its wreck at the same index.
    manager.cars.rivalCars.emplace_back(
        rival.name, [rival](engine::Engine& e) -> engine::SceneObject& { return BuildRival(e, rival); });
    manager.cars.deadRivals.emplace_back(
        WreckName(rival.name), [rival](engine::Engine& e) -> engine::SceneObject& { return BuildWreck(e, rival); });
  }
  const engine::Prefab bomb("bomb", [](engine::Engine& e) -> engine::SceneObject& { return BuildBomb(e); });
  for (engine::SceneObject* car : manager.cars.Cars) {
    // An empty slot or a car without a launcher is skipped.
    if (auto* launcher = car ? car->GetComponent<BombLauncher>() : nullptr) launcher->bombPrefab = bomb;
  }
}

engine::SceneObject& RivalFactory::BuildRival(engine::Engine& engine, const CarSpec& spec) {
  engine::SceneObject& car = CarFactory::BuildRivalCar(engine, spec);
  // BuildRivalCar has to supply the AiCarPhysics component, as the pointer is used without a
  // check.
  auto* driver = car.GetComponent<AiCarPhysics>();
  driver->helperStartAngle = spec.helperStartAngle;
  driver->helperEndAngle = spec.helperEndAngle;
  driver->isRoutePoint = spec.isRoutePoint;
  // The target is a new child of the car itself, so each copy of a rival steers with its own
  // target object and shares none with other rivals.
  driver->TargetTransform = &engine.CreateObject("TargetTransform", &car.transform);
  return car;
}

engine::SceneObject& RivalFactory::BuildWreck(engine::Engine& engine, const CarSpec& spec) {
  engine::SceneObject& wreck = engine.CreateObject(WreckName(spec.name));
  // Only the colour is darkened, not the alpha: a body channel of 0.8 becomes 0.24. One paint and
  // one metal material serve all pieces of this wreck.
  const engine::MaterialPtr paint = engine::Material::Create(spec.name + " burnt paint", Vec4(spec.look.body * kCharred, 1.f));
  const engine::MaterialPtr metal = engine::Material::Create("burnt metal", Vec4(0.07f, 0.07f, 0.08f, 1.f));
  for (const Piece& p : WreckPieces(spec.look)) {
    engine::SceneObject& piece =
        Shape(engine, wreck, p.name, engine::Primitives::Box(p.size), p.paint ? paint : metal, p.centre);
    // Held in the car's shape until the burst sets it loose.
    auto& body = piece.AddComponent<engine::Rigidbody>();
    // Masses differ a lot, from 20 for the boot lid to 120 for a floor half, so the same impulse
    // moves the light panels much faster.
    body.SetMass(p.mass);
    body.SetKinematic(true);
    body.SetUseGravity(false);
    piece.AddComponent<engine::BoxCollider>().size = p.size;
  }
  // The effect objects are children of the wreck, so they share its place and lifetime, and the
  // burst holds plain pointers to them.
  auto& burst = wreck.AddComponent<ExplosionEffect>();
  burst.MaxForce = kBurstImpulse;
  burst.Radius = kBurstRadius;
  burst.upwardModifier = kBurstLift;
  burst.FireParticles = &AddFire(engine, wreck);
  burst.Flash = &AddFlash(engine, wreck);
  burst.Smoke = &AddSmoke(engine, wreck);
  wreck.AddComponent<ShakeCameraOnStart>();
  return wreck;
}

engine::SceneObject& RivalFactory::AddFlash(engine::Engine& engine, engine::SceneObject& parent) {
  // A white-hot ball that swells past the car in a blink inside an orange fireball, with
  // sparks and dark scraps thrown out of it: seen from the chase camera or the bomb's
  // window tens of metres off, this is what says "hit".
  static const engine::MaterialPtr glare = Glow("blast flash", Vec4(1.f, 0.93f, 0.7f, 0.85f), Vec4(1.f, 0.9f, 0.6f, 1.f));
  // The effect materials are static: made on the first call and then shared by every wreck, so
  // changing one at run time changes it for all of them.
  static const engine::MaterialPtr fireball = Glow("fireball", Vec4(1.f, 0.5f, 0.1f, 0.75f), Vec4(1.f, 0.45f, 0.05f, 1.f));
  static const engine::MaterialPtr scrap = engine::Material::Create("blast scrap", Vec4(0.1f, 0.09f, 0.08f, 1.f));
  engine::SceneObject& flash = engine.CreateObject("BlastFlash", &parent.transform);
  flash.transform.SetLocalPosition(Vec3(0.f, 0.8f, 0.f));
  auto& effect = flash.AddComponent<ScatterEffect>();
  Shape(engine, flash, "fireball", engine::Primitives::Sphere(1.6f, 14, 10), fireball, Vec3(0.f));
  // Every Shape added to an effect is followed by one velocity, in the same order. Keep the two in
  // step when adding or removing a shape.
  effect.velocities.push_back(Vec3(0.f, 1.5f, 0.f));
  Shape(engine, flash, "glare", engine::Primitives::Sphere(1.2f, 14, 10), glare, Vec3(0.f));
  effect.velocities.push_back(Vec3(0.f));
  constexpr int kSparks = 16;
  const engine::MeshPtr spark = engine::Primitives::Sphere(0.28f, 6, 4);
  const engine::MeshPtr chunk = engine::Primitives::Box(Vec3(0.45f, 0.3f, 0.5f));
  for (int i = 0; i < kSparks; ++i) {
    // Spreads the pieces evenly round a full turn, 22.5 degrees apart. Even ones are glowing
    // sparks, odd ones dark scraps.
    const float angle = 6.2832f * static_cast<float>(i) / static_cast<float>(kSparks);
    const bool hot = i % 2 == 0;
    Shape(engine, flash, hot ? "spark" : "scrap", hot ? spark : chunk, hot ? glare : scrap, Vec3(0.f));
    const float out = hot ? 11.f : 7.f;
    // The upward speed cycles through 7, 10 and 13, so the ring does not rise as one flat disc.
    // Piece 0 gets (11, 7, 0); piece 1, a scrap, gets 10 upwards and 7 outwards.
    effect.velocities.push_back(
        Vec3(std::cos(angle) * out, 7.f + 3.f * static_cast<float>(i % 3), std::sin(angle) * out));
  }
  effect.gravity = Vec3(0.f, -9.81f, 0.f);
  effect.growthPerSecond = 5.f;
  effect.lifetime = 0.7f;
  // Switched off only once it is fully set up; the caller gets a hidden object.
  flash.SetActive(false);
  return flash;
}

engine::SceneObject& RivalFactory::AddSmoke(engine::Engine& engine, engine::SceneObject& parent) {
  static const engine::MaterialPtr soot = engine::Material::Create("blast smoke", Vec4(0.16f, 0.15f, 0.15f, 0.8f),
                                                                   engine::ShaderKind::Transparent);
  engine::SceneObject& smoke = engine.CreateObject("BlastSmoke", &parent.transform);
  smoke.transform.SetLocalPosition(Vec3(0.f, 1.2f, 0.f));
  auto& effect = smoke.AddComponent<ScatterEffect>();
  constexpr int kPuffs = 9;
  const engine::MeshPtr puff = engine::Primitives::Sphere(0.8f, 10, 8);
  for (int i = 0; i < kPuffs; ++i) {
    const float angle = 6.2832f * static_cast<float>(i) / static_cast<float>(kPuffs);
    // Puffs cycle through three rings and heights: puff 4 starts 0.5 out and 0.6 up, puff 5 starts
    // 1.0 out and 1.2 up. Puffs 0, 3 and 6 start at the same point and part through their
    // different speeds.
    const float ring = static_cast<float>(i % 3) * 0.5f;
    Shape(engine, smoke, "puff", puff, soot, Vec3(std::cos(angle) * ring, static_cast<float>(i % 3) * 0.6f, std::sin(angle) * ring));
    // The rise cycles in fours against the threes of the start positions, so puffs from the same
    // ring climb at different speeds.
    effect.velocities.push_back(Vec3(std::cos(angle) * 0.6f, 2.2f + 0.5f * static_cast<float>(i % 4), std::sin(angle) * 0.6f));
  }
  // No gravity, so the smoke keeps climbing rather than falling back like the sparks.
  effect.gravity = Vec3(0.f);
  effect.growthPerSecond = 0.9f;
  effect.lifetime = 2.4f;
  effect.loop = true;
  smoke.SetActive(false);
  return smoke;
}

engine::SceneObject& RivalFactory::AddFire(engine::Engine& engine, engine::SceneObject& parent) {
  static const engine::MaterialPtr flame = Glow("flame", Vec4(1.f, 0.45f, 0.08f, 0.7f), Vec4(1.f, 0.55f, 0.1f, 1.f));
  engine::SceneObject& fire = engine.CreateObject("FireParticles", &parent.transform);
  fire.transform.SetLocalPosition(Vec3(0.f, 0.4f, 0.f));
  auto& effect = fire.AddComponent<ScatterEffect>();
  constexpr int kFlames = 8;
  const engine::MeshPtr tongue = engine::Primitives::Sphere(0.22f, 8, 6);
  for (int i = 0; i < kFlames; ++i) {
    // Lays the flames out as two rows of four, centred on the fire. Flame 6 has side 0.5 and row
    // 0.5, so it sits at x 0.175, z 0.45. The row relies on integer division: 6 / 4 is 1.
    const float side = static_cast<float>(i % 4) - 1.5f;
    const float row = static_cast<float>(i / 4) - 0.5f;
    Shape(engine, fire, "flame", tongue, flame, Vec3(side * 0.35f, 0.f, row * 0.9f));
    effect.velocities.push_back(Vec3(side * 0.1f, 1.6f + 0.25f * static_cast<float>(i % 3), row * 0.1f));
  }
  effect.gravity = Vec3(0.f);
  effect.growthPerSecond = 1.2f;
  effect.lifetime = 0.9f;
  effect.loop = true;
  fire.SetActive(false);
  return fire;
}

engine::SceneObject& RivalFactory::BuildBomb(engine::Engine& engine) {
  engine::SceneObject& bomb = engine.CreateObject("bomb");
  const engine::MaterialPtr iron = engine::Material::Create("bomb iron", Vec4(0.08f, 0.08f, 0.09f, 1.f));
  const engine::MaterialPtr cord = engine::Material::Create("fuse cord", Vec4(0.75f, 0.6f, 0.35f, 1.f));
  Shape(engine, bomb, "shell", engine::Primitives::Sphere(kBombRadius, 12, 8), iron, Vec3(0.f));
  // The cord's centre is 0.1 above the top of the shell.
  Shape(engine, bomb, "fuse", engine::Primitives::Cylinder(0.04f, 0.25f, 6), cord, Vec3(0.f, kBombRadius + 0.1f, 0.f));
  // A burning fuse, big and bright enough to pick out against the sky at the top of the arc.
  static const engine::MaterialPtr sparkle = Glow("fuse spark", Vec4(1.f, 0.75f, 0.2f, 0.6f), Vec4(1.f, 0.7f, 0.2f, 1.f));
  Shape(engine, bomb, "fuseSpark", engine::Primitives::Sphere(1.1f, 10, 8), sparkle, Vec3(0.f, kBombRadius + 0.25f, 0.f));
  auto& body = bomb.AddComponent<engine::Rigidbody>();
  body.SetMass(kBombMass);
  // Only the shell collides. The fuse spark's sphere is about three times as wide and is there
  // just to be seen, so it must not enlarge the collider.
  bomb.AddComponent<engine::SphereCollider>().radius = kBombRadius;
  auto& fuse = bomb.AddComponent<bombCollision>();
  // The clip is looked up by name when the bomb is built, so the library needs an entry called
  // "bomb".
  fuse.bombClip = engine::ClipLibrary::Of(engine).Get("bomb");
  return bomb;
}

}  // namespace game
