// The crusher of ObstacleFactory: a gantry over the road and a striped block that slams
// down on a steady beat.
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/obstacles/CrusherDrop.h"
#include "game/scenes/ObstacleFactory.h"

namespace game {

using engine::Primitives;
using engine::Vec3;
using engine::Vec4;

namespace {
constexpr float kGantryHeight = 6.4f;
constexpr float kBlockHeight = 1.2f;
}  // namespace

engine::SceneObject& ObstacleFactory::Crusher(float halfWidth, float speed, float phase) {
  engine::SceneObject& root = engine_.CreateObject("crusherGantry");
  for (float side : {-1.f, 1.f}) {
    engine::SceneObject& post = Shape("post", &root, Primitives::Box(Vec3(0.6f, kGantryHeight, 0.6f)), "steel",
                                      Vec3(side * (halfWidth + 0.6f), kGantryHeight / 2.f, 0.f));
    post.AddComponent<engine::BoxCollider>().size = Vec3(0.6f, kGantryHeight, 0.6f);
  }
  Shape("beam", &root, Primitives::Box(Vec3(halfWidth * 2.f + 1.8f, 0.6f, 0.8f)), "steel",
        Vec3(0.f, kGantryHeight, 0.f));
  auto& drop = root.AddComponent<CrusherDrop>();
  // The block covers the lane the route runs in; pace > 1 makes every part of its beat shorter.
  drop.halfFootprint = engine::Vec2(4.f, 1.6f);
  drop.hangSeconds /= speed;
  drop.fallSeconds /= speed;
  drop.restSeconds /= speed;
  drop.riseSeconds /= speed;
  drop.phase = phase;
  engine::SceneObject& block = engine_.CreateObject("crusher", &root.transform);
  block.transform.SetLocalPosition(Vec3(0.f, drop.raisedHeight, 0.f));
  // Hazard stripes on a heavy slab; its underside is the object's origin.
  engine::SceneObject& slab = Shape("slab", &block,
                                    Primitives::Box(Vec3(drop.halfFootprint.x * 2.f, kBlockHeight, drop.halfFootprint.y * 2.f)),
                                    "crusher", Vec3(0.f, kBlockHeight / 2.f, 0.f));
  auto* renderer = slab.GetComponent<engine::MeshRenderer>();
  if (renderer && !renderer->sharedMaterials.empty() && !renderer->sharedMaterials[0]->mainTexture) {
    renderer->sharedMaterials[0]->mainTexture =
        engine::Texture::Stripes(Vec4(0.95f, 0.75f, 0.1f, 1.f), Vec4(0.1f, 0.1f, 0.1f, 1.f), 6, 0.5f);
  }
  drop.block = &block;
  return root;
}

}  // namespace game
