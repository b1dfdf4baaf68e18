/*
 * Builds small scenes and checks how the batcher groups renderers into instanced draws. The
 * fixture owns one engine and one batcher; Add puts a renderer into the engine, and its Collect
 * gathers the scene as seen from the origin and hands back the batcher's list. Tests compare batch
 * counts, per-instance data and draw order, which rest on the mesh drawn, the material's look and
 * the distance from the eye. Every gathering reads the scene as it then is, so edits to renderers,
 * materials or meshes must come before it.
 */
#include "engine/render/DrawBatcher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

class DrawBatcherTest : public ::testing::Test {
 protected:
  // Each call makes a new object, so the order of calls is the order of the objects, which tests
  // rely on when they index instances. A null mesh or material is passed on as it is, to build
  // renderers that must not draw.
  MeshRenderer& Add(const MeshPtr& mesh, const MaterialPtr& material, const Vec3& at = Vec3(0.f)) {
    auto& object = engine.CreateObject("o");
    object.transform.SetPosition(at);
    auto& r = object.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(material);
    return r;
  }
  /// What a batch of `mesh` draws: a sized primitive's shared unit shape, else the mesh.
  static const Mesh* Drawn(const MeshPtr& mesh) { return mesh->drawnAs ? mesh->drawnAs.get() : mesh.get(); }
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
  // These boxes take instances 0 to 49, each at x = i; the two special copies below follow as 50
  // and 51. That gives 52 boxes, and 72 visible renderers with the 20 balls.
  for (int i = 0; i < 50; ++i) Add(box, crate, Vec3(i, 0, 0));
  // Recoloured copies (a hit crate flashing) and emissive ones keep batching.
  auto& tinted = Add(box, crate);
  // Material() gives this renderer a copy of its own, so the red never reaches the other boxes,
  // which go on sharing `crate`.
  tinted.Material()->color = Vec4(1.f, 0.f, 0.f, 1.f);
  auto& glowing = Add(box, crate);
  glowing.Material()->emissionColor = Vec4(1.f);
  glowing.Material()->EnableKeyword("_EMISSION");
  for (int i = 0; i < 20; ++i) Add(ball, crate);

  const auto& batches = Collect();
  ASSERT_EQ(batches.size(), 2u);
  // The two opaque batches may come in either order, so the boxes are found by the mesh they draw.
  const DrawBatch& boxes = batches[0].mesh == Drawn(box) ? batches[0] : batches[1];
  ASSERT_EQ(boxes.instances.size(), 52u);
  EXPECT_EQ(boxes.instances[50].color, Vec4(1.f, 0.f, 0.f, 1.f)) << "the copy's colour travels per instance";
  // The emission colour was set to four ones, but w arrives as 0: just the rgb part is emission.
  EXPECT_EQ(boxes.instances[51].emission, Vec4(1.f, 1.f, 1.f, 0.f));
  EXPECT_EQ(boxes.instances[0].emission, Vec4(0.f)) << "emission off without the keyword";
  // Column 3 of the model matrix is the translation, and box 3 was placed at x = 3.
  EXPECT_EQ(Vec3(boxes.instances[3].model[3]), Vec3(3.f, 0.f, 0.f));
  EXPECT_EQ(batcher.VisibleRenderers(), 72);
}

TEST_F(DrawBatcherTest, DifferentTexturesOrOffsetsSplitBatches) {
  // Each clone differs from `crate` in one property, so a split can be put down to that property
  // alone. The two plain boxes are added first and last and must still meet in one batch: 4
  // renderers, 3 batches.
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
  // Each case hides a renderer in its own way: switched off, object inactive, parent inactive, no
  // mesh, no material slots, or being destroyed. One that slipped through would make the list
  // non-empty.
  Add(box, crate).SetEnabled(false);
  Add(box, crate).gameObject.SetActive(false);
  auto& parent = engine.CreateObject("parent");
  Add(box, crate).transform.SetParent(&parent.transform);
  parent.SetActive(false);
  Add(nullptr, crate);
  Add(box, nullptr).sharedMaterials.clear();
  auto& dying = Add(box, crate);
  // No Tick follows, so the object is still on its way out when the batches are gathered; it must
  // be left out already.
  engine.Destroy(dying.gameObject);
  EXPECT_TRUE(Collect().empty());
  EXPECT_EQ(batcher.VisibleRenderers(), 0);
}

// The batcher walks the enabled renderers, not every object; they still come in the order
// the objects were made, however often they were switched off and on or one left.
TEST_F(DrawBatcherTest, InstancesKeepTheObjectsOrderHoweverTheyWereSwitchedOn) {
  std::vector<MeshRenderer*> renderers;
  for (int i = 0; i < 6; ++i) renderers.push_back(&Add(box, crate, Vec3(i, 0, 0)));
  // Switched off as 1, 3, 0 and on again as 3, 0, 1, with 2 toggled through its object. A list
  // that merely appended whatever was switched on would end as 5, 3, 0, 1, 2 once 4 is gone, not
  // 0, 1, 2, 3, 5.
  for (int i : {1, 3, 0}) renderers[i]->SetEnabled(false);
  for (int i : {3, 0, 1}) renderers[i]->SetEnabled(true);
  renderers[2]->gameObject.SetActive(false);
  renderers[2]->gameObject.SetActive(true);
  engine.Destroy(renderers[4]->gameObject);
  engine.Tick(1.f / 60.f);  // the destroyed one is gone
  const auto& batches = Collect();
  ASSERT_EQ(batches.size(), 1u);
  std::vector<float> xs;
  for (const DrawInstance& instance : batches[0].instances) xs.push_back(instance.model[3].x);
  EXPECT_EQ(xs, (std::vector<float>{0.f, 1.f, 2.f, 3.f, 5.f}));
}

TEST_F(DrawBatcherTest, SubmeshesDrawTheirOwnRangeWithTheirMaterial) {
  auto paint = Material::Create("paint");
  auto& r = Add(box, crate);
  r.SetMaterials({crate, paint});
  // Each range is a first index and a count, paired by position with the material list: `crate`
  // draws indices 0 to 5, `paint` everything from 6 on.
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
  // Seen from the origin the glass lies at 5, 2 and 50 and the opaque ball at 1. Blending needs
  // what lies behind to be drawn already, so the expected order is ball, 50, then 5 and 2 in their
  // shared batch.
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
  // Bit n of the mask stands for layer n. Clearing bit 30 drops the ball and keeps the box on its
  // default layer; the second call sets bit 30 alone and turns that round.
  batcher.Collect(engine, Vec3(0.f), ~(1u << kStand));
  ASSERT_EQ(batcher.Batches().size(), 1u);
  EXPECT_EQ(batcher.Batches()[0].mesh, Drawn(box));
  batcher.Collect(engine, Vec3(0.f), 1u << kStand);
  ASSERT_EQ(batcher.Batches().size(), 1u);
  EXPECT_EQ(batcher.Batches()[0].mesh, Drawn(ball));
}

TEST_F(DrawBatcherTest, EverySizeOfAPrimitiveSharesOneBatchUntilItsVerticesChange) {
  const MeshPtr brick = Primitives::Box(Vec3(0.5f, 0.25f, 0.25f));
  const MeshPtr beam = Primitives::Box(Vec3(12.f, 0.4f, 0.4f));
  const MeshPtr dented = Primitives::Box(Vec3(1.f, 0.5f, 2.f));
  Add(brick, crate, Vec3(1.f, 0.f, 0.f));
  Add(beam, crate);
  Add(box, crate);
  Add(dented, crate);
  const MeshPtr pole = Primitives::Cylinder(0.06f, 2.f);
  const MeshPtr drum = Primitives::Cylinder(0.5f, 0.3f);
  Add(pole, crate);
  Add(drum, crate);
  ASSERT_EQ(Collect().size(), 2u) << "every box in one batch, every cylinder in another";
  // Each Collect here gathers the unchanged scene again, so the batch order is the same in all
  // three calls. The boxes are the batch of four; the cylinders are two.
  const DrawBatch& boxes = Collect()[0].instances.size() == 4 ? Collect()[0] : Collect()[1];
  ASSERT_EQ(boxes.instances.size(), 4u);
  // The unit shape scaled by the instance lands on the sized mesh's own corners.
  const Vec3 corner = Vec3(boxes.instances[0].model * Vec4(boxes.mesh->positions[0], 1.f));
  EXPECT_NEAR(glm::distance(corner, brick->positions[0] + Vec3(1.f, 0.f, 0.f)), 0.f, 1e-5f);
  std::size_t triangles = 0;
  // The count covers every instance, so sharing a unit shape must neither lose nor add triangles
  // against the six separate meshes.
  for (const MeshPtr& m : {brick, beam, box, dented, pole, drum}) triangles += m->indices.size() / 3;
  EXPECT_EQ(batcher.Triangles(), static_cast<int>(triangles)) << "the same triangles as the sized meshes";

  // Writing a vertex does not announce itself; MarkChanged has to follow the edit. Then three
  // boxes still share the unit shape, two cylinders share theirs and the dented box stands alone:
  // 3 batches.
  dented->positions[0].y -= 0.1f;  // a dent
  dented->MarkChanged();
  const auto& after = Collect();
  ASSERT_EQ(after.size(), 3u) << "a dented box draws as itself";
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const DrawBatch& b) { return b.mesh == dented.get(); }));
}

}  // namespace
}  // namespace engine
