/*
 * Checks that meshes with equal content become one object in a cache belonging to the engine, and
 * that this pays off in the frame count. The second test builds the same figures twice, with
 * separate and with shared meshes, and compares the statistics.
 */
#include "engine/render/MeshCache.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCount.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

TEST(MeshCacheTest, EqualContentSharesOneMeshAndAnyDifferenceKeepsItsOwn) {
  Engine engine;
  MeshCache& cache = MeshCache::Of(engine);
  EXPECT_EQ(&MeshCache::Of(engine), &cache);
  const MeshPtr first = cache.Share(Primitives::Box(Vec3(0.3f, 0.7f, 0.3f)));
  EXPECT_EQ(cache.Share(Primitives::Box(Vec3(0.3f, 0.7f, 0.3f))), first);
  struct Case {
    const char* what;
    MeshPtr mesh;
  };
  // Same size and shape as the first box, with one uv moved, so comparing positions alone would
  // wrongly merge the two.
  MeshPtr movedUv = Primitives::Box(Vec3(0.3f, 0.7f, 0.3f));
  movedUv->uvs[0].x += 0.5f;
  for (const Case& c : {Case{"other size", Primitives::Box(Vec3(0.3f, 0.7f, 0.31f))},
                        Case{"other shape", Primitives::Cylinder(0.3f, 0.7f)}, Case{"other uvs", movedUv}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cache.Share(c.mesh), c.mesh);
  }
  // One entry for the first box and one for each of the three cases; the equal box added none.
  EXPECT_EQ(cache.Size(), 4u);
  EXPECT_EQ(cache.Share(nullptr), nullptr);
}

TEST(MeshCacheTest, PartsBuiltApartWithSharedMeshesCountAsOneDrawCall) {
  Engine engine;
  engine.CreateObject("camera").AddComponent<Camera>();
  const MaterialPtr skin = Material::Create("skin", Vec4(0.9f, 0.7f, 0.6f, 1.f));
  auto limbs = [&](bool share) {
    for (int figure = 0; figure < 14; ++figure) {
      auto& limb = engine.CreateObject("arm");
      limb.transform.SetPosition(Vec3(0.f, 0.f, 5.f * figure));
      auto& r = limb.AddComponent<MeshRenderer>();
      // A wheel: boxes of any size already draw as one shared unit box.
      const MeshPtr own = Primitives::Wheel(0.3f, 0.2f);
      r.mesh = share ? MeshCache::Of(engine).Share(own) : own;
      r.SetSharedMaterial(skin);
    }
    return CountFrame(engine, Vec2(540.f, 960.f));
  };
  const FrameStats apart = limbs(false);
  EXPECT_EQ(apart.batches, 14);
  EXPECT_EQ(apart.meshObjects, 14);
  for (auto* r : engine.FindObjectsOfType<MeshRenderer>()) engine.Destroy(r->gameObject);
  // The tick completes the destruction, so the second count sees the new limbs alone, under the
  // same camera.
  engine.Tick(1.f / 60.f);
  const FrameStats shared = limbs(true);
  EXPECT_EQ(shared.batches, 1);
  EXPECT_EQ(shared.drawCalls, apart.drawCalls - 13);
  EXPECT_EQ(shared.triangles, apart.triangles);
}

}  // namespace
}  // namespace engine
