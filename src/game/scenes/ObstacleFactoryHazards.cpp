// The figures, barriers and moving hazards of ObstacleFactory, and the end-scene props.
#include <algorithm>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/Animator.h"
#include "game/obstacles/DownPresser.h"
#include "game/obstacles/HammerCollision.h"
#include "game/obstacles/LODController.h"
#include "game/obstacles/ObjectRotation.h"
#include "game/obstacles/RagdollAction.h"
#include "game/obstacles/SideAction.h"
#include "game/obstacles/StepDownAction.h"
#include "game/obstacles/TextureOffset.h"
#include "game/scenes/ObstacleFactory.h"

namespace game {

using engine::Primitives;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

engine::BoxCollider& Box(engine::SceneObject& o, const Vec3& size, const Vec3& centre = Vec3(0.f), bool trigger = false) {
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.center = centre;
  box.isTrigger = trigger;
  return box;
}

engine::AnimationCurve Keys(const char* path, engine::UiProperty property, std::vector<engine::Keyframe> keys) {
  engine::AnimationCurve curve;
  curve.path = path;
  curve.property = property;
  curve.keys = std::move(keys);
  return curve;
}

// Idle: the arms hang and sway a little. Victory: both arms up, waving.
engine::AnimationClip IdleClip() {
  using engine::UiProperty;
  return engine::AnimationClip{"Idle", 2.f, true,
                               {Keys("armL", UiProperty::RotationZ, {{0.f, 4.f}, {1.f, 10.f}, {2.f, 4.f}}),
                                Keys("armR", UiProperty::RotationZ, {{0.f, -4.f}, {1.f, -10.f}, {2.f, -4.f}})},
                               {}};
}

engine::AnimationClip VictoryClip() {
  using engine::UiProperty;
  return engine::AnimationClip{"Victory", 0.8f, true,
                               {Keys("armL", UiProperty::RotationZ, {{0.f, 150.f}, {0.4f, 125.f}, {0.8f, 150.f}}),
                                Keys("armR", UiProperty::RotationZ, {{0.f, -150.f}, {0.4f, -125.f}, {0.8f, -150.f}})},
                               {}};
}

}  // namespace

void ObstacleFactory::Limb(engine::SceneObject& figure, const std::string& name, const Vec3& joint, const Vec3& size,
                           float mass, engine::Rigidbody* torso, const std::string& look) {
  // A limb turns about its joint: the object sits at the joint and its shape hangs below.
  engine::SceneObject& limb = engine_.CreateObject(name, &figure.transform);
  limb.transform.SetLocalPosition(joint);
  const Vec3 centre(0.f, torso ? -size.y / 2.f : 0.f, 0.f);
  Shape(name + "Look", &limb, Primitives::Box(size), look, centre);
  Body(limb, mass, true);
  Box(limb, size, centre);
  if (!torso) return;
  auto& hold = limb.AddComponent<engine::ConfigurableJoint>();
  hold.connectedBody = torso;
  hold.xMotion = hold.yMotion = hold.zMotion = engine::ConfigurableJointMotion::Locked;
  hold.angularXMotion = hold.angularYMotion = hold.angularZMotion = engine::ConfigurableJointMotion::Limited;
  hold.lowAngularXLimit = -70.f;
  hold.highAngularXLimit = 70.f;
  hold.angularYLimit = 30.f;
  hold.angularZLimit = 70.f;
}

engine::SceneObject& ObstacleFactory::Figure() {
  engine::SceneObject& root = engine_.CreateObject("figureRoot");
  engine::SceneObject& figure = engine_.CreateObject("figure", &root.transform);
  Box(figure, Vec3(1.6f, 2.f, 1.2f + kFigureTriggerAheadMetres), Vec3(0.f, 1.f, -kFigureTriggerAheadMetres / 2.f),
      true);
  Limb(figure, "torso", Vec3(0.f, 1.2f, 0.f), Vec3(0.5f, 0.7f, 0.3f), 10.f, nullptr, "shirt");
  auto* torso = figure.transform.Find("torso")->Owner().GetComponent<engine::Rigidbody>();
  Limb(figure, "head", Vec3(0.f, 1.82f, 0.f), Vec3(0.3f, 0.3f, 0.3f), 4.f, torso, "skin");
  figure.transform.Find("head")->SetLocalPosition(Vec3(0.f, 1.87f, 0.f));
  Limb(figure, "armL", Vec3(-0.33f, 1.5f, 0.f), Vec3(0.14f, 0.62f, 0.14f), 3.f, torso, "skin");
  Limb(figure, "armR", Vec3(0.33f, 1.5f, 0.f), Vec3(0.14f, 0.62f, 0.14f), 3.f, torso, "skin");
  Limb(figure, "legL", Vec3(-0.13f, 0.85f, 0.f), Vec3(0.18f, 0.85f, 0.18f), 6.f, torso, "trousers");
  Limb(figure, "legR", Vec3(0.13f, 0.85f, 0.f), Vec3(0.18f, 0.85f, 0.18f), 6.f, torso, "trousers");
  auto& pose = figure.AddComponent<engine::Animator>();
  pose.AddClip(IdleClip());
  pose.AddClip(VictoryClip());
  pose.defaultClip = "Idle";
  auto& action = figure.AddComponent<RagdollAction>();
  action._animator = &pose;
  action._VictoryController = "Victory";
  // Thrown forward and up, away from the car that hit it.
  action.direction = Vec3(0.f, 0.6f, 1.f);
  action.forceMagnitude = 150.f;
  return root;
}

engine::Prefab ObstacleFactory::FigurePrefab() {
  // The template outlives the scene build, so each copy gets a factory of its own.
  return engine::Prefab("figure", [](engine::Engine& e) -> engine::SceneObject& { return ObstacleFactory(e).Figure(); });
}

engine::SceneObject& ObstacleFactory::SideBarrier() {
  // A barrier angled into the road at its edge; running into its trigger takes the car
  // off the course until it is put back on the line.
  engine::SceneObject& root = engine_.CreateObject("sideBarrier");
  Box(root, Vec3(2.f, 3.f, 6.f), Vec3(0.f, 1.5f, 0.f), true);
  root.AddComponent<SideAction>();
  engine::SceneObject& wall = Shape("barrierWall", &root, Primitives::Box(Vec3(0.4f, 1.1f, 6.f)), "stripe",
                                    Vec3(0.f, 0.55f, 0.f));
  wall.transform.SetLocalEulerAngles(Vec3(0.f, 12.f, 0.f));
  return root;
}

engine::SceneObject& ObstacleFactory::Steps(float halfWidth, int count, float spacing) {
  // Raised slabs that sink into the road as a car comes up to them; a car fast enough to
  // beat the sinking slab hits its edge.
  count = std::clamp(count, 1, 6);
  engine::SceneObject& root = engine_.CreateObject("steps");
  const Vec3 size(halfWidth * 2.f, 0.5f, 1.5f);
  for (int i = 0; i < count; ++i) {
    const float z = spacing * static_cast<float>(i);
    engine::SceneObject& slab = Shape("step", &root, Primitives::Box(size), "concrete", Vec3(0.f, size.y / 2.f, z));
    Body(slab, 500.f, true);
    Box(slab, size);
    engine::SceneObject& zone = engine_.CreateObject("stepTrigger", &root.transform);
    zone.transform.SetLocalPosition(Vec3(0.f, 0.f, z - 7.f));
    Box(zone, Vec3(size.x + 4.f, 3.f, 4.f), Vec3(0.f, 1.5f, 0.f), true);
    zone.AddComponent<StepDownAction>().objToMove = &slab;
  }
  return root;
}

engine::SceneObject& ObstacleFactory::Hammer(float speed) {
  // A gantry over the road; the hammer hangs from its pivot beside the centre line and
  // swings up across it. Its head passes just over a car on the line at the top of its
  // bounce, so a car off the line takes the blow. Raised, the head stays below the chase
  // camera that passes under the gantry.
  engine::SceneObject& root = engine_.CreateObject("hammerGantry");
  const float pivotHeight = 5.1f;
  for (float side : {-1.f, 1.f}) {
    engine::SceneObject& post = Shape("post", &root, Primitives::Box(Vec3(0.5f, 6.2f, 0.5f)), "steel",
                                      Vec3(side * 7.5f, 3.1f, 0.f));
    Box(post, Vec3(0.5f, 6.2f, 0.5f));
  }
  Shape("beam", &root, Primitives::Box(Vec3(15.5f, 0.5f, 0.5f)), "steel", Vec3(0.f, 6.f, 0.f));
  engine::SceneObject& hammer = engine_.CreateObject("hammer", &root.transform);
  hammer.transform.SetLocalPosition(Vec3(3.f, pivotHeight, 0.f));
  Shape("handle", &hammer, Primitives::Box(Vec3(0.25f, 3.5f, 0.25f)), "hammer", Vec3(0.f, -1.75f, 0.f));
  Shape("head", &hammer, Primitives::Box(Vec3(1.4f, 0.9f, 1.4f)), "steel", Vec3(0.f, -3.8f, 0.f));
  Body(hammer, 300.f, true);
  Box(hammer, Vec3(0.25f, 3.5f, 0.25f), Vec3(0.f, -1.75f, 0.f));
  Box(hammer, Vec3(1.4f, 0.9f, 1.4f), Vec3(0.f, -3.8f, 0.f));
  auto& action = hammer.AddComponent<HammerCollision>();
  action.hitSound = engine::ClipLibrary::Of(engine_).Get("hammer");
  (void)speed;  // the swing's timing is the hammer's own; the pace only spaces gantries
  return root;
}

engine::SceneObject& ObstacleFactory::Press(float halfWidth, float speed, float phase) {
  // A heavy plate hung on a joint under a gantry, pumping up and down over the road.
  engine::SceneObject& root = engine_.CreateObject("pressGantry");
  for (float side : {-1.f, 1.f}) {
    engine::SceneObject& post = Shape("post", &root, Primitives::Box(Vec3(0.6f, 6.f, 0.6f)), "steel",
                                      Vec3(side * (halfWidth + 0.8f), 3.f, 0.f));
    Box(post, Vec3(0.6f, 6.f, 0.6f));
  }
  Shape("beam", &root, Primitives::Box(Vec3(halfWidth * 2.f + 2.2f, 0.6f, 0.8f)), "steel", Vec3(0.f, 6.f, 0.f));
  engine::SceneObject& pivot = engine_.CreateObject("pressPivot", &root.transform);
  pivot.transform.SetLocalPosition(Vec3(0.f, 3.f, 0.f));
  const Vec3 size(4.f, 0.8f, 3.f);
  engine::SceneObject& press = Shape("press", &root, Primitives::Box(size), "hammer", Vec3(0.f, 3.f, 0.f));
  auto& body = Body(press, 400.f, false);
  body.SetCanSleep(false);
  Box(press, size);
  auto& joint = press.AddComponent<engine::ConfigurableJoint>();
  joint.xMotion = joint.zMotion = engine::ConfigurableJointMotion::Locked;
  joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = engine::ConfigurableJointMotion::Locked;
  joint.yMotion = engine::ConfigurableJointMotion::Limited;
  // The plate's centre travels 1.7 … 4.3 m: at the bottom its underside is at a car's roof.
  joint.linearLimit = 1.3f;
  auto& action = press.AddComponent<DownPresser>();
  action.pivotPoint = &pivot;
  action.moveDistance = 24.f;
  action.moveSpeed = 2.2f * speed;
  action.phase = phase;
  return root;
}

engine::SceneObject& ObstacleFactory::Spinner(float speed) {
  // A cross of bars turning over the road's edge like a windmill.
  engine::SceneObject& root = engine_.CreateObject("spinnerMast");
  engine::SceneObject& mast = Shape("mast", &root, Primitives::Box(Vec3(0.5f, 4.5f, 0.5f)), "steel",
                                    Vec3(0.f, 2.25f, 0.6f));
  Box(mast, Vec3(0.5f, 4.5f, 0.5f));
  engine::SceneObject& hub = engine_.CreateObject("spinner", &root.transform);
  hub.transform.SetLocalPosition(Vec3(0.f, 4.5f, 0.f));
  Body(hub, 200.f, true);
  for (float turn : {0.f, 90.f}) {
    engine::SceneObject& bar = Shape("bar", &hub, Primitives::Box(Vec3(7.f, 0.35f, 0.35f)), "stripe", Vec3(0.f));
    bar.transform.SetLocalEulerAngles(Vec3(0.f, 0.f, turn));
    Box(bar, Vec3(7.f, 0.35f, 0.35f));
  }
  auto& spin = hub.AddComponent<ObjectRotation>();
  spin.Z = true;
  spin.roationSpeed = 70.f * speed;
  return root;
}

engine::SceneObject& ObstacleFactory::Strip(bool water, float speed) {
  // A conveyor belt across the road or a stream beside it: the texture runs, nothing moves.
  engine::SceneObject& strip = Shape(water ? "water" : "conveyor", nullptr,
                                     Primitives::Plane(water ? 6.f : 12.f, water ? 40.f : 4.f), "strip",
                                     Vec3(0.f, 0.035f, 0.f));
  const engine::MaterialPtr look = water ? engine::Material::Create("water", Vec4(0.25f, 0.55f, 0.85f, 1.f))
                                         : engine::Material::Create("conveyor", Vec4(0.3f, 0.3f, 0.32f, 1.f));
  look->mainTexture = water ? engine::Texture::Stripes(Vec4(0.3f, 0.6f, 0.9f, 1.f), Vec4(0.7f, 0.85f, 1.f, 1.f), 6, 0.2f)
                            : engine::Texture::Stripes(Vec4(0.2f, 0.2f, 0.22f, 1.f), Vec4(0.9f, 0.75f, 0.1f, 1.f), 4);
  look->mainTextureScale = Vec2(1.f, water ? 8.f : 1.f);
  strip.GetComponent<engine::MeshRenderer>()->sharedMaterials = {look};
  strip.AddComponent<TextureOffset>().scrollSpeed = (water ? 0.3f : 0.8f) * speed;
  return strip;
}

engine::SceneObject& ObstacleFactory::FarScenery(int count, float spacing) {
  // Tall trees or towers well off the road, hidden while the camera is far from them.
  count = std::clamp(count, 1, 30);
  engine::SceneObject& root = engine_.CreateObject("farScenery");
  const engine::MeshPtr trunk = Primitives::Cylinder(0.4f, 4.f, 8);
  const engine::MeshPtr crown = Primitives::Sphere(2.2f, 10, 6);
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& holder = engine_.CreateObject("farTreeLod", &root.transform);
    holder.transform.SetLocalPosition(Vec3((i % 2 ? 1.f : -1.f) * (20.f + 4.f * (i % 3)), 0.f, spacing * i));
    engine::SceneObject& tree = engine_.CreateObject("farTree", &holder.transform);
    Shape("trunk", &tree, trunk, "trunk", Vec3(0.f, 2.f, 0.f));
    Shape("crown", &tree, crown, "tree", Vec3(0.f, 5.5f, 0.f));
    auto& lod = holder.AddComponent<LODController>();
    lod.objectToHide = &tree;
    lod.hideDistance = 150.f;
  }
  return root;
}

engine::SceneObject& ObstacleFactory::EndSceneProps() {
  // Tents and stacked barrels either side of the end field; moved there by the field.
  engine::SceneObject& props = engine_.CreateObject("EndSceneProps");
  for (float side : {-1.f, 1.f}) {
    Shape("tent", &props, Primitives::Box(Vec3(3.f, 2.4f, 3.f)), "tent", Vec3(side * 11.f, 1.2f, 10.f));
    Shape("tentRoof", &props, Primitives::Box(Vec3(3.4f, 0.3f, 3.4f)), "barrier", Vec3(side * 11.f, 2.55f, 10.f));
    for (int i = 0; i < 3; ++i) {
      Shape("barrel", &props, Primitives::Cylinder(0.45f, 1.f, 10), "drum",
            Vec3(side * (9.f + 0.95f * i), 0.5f, 18.f));
    }
  }
  props.SetActive(false);
  return props;
}

}  // namespace game
