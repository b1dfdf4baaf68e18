/*
 * Checks the split between shared and own materials: a renderer starts on a shared material, and
 * asking it for its own makes a copy that can be edited without touching the others. Emission,
 * cloning and the conditions under which a renderer is visible are checked along the way.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

TEST(Material, EmissionGlowsOnlyWhileTheKeywordIsOn) {
  auto m = Material::Create("brake", Vec4(0.5f, 0.f, 0.f, 1.f));
  m->emissionColor = Vec4(1.f, 0.2f, 0.1f, 1.f);
  EXPECT_EQ(m->EffectiveEmission(), Vec3(0.f));
  m->EnableKeyword("_EMISSION");
  // Enabled twice on purpose: keywords are not counted, so the single Disable below has to switch
  // it off.
  m->EnableKeyword("_EMISSION");
  EXPECT_EQ(m->EffectiveEmission(), Vec3(1.f, 0.2f, 0.1f));
  m->DisableKeyword("_EMISSION");
  EXPECT_FALSE(m->IsKeywordEnabled("_EMISSION")) << "one Disable undoes any number of Enables";
  EXPECT_EQ(m->EffectiveEmission(), Vec3(0.f));
}

TEST(Material, CloneIsIndependent) {
  auto m = Material::Create("a");
  m->EnableKeyword("_EMISSION");
  auto copy = m->Clone();
  copy->color = Vec4(0.f);
  copy->DisableKeyword("_EMISSION");
  EXPECT_EQ(m->color, Vec4(1.f));
  EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
}

class MeshRendererMaterials : public ::testing::Test {
 protected:
  MeshRenderer& Add() {
    auto& r = engine.CreateObject("o").AddComponent<MeshRenderer>();
    r.mesh = box;
    r.SetSharedMaterial(shared);
    return r;
  }
  Engine engine;
  MeshPtr box = Primitives::Box();
  MaterialPtr shared = Material::Create("shared");
};

TEST_F(MeshRendererMaterials, OwnCopyChangesOnlyThisRenderer) {
  auto& a = Add();
  auto& b = Add();
  // The first call copies `shared` and puts the copy in its place; later calls return that same
  // copy, so edits to it last.
  auto own = a.Material();
  own->mainTextureOffset = Vec2(0.f, 0.25f);
  EXPECT_EQ(a.Material(), own) << "the copy is made once";
  EXPECT_EQ(b.SharedMaterial(), shared);
  EXPECT_EQ(shared->mainTextureOffset, Vec2(0.f));
  // Assigning a shared material again means the next edit copies again.
  a.SetSharedMaterial(shared);
  EXPECT_NE(a.Material(), shared);
  EXPECT_EQ(shared->mainTextureOffset, Vec2(0.f));
}

TEST_F(MeshRendererMaterials, MaterialListCopiesEverySlotAndSurvivesEmptySlots) {
  auto& r = Add();
  // Materials() makes own copies of the whole list, one per slot, and the list keeps its length of
  // 2 even with a null in it.
  r.SetMaterials({shared, nullptr});
  const auto copies = r.Materials();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0], shared);
  ASSERT_NE(copies[1], nullptr) << "an empty slot gets a default rather than a crash";
  // This renderer was never given a material, and asking for one must still yield something to
  // edit.
  auto& bare = engine.CreateObject("bare").AddComponent<MeshRenderer>();
  EXPECT_NE(bare.Material(), nullptr);
}

TEST_F(MeshRendererMaterials, VisibilityFollowsSwitchAndObject) {
  auto& r = Add();
  EXPECT_TRUE(r.IsVisible());
  r.SetEnabled(false);
  EXPECT_FALSE(r.IsVisible());
  r.SetEnabled(true);
  r.gameObject.SetActive(false);
  EXPECT_FALSE(r.IsVisible());
  // The object is switched on again first, so that the missing mesh is the one reason left for
  // being invisible.
  r.gameObject.SetActive(true);
  r.mesh = nullptr;
  EXPECT_FALSE(r.IsVisible());
}

}  // namespace
}  // namespace engine
