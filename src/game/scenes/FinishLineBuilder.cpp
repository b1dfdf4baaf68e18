/*
 * Builds a level's end from simple shapes: a trigger under an arch, then a row of coloured step
 * triggers with flags, and, once per scene, a gold marker with hanging confetti. One helper makes
 * each coloured part as a child with a shared mesh, and another adds the trigger boxes. The line
 * and the step holder are both placed at spec.finish and their children use local offsets, so
 * moving that point moves the whole end field. Steps and confetti are built inactive, with
 * pointers to them left in StepToActivate and in the manager for whoever shows them later.
 */
#include "game/scenes/FinishLineBuilder.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextTexture.h"
#include "game/mission/FinishAction.h"
#include "game/mission/FinishStepAction.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/mission/StepToActivate.h"

namespace game {

using engine::Vec3;
using engine::Vec4;

namespace {
// The line's trigger reaches past the road's edges, so a car on the verge or a rival on
// its own lane crosses it too.
constexpr float kTriggerMargin = 4.f;
constexpr float kTriggerHeight = 4.f;
constexpr float kLineDepth = 2.f;
// Must stay below kStepSpacing, or neighbouring step triggers would overlap: as it is, step 1
// spans 10 to 14 past the line and step 2 spans 16 to 20.
constexpr float kStepDepth = 4.f;
// Raises the thin slabs just clear of the finish point's height, so they do not flicker against a
// road surface at that level.
constexpr float kPaintLift = 0.03f;
constexpr float kArchHeight = 6.f;
constexpr float kBannerHeight = 1.8f;
constexpr float kFlagPoleHeight = 3.f;

// The position is the centre of the shape, so callers pass half the height to stand a post on the
// ground. The returned object can take further components or children, as the steps and the banner
// do.
engine::SceneObject& Shape(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                           const engine::MeshPtr& mesh, const Vec3& localPosition, const Vec4& colour) {
  engine::SceneObject& object = engine.CreateObject(name, &parent);
  object.transform.SetLocalPosition(localPosition);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::MeshCache::Of(engine).Share(mesh);  // equal props draw in one batch
  renderer.sharedMaterials = {engine::Material::Create(name, colour)};
  return object;
}

// Size and centre are in the object's local space and do not depend on its mesh, which lets a flat
// slab carry a tall, wide trigger.
engine::BoxCollider& Trigger(engine::SceneObject& object, const Vec3& size, const Vec3& centre) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.center = centre;
  box.isTrigger = true;
  return box;
}

// The banner's word on both faces, so it reads from the approach and from the finish views.
void BannerWord(engine::Engine& engine, engine::Transform& banner, float width, float height, float depth) {
  // Drawn on the first call only and then kept for the whole run, so the other levels and later
  // scene loads share one texture.
  static const engine::TexturePtr word =
      engine::MakeTextTexture("FINISH", Vec4(0.08f, 0.08f, 0.1f, 1.f), Vec4(0.96f, 0.96f, 0.96f, 1.f), 560, 64, 0.85f);
  const engine::MaterialPtr look = engine::Material::Create("finish word", Vec4(1.f));
  look->mainTexture = word;
  // The quads sit 0.01 outside the banner's box, at z = -0.16 and 0.16 for a depth of 0.3; level
  // with its faces they would flicker.
  for (float face : {-1.f, 1.f}) {
    // Each face is wound towards its own side, with u running to its viewer's right.
    const float z = face * (depth / 2.f + 0.01f);
    // This is the viewer's right, not a fixed side: the near face gets +width / 2 and the far face
    // -width / 2, which keeps the word from being mirrored on either one.
    const float right = -face * width / 2.f;
    const Vec3 normal(0.f, 0.f, face);
    engine::MeshBuilder quad("finish word");
    const std::uint32_t first = quad.Vertex(Vec3(-right, -height / 2.f, z), normal, engine::Vec2(0.f, 0.f));
    quad.Vertex(Vec3(right, -height / 2.f, z), normal, engine::Vec2(1.f, 0.f));
    quad.Vertex(Vec3(right, height / 2.f, z), normal, engine::Vec2(1.f, 1.f));
    quad.Vertex(Vec3(-right, height / 2.f, z), normal, engine::Vec2(0.f, 1.f));
    if (face < 0.f) {
      quad.Triangle(first, first + 2, first + 1);
      quad.Triangle(first, first + 3, first + 2);
    } else {
      quad.Triangle(first, first + 1, first + 2);
      quad.Triangle(first, first + 2, first + 3);
    }
    engine::SceneObject& side = engine.CreateObject(face < 0.f ? "bannerWordNear" : "bannerWordFar", &banner);
    auto& renderer = side.AddComponent<engine::MeshRenderer>();
    renderer.mesh = quad.Finish();
    renderer.sharedMaterials = {look};
  }
}

// Step 1 (a battered car) is red, step 10 (barely a scratch) green.
Vec4 StepColour(int index) {
  // Dividing by kStepCount - 1 makes the last index land exactly on 1, so at least two steps are
  // needed. Index 0 gives red 0.9 and green 0.2, index 3 gives 0.65 and 0.4, index 9 gives 0.15
  // and 0.8.
  const float t = static_cast<float>(index) / static_cast<float>(FinishLineBuilder::kStepCount - 1);
  return Vec4(0.9f * (1.f - t) + 0.15f * t, 0.2f * (1.f - t) + 0.8f * t, 0.15f, 1.f);
}
}  // namespace

void FinishLineBuilder::BuildLine(engine::Engine& engine, engine::SceneObject& level, const LevelSpec& spec) {
  const float width = spec.roadHalfWidth * 2.f;
  engine::SceneObject& line = engine.CreateObject("finishLine", &level.transform);
  line.transform.SetPosition(spec.finish);
  line.AddComponent<FinishAction>();
  // With a half width of 5 the road is 10 wide and the trigger 18, 4 past each edge. Centring it
  // at half its height puts its bottom at the finish point instead of half below it.
  Trigger(line, Vec3(width + 2.f * kTriggerMargin, kTriggerHeight, kLineDepth), Vec3(0.f, kTriggerHeight / 2.f, 0.f));
  Shape(engine, "finishPaint", line.transform, engine::Primitives::Box(Vec3(width, 0.02f, 1.2f)),
        Vec3(0.f, kPaintLift, 0.f), Vec4(0.95f, 0.95f, 0.95f, 1.f));
  // Each post stands 0.5 outside the road's edge, leaving 0.3 between the road and its inner face.
  // The outer faces are then 0.7 out on both sides, which is where the banner's extra 1.4 of width
  // comes from.
  const engine::MeshPtr post = engine::Primitives::Box(Vec3(0.4f, kArchHeight, 0.4f));
  const Vec4 archColour(0.1f, 0.1f, 0.12f, 1.f);
  Shape(engine, "archLeft", line.transform, post, Vec3(-spec.roadHalfWidth - 0.5f, kArchHeight / 2.f, 0.f), archColour);
  Shape(engine, "archRight", line.transform, post, Vec3(spec.roadHalfWidth + 0.5f, kArchHeight / 2.f, 0.f), archColour);
  engine::SceneObject& banner =
      Shape(engine, "archBanner", line.transform, engine::Primitives::Box(Vec3(width + 1.4f, kBannerHeight, 0.3f)),
            Vec3(0.f, kArchHeight - kBannerHeight / 2.f, 0.f), Vec4(0.95f, 0.95f, 0.95f, 1.f));
  // These sizes must match the banner's box above, or the word would float off its faces or sink
  // into them.
  BannerWord(engine, banner.transform, width + 1.4f, kBannerHeight, 0.3f);
}

void FinishLineBuilder::BuildSteps(engine::Engine& engine, engine::SceneObject& level, const LevelSpec& spec) {
  const float width = spec.roadHalfWidth * 2.f;
  engine::SceneObject& holder = engine.CreateObject("finishSteps", &level.transform);
  holder.transform.SetPosition(spec.finish);
  // Each step's action keeps a pointer to this one component, and its two lists are filled in step
  // order, so entry i of steps and of flags belong together.
  auto& steps = holder.AddComponent<StepToActivate>();
  const engine::MeshPtr slab = engine::Primitives::Box(Vec3(width, 0.04f, kStepDepth));
  const engine::MeshPtr pole = engine::Primitives::Cylinder(0.06f, kFlagPoleHeight);
  const engine::MeshPtr cloth = engine::Primitives::Box(Vec3(0.9f, 0.6f, 0.05f));
  for (int i = 0; i < kStepCount; ++i) {
    const std::string number = std::to_string(i + 1);
    // Runs from 12 for the first step to 12 + 6 * 9 = 66 for the last.
    const float ahead = kFirstStepAhead + kStepSpacing * static_cast<float>(i);
    engine::SceneObject& step = Shape(engine, "finishStep" + number, holder.transform, slab,
                                      Vec3(0.f, kPaintLift, ahead), StepColour(i));
    Trigger(step, Vec3(width + 2.f * kTriggerMargin, kTriggerHeight, kStepDepth), Vec3(0.f, kTriggerHeight / 2.f, 0.f));
    step.AddComponent<FinishStepAction>()._stepFlag = &steps;
    // The trigger is on the same object, so it goes inactive with the slab. The flag hangs under
    // the holder, not the step, and is not affected by this call.
    step.SetActive(false);
    steps.steps.push_back(&step);

    engine::SceneObject& flag = engine.CreateObject("flag" + number, &holder.transform);
    flag.transform.SetLocalPosition(Vec3(spec.roadHalfWidth + 1.f, 0.f, ahead));
    Shape(engine, "pole", flag.transform, pole, Vec3(0.f, kFlagPoleHeight / 2.f, 0.f), Vec4(0.85f, 0.85f, 0.85f, 1.f));
    // The cloth is 0.9 wide and shifted by half of that, so it runs from the pole towards the road
    // and ends 0.1 short of its edge.
    Shape(engine, "cloth", flag.transform, cloth, Vec3(-0.45f, kFlagPoleHeight - 0.35f, 0.f), StepColour(i));
    steps.flags.push_back(&flag);
  }
}

// Both parts hang under the level's own object, so they are shown and hidden together with the
// level.
void FinishLineBuilder::BuildForLevel(engine::Engine& engine, LevelsData& level, const LevelSpec& spec) {
  BuildLine(engine, level.gameObject, spec);
  BuildSteps(engine, level.gameObject, spec);
}

// The marker has no parent and is given no position here, as it serves the whole scene rather than
// one level.
void FinishLineBuilder::BuildFinishMarker(engine::Engine& engine, GameManager& manager) {
  engine::SceneObject& marker = engine.CreateObject("FinishPoint");
  const engine::MeshPtr post = engine::Primitives::Box(Vec3(0.3f, 3.f, 0.3f));
  const Vec4 gold(0.98f, 0.8f, 0.15f, 1.f);
  Shape(engine, "markerLeft", marker.transform, post, Vec3(-3.f, 1.5f, 0.f), gold);
  Shape(engine, "markerRight", marker.transform, post, Vec3(3.f, 1.5f, 0.f), gold);
  Shape(engine, "markerBanner", marker.transform, engine::Primitives::Box(Vec3(6.3f, 0.6f, 0.2f)), Vec3(0.f, 3.f, 0.f),
        gold);
  manager.scenery.FinishPoint = &marker;

  // Confetti hanging in the air round the marker: shown on a win.
  engine::SceneObject& confetti = engine.CreateObject("endPointParticles", &marker.transform);
  const engine::MeshPtr bit = engine::Primitives::Box(Vec3(0.25f, 0.25f, 0.05f));
  const Vec4 colours[] = {{0.95f, 0.25f, 0.3f, 1.f}, {0.25f, 0.6f, 0.95f, 1.f}, {0.98f, 0.85f, 0.2f, 1.f},
                          {0.3f, 0.85f, 0.4f, 1.f}};
  constexpr int kBits = 24;
  for (int i = 0; i < kBits; ++i) {
    // Eight columns by three rows, with remainders of different divisors shifting each piece, give
    // a scattered look that is the same on every load. Piece 13 is in column 5 of row 1: x is
    // about 1.71, y = 3.5 + 0.8 + 0.3 = 4.6, z = 0.5, in the second colour.
    const float x = -4.f + 8.f * static_cast<float>(i % 8) / 7.f;
    const float y = 3.5f + 0.8f * static_cast<float>(i / 8) + 0.3f * static_cast<float>(i % 3);
    const float z = -1.f + static_cast<float>(i % 5) * 0.5f;
    Shape(engine, "confetti" + std::to_string(i), confetti.transform, bit, Vec3(x, y, z), colours[i % 4]);
  }
  confetti.SetActive(false);
  manager.scenery.endPointParticles = &confetti;
}

}  // namespace game
