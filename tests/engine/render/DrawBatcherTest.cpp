#include "engine/render/DrawBatcher.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

class DrawBatcherTest : public ::testing::Test {
 protected:
  MeshRenderer& Add(const MeshPtr& mesh, const MaterialPtr& material, const Vec3& at = Vec3(0.f)) {
    auto& object = engine.CreateObject("o");
    object.transform.SetPosition(at);
    auto& r = object.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(material);
    return r;
  }
  const std::vector<DrawBatch>& Collect() {
    batcher.Collect(engine, Vec3(0.f));
    return batcher.Batches();
  }

  Engine engine;
  DrawBatcher batcher;
  MeshPtr box = Primitives::Box();
  MeshPtr ball = Primitives::Sphere();
  MaterialPtr crate = Material::Create("crate", Vec4(0.8f, 0.5f, 0.2f, 1.f));
};

TEST_F(DrawBatcherTest, SameMeshAndLookShareOneBatchWhateverTheirColour) {
  for (int i = 0; i < 50; ++i) Add(box, crate, Vec3(i, 0, 0));
  // Recoloured copies (a hit crate flashing) and emissive ones keep batching.
  auto& tinted = Add(box, crate);
  tinted.Material()->color = Vec4(1.f, 0.f, 0.f, 1.f);
  auto& glowing = Add(box, crate);
  glowing.Material()->emissionColor = Vec4(1.f);
  glowing.Material()->EnableKeyword("_EMISSION");
  for (int i = 0; i < 20; ++i) Add(ball, crate);

  const auto& batches = Collect();
  ASSERT_EQ(batches.size(), 2u);
  const DrawBatch& boxes = batches[0].mesh == box.get() ? batches[0] : batches[1];
  ASSERT_EQ(boxes.instances.size(), 52u);
  EXPECT_EQ(boxes.instances[50].color, Vec4(1.f, 0.f, 0.f, 1.f)) << "the copy's colour travels per instance";
  EXPECT_EQ(boxes.instances[51].emission, Vec4(1.f, 1.f, 1.f, 0.f));
  EXPECT_EQ(boxes.instances[0].emission, Vec4(0.f)) << "emission off without the keyword";
  EXPECT_EQ(Vec3(boxes.instances[3].model[3]), Vec3(3.f, 0.f, 0.f));
  EXPECT_EQ(batcher.VisibleRenderers(), 72);
}

TEST_F(DrawBatcherTest, DifferentTexturesOrOffsetsSplitBatches) {
  auto scrolled = crate->Clone();
  scrolled->mainTextureOffset = Vec2(0.f, 0.5f);
  auto textured = crate->Clone();
  textured->mainTexture = Texture::Solid(Vec4(1.f));
  Add(box, crate);
  Add(box, scrolled);
  Add(box, textured);
  Add(box, crate);
  EXPECT_EQ(Collect().size(), 3u);
}

TEST_F(DrawBatcherTest, HiddenRenderersAreNotDrawn) {
  Add(box, crate).SetEnabled(false);
  Add(box, crate).gameObject.SetActive(false);
  auto& parent = engine.CreateObject("parent");
  Add(box, crate).transform.SetParent(&parent.transform);
  parent.SetActive(false);
  Add(nullptr, crate);
  Add(box, nullptr).sharedMaterials.clear();
  auto& dying = Add(box, crate);
  engine.Destroy(dying.gameObject);
  EXPECT_TRUE(Collect().empty());
  EXPECT_EQ(batcher.VisibleRenderers(), 0);
}

TEST_F(DrawBatcherTest, SubmeshesDrawTheirOwnRangeWithTheirMaterial) {
  auto paint = Material::Create("paint");
  auto& r = Add(box, crate);
  r.SetMaterials({crate, paint});
  r.subMeshes = {{0, 6}, {6, 1000}};  // the second runs past the index list
  const auto& batches = Collect();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].firstIndex, 0u);
  EXPECT_EQ(batches[0].indexCount, 6u);
  EXPECT_EQ(batches[1].firstIndex, 6u);
  EXPECT_EQ(batches[1].indexCount, box->indices.size() - 6) << "cut to the mesh, never read past it";
}

TEST_F(DrawBatcherTest, GlassDrawsAfterOpaqueFarthestFirst) {
  auto glass = Material::Create("glass", Vec4(1.f, 1.f, 1.f, 0.5f), ShaderKind::Transparent);
  auto far = glass->Clone();
  far->smoothness = 0.9f;  // a different look, so a batch of its own
  Add(box, glass, Vec3(0, 0, 5));
  Add(box, glass, Vec3(0, 0, 2));
  Add(box, far, Vec3(0, 0, 50));
  Add(ball, crate, Vec3(0, 0, 1));
  const auto& batches = Collect();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].look->shader, ShaderKind::Lit);
  EXPECT_EQ(batches[1].look, far.get()) << "the farther glass first";
  ASSERT_EQ(batches[2].instances.size(), 2u);
  EXPECT_EQ(batches[2].instances[0].model[3].z, 5.f) << "inside a batch too, far to near";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(DrawBatcherTest, ACullingMaskLeavesTheOtherLayersOut) {
  constexpr int kStand = 30;
  Add(box, crate);
  Add(ball, crate).gameObject.SetLayer(kStand);
  batcher.Collect(engine, Vec3(0.f), ~(1u << kStand));
  ASSERT_EQ(batcher.Batches().size(), 1u);
  EXPECT_EQ(batcher.Batches()[0].mesh, box.get());
  batcher.Collect(engine, Vec3(0.f), 1u << kStand);
  ASSERT_EQ(batcher.Batches().size(), 1u);
  EXPECT_EQ(batcher.Batches()[0].mesh, ball.get());
}

}  // namespace
}  // namespace engine
