/*
 * Turns an ObstacleSpec into a scene object with its meshes, colliders, bodies and behaviour.
 * Build finds the type in the Kinds table and calls the matching builder, which assembles the
 * obstacle around the origin from Shape, Box and Body. The caller then parents and places the
 * returned root, so a part that needs its own height or animation sits below that root. Materials
 * are cached by look name in the factory, while meshes are shared through the engine's MeshCache.
 * Crates and bricks begin as kinematic bodies with trigger colliders and wait for their stack's
 * collision component to free them.
 */
#include "game/scenes/ObstacleFactory.h"

#include <algorithm>
#include <array>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Animator.h"
#include "game/obstacles/BottleCollision.h"
#include "game/obstacles/DownPresser.h"
#include "game/obstacles/DrumAction.h"
#include "game/obstacles/GlassBrokeAction.h"
#include "game/obstacles/HammerCollision.h"
#include "game/obstacles/HurdelDestroy.h"
#include "game/obstacles/HurdleCollision.h"
#include "game/obstacles/LODController.h"
#include "game/obstacles/ObjectRotation.h"
#include "game/obstacles/ObstacleCollision.h"
#include "game/obstacles/PathTween.h"
#include "game/obstacles/RagdollAction.h"
#include "game/obstacles/SideAction.h"
#include "game/obstacles/StepDownAction.h"
#include "game/obstacles/TextureOffset.h"

namespace game {

using engine::Vec3;
using engine::Vec4;
using engine::Primitives;

namespace {

// A row that leaves out `kind` gets the lit shader, so only a see-through look such as glass has
// to name one.
struct LookSpec {
  const char* name;
  Vec4 colour;
  engine::ShaderKind kind = engine::ShaderKind::Lit;
};

// The size must match the number of rows. Too many rows will not compile, but a spare slot would
// hold a null name, which Look would then compare with a std::string.
const std::array<LookSpec, 16> kLooks{{
    {"crate", {0.72f, 0.52f, 0.28f, 1.f}},
    {"brick", {0.68f, 0.28f, 0.2f, 1.f}},
    {"concrete", {0.62f, 0.62f, 0.6f, 1.f}},
    {"stripe", {0.95f, 0.8f, 0.1f, 1.f}},
    {"steel", {0.35f, 0.37f, 0.42f, 1.f}},
    {"drum", {0.15f, 0.45f, 0.75f, 1.f}},
    {"bottle", {0.2f, 0.65f, 0.3f, 1.f}},
    {"glass", {0.7f, 0.88f, 0.95f, 0.35f}, engine::ShaderKind::Transparent},
    {"skin", {0.92f, 0.74f, 0.6f, 1.f}},
    {"shirt", {0.85f, 0.2f, 0.25f, 1.f}},
    {"trousers", {0.2f, 0.25f, 0.45f, 1.f}},
    {"barrier", {0.9f, 0.9f, 0.9f, 1.f}},
    {"hammer", {0.45f, 0.25f, 0.15f, 1.f}},
    {"tent", {0.95f, 0.55f, 0.15f, 1.f}},
    {"tree", {0.16f, 0.42f, 0.2f, 1.f}},
    {"trunk", {0.4f, 0.28f, 0.16f, 1.f}},
}};

// The grid pitch of a stack, not the drawn size: mesh and collider are 0.96 of it, 0.864 m, which
// leaves 0.036 m between neighbours so they do not start out overlapping.
constexpr float kCrateSize = 0.9f;
constexpr float kCrateMass = 5.f;
constexpr float kBrickMass = 3.f;
// Loose debris (crates, bricks, bottles, glass shards) tumbling on the road by itself settles
// in fewer solver passes than the world's ten; a pile the car or a figure is in gets theirs.
constexpr int kDebrisSolverIterations = 7;
// Caps a drum's travel to each side of its own centre, so on a wide road it sweeps 4.5 m and not
// the full width.
constexpr float kDrumLaneHalfLength = 2.25f;

engine::BoxCollider& Box(engine::SceneObject& o, const Vec3& size, const Vec3& centre = Vec3(0.f), bool trigger = false) {
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.center = centre;
  box.isTrigger = trigger;
  return box;
}

// Keys a there-and-back turn about z. The first and last keys are equal, so a repeating clip joins
// without a jump: 80, 0 and a length of 4 give 80 degrees at 0 s, 0 at 2 s and 80 again at 4 s.
engine::AnimationCurve Swing(const char* path, float from, float to, float length) {
  engine::AnimationCurve curve;
  curve.path = path;
  curve.property = engine::UiProperty::RotationZ;
  curve.keys = {{0.f, from}, {length / 2.f, to}, {length, from}};
  return curve;
}

}  // namespace

ObstacleFactory::ObstacleFactory(engine::Engine& engine) : engine_(engine) {}

// Makes the material on first request and returns the same one afterwards. A name missing from
// kLooks does not fail: it gets a material without a colour of its own, cached like the rest, so a
// misspelt look shows up only on screen.
engine::MaterialPtr ObstacleFactory::Look(const std::string& name) {
  auto found = looks_.find(name);
  if (found != looks_.end()) return found->second;
  const auto spec = std::find_if(kLooks.begin(), kLooks.end(), [&name](const LookSpec& l) { return name == l.name; });
  engine::MaterialPtr made = spec == kLooks.end() ? engine::Material::Create(name)
                                                  : engine::Material::Create(name, spec->colour, spec->kind);
  looks_[name] = made;
  return made;
}

// Makes a drawn object with no collider or body; callers add those where the part needs them. A
// null `parent` leaves the object at the top level, to be parented later.
engine::SceneObject& ObstacleFactory::Shape(const std::string& name, engine::SceneObject* parent,
                                            const engine::MeshPtr& mesh, const std::string& look,
                                            const Vec3& localPosition) {
  engine::SceneObject& o = engine_.CreateObject(name, parent ? &parent->transform : nullptr);
  o.transform.SetLocalPosition(localPosition);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  // Equal parts of obstacles built apart share one mesh, so they draw in one batch.
  renderer.mesh = engine::MeshCache::Of(engine_).Share(mesh);
  renderer.sharedMaterials = {Look(look)};
  return o;
}

// Returns the body so that callers can chain further settings, as the debris does with its solver
// iterations.
engine::Rigidbody& ObstacleFactory::Body(engine::SceneObject& object, float mass, bool kinematic) {
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetMass(mass);
  body.SetKinematic(kinematic);
  return body;
}

// Every kind a level file may name, each with its builder: one table, so a kind Knows
// accepts is always one Build can make.
const std::map<std::string, ObstacleFactory::Builder>& ObstacleFactory::Kinds() {
  using S = const ObstacleSpec&;
  using Made = engine::SceneObject&;
  using F = ObstacleFactory;
  // Built on first use and then kept, so references and iterators into it stay valid. The two
  // numbers passed to a builder are the road's half width and the speed already limited by Build.
  // `spacing` has no single meaning across kinds: for a drum it becomes the path's start offset.
  static const std::map<std::string, Builder> kKinds{
      {"crates", [](F& f, S s, float, float) -> Made { return f.Crates(s.count); }},
      {"wall", [](F& f, S s, float, float) -> Made { return f.Wall(s.count); }},
      {"block", [](F& f, S, float, float) -> Made { return f.Block(); }},
      {"gate", [](F& f, S, float half, float speed) -> Made { return f.Gate(half, speed); }},
      {"kerb", [](F& f, S, float half, float) -> Made { return f.Kerb(half); }},
      {"drum", [](F& f, S s, float half, float speed) -> Made { return f.Drum(half, speed, s.spacing); }},
      {"bottles", [](F& f, S s, float, float) -> Made { return f.Bottles(s.count); }},
      {"glass", [](F& f, S, float half, float) -> Made { return f.GlassPane(half); }},
      {"swingingGlass", [](F& f, S, float, float speed) -> Made { return f.SwingingGlass(speed); }},
      {"figure", [](F& f, S, float, float) -> Made { return f.Figure(); }},
      {"sideBarrier", [](F& f, S, float, float) -> Made { return f.SideBarrier(); }},
      {"steps", [](F& f, S s, float half, float) -> Made { return f.Steps(half, s.count, s.spacing); }},
      {"hammer", [](F& f, S, float, float speed) -> Made { return f.Hammer(speed); }},
      {"press", [](F& f, S s, float half, float speed) -> Made { return f.Press(half, speed, s.spacing); }},
      {"crusher", [](F& f, S s, float half, float speed) -> Made { return f.Crusher(half, speed, s.spacing); }},
      {"spinner", [](F& f, S, float, float speed) -> Made { return f.Spinner(speed); }},
      {"strip", [](F& f, S, float, float speed) -> Made { return f.Strip(false, speed); }},
      {"water", [](F& f, S, float, float speed) -> Made { return f.Strip(true, speed); }},
      {"farScenery", [](F& f, S s, float, float) -> Made { return f.FarScenery(s.count, s.spacing); }},
  };
  return kKinds;
}

// False for the end-field types, which are not in the table; ObstacleBuilder::Read accepts those
// by name.
bool ObstacleFactory::Knows(const std::string& type) { return Kinds().contains(type); }

// BuildForLevel relies on the null result to skip end-field entries, so an unmatched type must not
// throw here.
engine::SceneObject* ObstacleFactory::Build(const ObstacleSpec& s, float roadHalfWidth) {
  const auto kind = Kinds().find(s.type);
  if (kind == Kinds().end()) return nullptr;
  // Builders divide by the speed, so the floor keeps their cycles finite: a speed of 0 gives a
  // gate cycle of 4 / 0.1 = 40 s.
  return &kind->second(*this, s, roadHalfWidth, std::max(0.1f, s.speed));
}

// Builds a pyramid in which each row has one crate fewer than the row below, so 3 columns give 3 +
// 2 + 1 = 6 crates. The trigger on the root reaches from z = -4 to z = 1 and belongs to the same
// object as the ObstacleCollision. End fields call this directly with 3 or 4 columns.
engine::SceneObject& ObstacleFactory::Crates(int columns) {
  // Level files may ask for 0 to 40: 0 still gives one crate, and 40 is cut to 8 columns, which is
  // already 36 bodies.
  columns = std::clamp(columns, 1, 8);
  engine::SceneObject& stack = engine_.CreateObject("crates");
  const float width = static_cast<float>(columns) * kCrateSize;
  // The trigger starts well before the boxes: they are solid and free by the time the car arrives.
  Box(stack, Vec3(width + 1.f, 3.f, 5.f), Vec3(0.f, 1.5f, -1.5f), true);
  auto& action = stack.AddComponent<ObstacleCollision>();
  action.isAppliedForce = true;
  // Hard enough that the boxes outrun a car at full speed: it clips a few, not all.
  action.ForceToApply = 120.f;
  action.brokenClip = engine::ClipLibrary::Of(engine_).Get("crash");
  const engine::MeshPtr mesh = Primitives::Box(Vec3(kCrateSize * 0.96f));
  for (int row = 0; row < columns; ++row) {
    for (int c = 0; c < columns - row; ++c) {
      // Each row starts half a crate further in, so a crate rests over the joint of the two below.
      // With 3 columns the width is 2.7: row 0 lies at -0.9, 0 and 0.9, row 1 at -0.45 and 0.45,
      // and row 2 at 0.
      const float x = -width / 2.f + kCrateSize * (static_cast<float>(c) + 0.5f + 0.5f * static_cast<float>(row));
      engine::SceneObject& crate = Shape("crate", &stack, mesh, "crate", Vec3(x, kCrateSize * (row + 0.5f), 0.f));
      // Kinematic matters while the collider is a trigger: a trigger gives no support, so a
      // dynamic crate would drop through the road.
      Body(crate, kCrateMass, true).SetSolverIterations(kDebrisSolverIterations);
      Box(crate, Vec3(kCrateSize * 0.96f), Vec3(0.f), true);
    }
  }
  return stack;
}

// Works like Crates, but with three full rows whatever the column count, so the largest wall has
// 36 bricks.
engine::SceneObject& ObstacleFactory::Wall(int columns) {
  columns = std::clamp(columns, 1, 12);
  engine::SceneObject& wall = engine_.CreateObject("wall");
  const Vec3 brick(1.f, 0.5f, 0.5f);
  const float width = static_cast<float>(columns) * brick.x;
  Box(wall, Vec3(width + 1.f, 2.5f, 5.f), Vec3(0.f, 1.25f, -1.5f), true);
  auto& action = wall.AddComponent<ObstacleCollision>();
  action.isAppliedForce = true;
  action.ForceToApply = 80.f;
  action.brokenClip = engine::ClipLibrary::Of(engine_).Get("crash");
  const engine::MeshPtr mesh = Primitives::Box(brick * 0.97f);
  for (int row = 0; row < 3; ++row) {
    // The shift is halved again below, so rows sit 0.125 to either side. With 4 columns the first
    // brick is at -1.625 in rows 0 and 2 and at -1.375 in row 1, a stagger of a quarter brick.
    const float shift = (row % 2) * 0.5f - 0.25f;  // bricks overlap the joints below
    for (int c = 0; c < columns; ++c) {
      const float x = -width / 2.f + brick.x * (static_cast<float>(c) + 0.5f) + shift * 0.5f;
      engine::SceneObject& b = Shape("brick", &wall, mesh, "brick", Vec3(x, brick.y * (row + 0.5f), 0.f));
      Body(b, kBrickMass, true).SetSolverIterations(kDebrisSolverIterations);
      Box(b, brick * 0.97f, Vec3(0.f), true);
    }
  }
  return wall;
}

engine::SceneObject& ObstacleFactory::Block() {
  const Vec3 size(1.2f, 0.9f, 0.9f);
  engine::SceneObject& block = Shape("block", nullptr, Primitives::Box(size), "concrete", Vec3(0.f));
  // The block needs a root of its own because the caller overwrites the returned object's local
  // position. On the block itself that would wipe out the 0.45 lift that rests it on the road.
  engine::SceneObject& root = engine_.CreateObject("blockSpot");
  block.transform.SetParent(&root.transform, false);
  block.transform.SetLocalPosition(Vec3(0.f, size.y / 2.f, 0.f));
  // Unlike crates and bricks, the block is dynamic and solid from the start, so it can be shoved
  // before its collision component does anything.
  Body(block, 25.f, false);
  Box(block, size);
  auto& action = block.AddComponent<ObstacleCollision>();
  action.isUpwardForce = true;
  action.ForceToApply = 20.f;
  action.brokenClip = engine::ClipLibrary::Of(engine_).Get("crash");
  return root;
}

engine::SceneObject& ObstacleFactory::Gate(float halfWidth, float speed) {
  // A double boom barrier: a post at each edge of the road and an arm from each to the
  // middle, lifted and lowered by the post's animator. A car that hits an arm stops its
  // animation and knocks it away. Two half arms never sweep through the middle of the road
  // above a car's roof, where the chase camera passes.
  engine::SceneObject& root = engine_.CreateObject("gate");
  // The post stands 0.5 outside the road's edge, so a lowered arm stops 0.9 short of the centre
  // line. With a half width of 5 the post is at 5.5 and the arm is 4.6 long. The half width must
  // exceed 0.4 for the arm to have any length.
  const float length = halfWidth - 0.4f;
  const float cycle = 4.f / speed;
  for (float side : {-1.f, 1.f}) {
    engine::SceneObject& post = Shape("gatePost", &root, Primitives::Box(Vec3(0.4f, 1.4f, 0.4f)), "steel",
                                      Vec3(side * (halfWidth + 0.5f), 0.7f, 0.f));
    // The right post is turned round, so both arms reach from their post to the middle.
    if (side > 0.f) post.transform.SetLocalEulerAngles(Vec3(0.f, 180.f, 0.f));
    Box(post, Vec3(0.4f, 1.4f, 0.4f));
    // This empty object is the hinge, at a height of 0.7 + 0.5 = 1.2. The mesh and collider below
    // are moved out by half the arm's length, so turning it swings the arm about its end and not
    // its middle.
    engine::SceneObject& arm = engine_.CreateObject("arm", &post.transform);
    arm.transform.SetLocalPosition(Vec3(0.f, 0.5f, 0.f));
    Shape("armLook", &arm, Primitives::Box(Vec3(length, 0.2f, 0.2f)), "stripe", Vec3(length / 2.f, 0.f, 0.f));
    // Kinematic, so gravity does not fight the animator while the arm moves.
    Body(arm, 40.f, true);
    Box(arm, Vec3(length, 0.2f, 0.2f), Vec3(length / 2.f, 0.f, 0.f));
    auto& action = arm.AddComponent<ObstacleCollision>();
    action.isAnimated = true;
    action.isAppliedForce = true;
    action.ForceToApply = 200.f;
    action.brokenClip = engine::ClipLibrary::Of(engine_).Get("crash");
    auto& animator = post.AddComponent<engine::Animator>();
    // The curve finds its target by the child's name, so renaming "arm" must be done here too. The
    // arm starts raised at 80 degrees and is level halfway through the cycle. The right post's
    // half turn mirrors the motion, so one curve serves both sides.
    animator.AddClip(engine::AnimationClip{"Boom", cycle, true, {Swing("arm", 80.f, 0.f, cycle)}, {}});
    animator.defaultClip = "Boom";
  }
  return root;
}

engine::SceneObject& ObstacleFactory::Kerb(float halfWidth) {
  // Rails along both edges of the road: a car that scrapes one feels it.
  engine::SceneObject& root = engine_.CreateObject("kerb");
  const Vec3 size(0.4f, 0.5f, 10.f);
  for (float side : {-1.f, 1.f}) {
    // The inner face of a rail lies 0.1 outside the road's edge, and the rail reaches 5 m either
    // way along the road from the root.
    engine::SceneObject& rail = Shape("rail", &root, Primitives::Box(size), "barrier",
                                      Vec3(side * (halfWidth + 0.3f), 0.25f, 0.f));
    Box(rail, size);
    rail.AddComponent<HurdleCollision>();
  }
  return root;
}

engine::SceneObject& ObstacleFactory::Drum(float halfWidth, float speed, float offset) {
  engine::SceneObject& root = engine_.CreateObject("drumLane");
  engine::SceneObject& drum = engine_.CreateObject("drum", &root.transform);
  // Kinematic because PathTween moves the drum.
  Body(drum, 800.f, true);
  auto& shape = drum.AddComponent<engine::CapsuleCollider>();
  shape.radius = 0.6f;
  shape.height = 1.4f;
  shape.direction = 2;
  auto& path = drum.AddComponent<PathTween>();
  // A drum rolls over one side of the road, up to the car's flank on the line: placed
  // off the centre, it clips a car that strays towards its lane.
  const float reach = std::min(kDrumLaneHalfLength, std::max(1.f, halfWidth - 1.f));
  // Half widths of 5, 2.5 and 1.5 give a reach of 2.25, 1.5 and 1. The height equals the drum's
  // radius, so it runs on the road's surface.
  path.points = {Vec3(-reach, 0.6f, 0.f), Vec3(reach, 0.6f, 0.f)};
  path.duration = 2.5f / speed;
  path.startOffset = offset;
  // The shell rolls as the drum travels; it lies along z, so it spins about its own y.
  engine::SceneObject& shell = Shape("shell", &drum, Primitives::Cylinder(0.6f, 1.4f), "drum", Vec3(0.f));
  shell.transform.SetLocalEulerAngles(Vec3(90.f, 0.f, 0.f));
  // The spin is on the shell alone, so the capsule and the path's object keep their orientation.
  // It scales with `speed` just as the travel does, so a faster drum also turns faster.
  auto& spin = shell.AddComponent<ObjectRotation>();
  spin.Y = true;
  spin.roationSpeed = 220.f * speed;
  drum.AddComponent<DrumAction>().pathTween = &path;
  return root;
}

// Each bottle carries its own collision component, so one can be hit without the others; the row
// has no shared trigger as crates do.
engine::SceneObject& ObstacleFactory::Bottles(int count) {
  count = std::clamp(count, 1, 12);
  engine::SceneObject& row = engine_.CreateObject("bottles");
  const engine::MeshPtr mesh = Primitives::Cylinder(0.14f, 0.6f, 10);
  for (int i = 0; i < count; ++i) {
    // Centres the row on the root: 3 bottles stand at -1.1, 0 and 1.1.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f) * 1.1f;
    engine::SceneObject& bottle = Shape("bottle", &row, mesh, "bottle", Vec3(x, 0.3f, 0.f));
    Body(bottle, 4.f, true).SetSolverIterations(kDebrisSolverIterations);
    auto& shape = bottle.AddComponent<engine::MeshCollider>();
    shape.sharedMesh = mesh;
    shape.convex = true;
    shape.isTrigger = true;
    bottle.AddComponent<BottleCollision>();
  }
  return row;
}

// The shards are made when a pane breaks, by which time the factory may be gone: in BuildForLevel
// it is a local. The function therefore holds the material by value and takes the mesh cache from
// the engine it is given. It must not use the factory's own members.
engine::Prefab ObstacleFactory::ShardsPrefab() {
  const engine::MaterialPtr glass = Look("glass");
  return engine::Prefab("glassShards", [glass](engine::Engine& e) -> engine::SceneObject& {
    engine::SceneObject& shards = e.CreateObject("glassShards");
    const engine::MeshPtr mesh = engine::MeshCache::Of(e).Share(Primitives::Box(Vec3(0.5f, 0.5f, 0.04f)));
    for (int i = 0; i < 12; ++i) {
      engine::SceneObject& piece = e.CreateObject("shard", &shards.transform);
      // Twelve shards run from x = -2.5 to 2.45, at heights that cycle through 0.5, 0.9, 1.3 and
      // 1.7. The spread is fixed and does not follow the width of the pane.
      piece.transform.SetLocalPosition(Vec3(-2.5f + 0.45f * static_cast<float>(i), 0.5f + 0.4f * (i % 4), 0.f));
      auto& r = piece.AddComponent<engine::MeshRenderer>();
      r.mesh = mesh;
      r.sharedMaterials = {glass};
      auto& body = piece.AddComponent<engine::Rigidbody>();
      body.SetMass(1.f);
      body.SetSolverIterations(kDebrisSolverIterations);
      piece.AddComponent<engine::BoxCollider>().size = Vec3(0.5f, 0.5f, 0.04f);
    }
    auto& blast = shards.AddComponent<HurdelDestroy>();
    blast.ForceStrength = 12.f;
    blast.MaxForce = 10.f;
    blast.Radius = 4.f;
    return shards;
  });
}

engine::SceneObject& ObstacleFactory::GlassPane(float halfWidth) {
  // The pane draws itself: when it breaks it stays, switched off, between its posts.
  engine::SceneObject& root = engine_.CreateObject("glassGate");
  const Vec3 size(halfWidth * 2.f, 2.6f, 0.08f);
  engine::SceneObject& pane = Shape("glassPane", &root, Primitives::Box(size), "glass", Vec3(0.f, size.y / 2.f, 0.f));
  // Far deeper than the 0.08 m glass, so contact is reported up to a metre ahead of it. As a
  // trigger it does not stop the car.
  Box(pane, Vec3(size.x, size.y, 2.f), Vec3(0.f), true);
  auto& glass = pane.AddComponent<GlassBrokeAction>();
  glass.brokenPrefab = ShardsPrefab();
  glass.brokenClip = engine::ClipLibrary::Of(engine_).Get("glass");
  for (float side : {-1.f, 1.f}) {
    // The posts are solid, but their inner faces stand 0.25 outside the road's edge.
    engine::SceneObject& post = Shape("post", &root, Primitives::Box(Vec3(0.3f, 3.f, 0.3f)), "steel",
                                      Vec3(side * (halfWidth + 0.4f), 1.5f, 0.f));
    Box(post, Vec3(0.3f, 3.f, 0.3f));
  }
  return root;
}

engine::SceneObject& ObstacleFactory::SwingingGlass(float speed) {
  // A pane hung from a gantry that swings it across the road; its glass is a child, so
  // the broken pane is hidden and its shards fly from where the swing had taken it.
  engine::SceneObject& hanger = engine_.CreateObject("glassHanger");
  // The pivot is 6 m up and the glass centre hangs 3.6 m below it, at 2.4 m. At the full 28
  // degrees the pane is therefore about 1.7 m to the side.
  hanger.transform.SetLocalPosition(Vec3(0.f, 6.f, 0.f));
  auto& animator = hanger.AddComponent<engine::Animator>();
  const float cycle = 3.f / speed;
  animator.AddClip(engine::AnimationClip{"Swing", cycle, true, {Swing("", -28.f, 28.f, cycle)}, {}});
  animator.defaultClip = "Swing";
  engine::SceneObject& pane = engine_.CreateObject("swingPane", &hanger.transform);
  pane.transform.SetLocalPosition(Vec3(0.f, -4.7f, 0.f));
  Box(pane, Vec3(3.f, 2.2f, 2.f), Vec3(0.f, 1.1f, 0.f), true);
  Shape("paneGlass", &pane, Primitives::Box(Vec3(3.f, 2.2f, 0.08f)), "glass", Vec3(0.f, 1.1f, 0.f));
  // Ends 2.5 below the pivot, exactly at the pane's top edge: -4.7 + 2.2 = -2.5.
  Shape("rope", &hanger, Primitives::Box(Vec3(0.06f, 2.5f, 0.06f)), "steel", Vec3(0.f, -1.25f, 0.f));
  auto& glass = pane.AddComponent<GlassBrokeAction>();
  glass.animatorObj = &animator;
  glass.brokenPrefab = ShardsPrefab();
  glass.brokenClip = engine::ClipLibrary::Of(engine_).Get("glass");
  engine::SceneObject& root = engine_.CreateObject("swingingGlass");
  // Passing false keeps the hanger's local position, so its 6 m height becomes an offset under the
  // root. The caller sets the root's position and turn; on the hanger they would replace that
  // height and clash with the animated rotation.
  hanger.transform.SetParent(&root.transform, false);
  // The beam has no collider and is 12 m wide on any road.
  Shape("gantry", &root, Primitives::Box(Vec3(12.f, 0.4f, 0.4f)), "steel", Vec3(0.f, 6.2f, 0.f));
  return root;
}

}  // namespace game
