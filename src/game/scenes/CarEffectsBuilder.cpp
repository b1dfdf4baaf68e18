/*
 * Makes the materials, particle pieces and health bar that show damage on a car. The crack texture
 * and most materials are built on first use and then shared by every car, while each car gets its
 * own cracked-glass material. Shards and smoke use the same scheme: small mesh children under a
 * ScatterEffect, one velocity for each child, handed back inactive so that the caller decides when
 * they appear. The health bar is a slider on a canvas of its own that a ScreenFollower ties to the
 * holder.
 */
#include "game/scenes/CarEffectsBuilder.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/vehicles/ScatterEffect.h"
#include "game/vehicles/ScreenFollower.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float kTau = 6.2831853f;
constexpr int kCrackTextureSize = 64;
// Health bars draw under the race screen's own widgets.
constexpr int kHealthCanvasOrder = -1;

// Cracks run out from two points of impact, with a ring around each.
engine::TexturePtr CrackTexture() {
  // Starts as an even, half-transparent pale pane; the cracks are then drawn over it almost
  // opaque.
  auto texture = engine::Texture::Solid(Vec4(0.92f, 0.95f, 0.97f, 0.55f), kCrackTextureSize);
  texture->name = "cracks";
  const Vec4 crack(1.f, 1.f, 1.f, 0.95f);
  const float n = static_cast<float>(kCrackTextureSize);
  const struct {
    float x, y, ring;
  } centres[] = {{0.3f, 0.6f, 0.12f}, {0.72f, 0.35f, 0.09f}};
  for (const auto& c : centres) {
    for (int ray = 0; ray < 9; ++ray) {
      // Nine rays stand 40 degrees apart. The centre's x turns each star a little, about 4 degrees
      // for 0.3 and 11 for 0.72, so the two don't look alike.
      const float angle = kTau * (static_cast<float>(ray) + 0.37f * c.x) / 9.f;
      // Steps of half a pixel leave no gaps in a ray. Rays may leave the texture: from x = 0.72
      // one reaches about column 74 of 64, so SetPixel has to cope with coordinates outside it.
      for (float r = 0.f; r < 0.45f; r += 0.5f / n) {
        texture->SetPixel(static_cast<int>((c.x + r * std::cos(angle)) * n),
                          static_cast<int>((c.y + r * std::sin(angle)) * n), crack);
      }
    }
    // The angle step moves about one pixel along the ring: a radius of 0.12 * 64 = 7.68 pixels
    // gives steps of 0.13 radians, or 49 dots.
    for (float a = 0.f; a < kTau; a += 1.f / (c.ring * n)) {
      texture->SetPixel(static_cast<int>((c.x + c.ring * std::cos(a)) * n),
                        static_cast<int>((c.y + c.ring * std::sin(a)) * n), crack);
    }
  }
  texture->MarkChanged();
  return texture;
}

// Spreads `count` directions evenly around the vertical, tilted up by `lift` (m/s).
Vec3 Around(int i, int count, float speed, float lift) {
  // With 10 pieces the directions are 36 degrees apart. `count` must not be zero, and `speed` is
  // the horizontal part only.
  const float a = kTau * static_cast<float>(i) / static_cast<float>(count);
  return Vec3(std::cos(a) * speed, lift, std::sin(a) * speed);
}

}  // namespace

// A new material on each call, so one car's glass can change alone; the texture behind it is
// shared, and drawing on it would alter every car.
engine::MaterialPtr CarEffectsBuilder::CrackedGlass(const std::string& name) {
  static const engine::TexturePtr cracks = CrackTexture();
  auto material = engine::Material::Create(name, Vec4(0.85f, 0.9f, 0.95f, 0.9f), engine::ShaderKind::Transparent);
  material->mainTexture = cracks;
  return material;
}

// Every caller gets the same material, so recolouring it for one car recolours them all.
engine::MaterialPtr CarEffectsBuilder::Trim() {
  static const engine::MaterialPtr trim = engine::Material::Create("bumper plastic", Vec4(0.12f, 0.12f, 0.13f, 1.f));
  return trim;
}

engine::SceneObject& CarEffectsBuilder::AddShards(engine::Engine& engine, engine::Transform& parent,
                                                  const Vec3& localPosition) {
  static const engine::MaterialPtr shardGlass =
      engine::Material::Create("glass shards", Vec4(0.8f, 0.92f, 1.f, 0.8f), engine::ShaderKind::Transparent);
  engine::SceneObject& shards = engine.CreateObject("shatterGlass", &parent);
  shards.transform.SetLocalPosition(localPosition);
  auto& effect = shards.AddComponent<ScatterEffect>();
  constexpr int kShards = 10;
  const engine::MeshPtr shard = engine::Primitives::Box(Vec3(0.07f, 0.01f, 0.05f));
  for (int i = 0; i < kShards; ++i) {
    engine::SceneObject& piece = engine.CreateObject("shard", &shards.transform);
    // Uneven multiples tilt each shard differently, though all share one mesh.
    piece.transform.SetLocalEulerAngles(Vec3(37.f * i, 71.f * i, 13.f * i));
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.mesh = shard;
    renderer.sharedMaterials = {shardGlass};
    // Speed cycles through 3 values and lift through 4, so a pair repeats only after 12 shards and
    // all 10 fly differently. Push exactly one velocity for each piece, in the order the pieces
    // are made.
    effect.velocities.push_back(Around(i, kShards, 2.5f + 0.3f * (i % 3), 2.f + 0.4f * (i % 4)));
  }
  effect.lifetime = 0.7f;
  effect.loop = false;
  shards.SetActive(false);
  return shards;
}

engine::SceneObject& CarEffectsBuilder::AddSmoke(engine::Engine& engine, engine::Transform& parent) {
  static const engine::MaterialPtr smokeGrey =
      engine::Material::Create("smoke", Vec4(0.35f, 0.35f, 0.37f, 0.45f), engine::ShaderKind::Transparent);
  engine::SceneObject& smoke = engine.CreateObject("smokeParticle", &parent);
  auto& effect = smoke.AddComponent<ScatterEffect>();
  constexpr int kPuffs = 5;
  const engine::MeshPtr puff = engine::Primitives::Sphere(0.12f, 8, 6);
  for (int i = 0; i < kPuffs; ++i) {
    engine::SceneObject& piece = engine.CreateObject("puff", &smoke.transform);
    piece.transform.SetLocalPosition(Vec3(0.f, 0.05f * i, 0.f));
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.mesh = puff;
    renderer.sharedMaterials = {smokeGrey};
    // Higher puffs also rise faster, from 0.8 up to 1.4, so the column stretches as it climbs.
    effect.velocities.push_back(Around(i, kPuffs, 0.15f, 0.8f + 0.15f * i));
  }
  // Without gravity the puffs keep rising instead of falling back like the shards.
  effect.gravity = Vec3(0.f);
  effect.growthPerSecond = 1.5f;
  effect.lifetime = 1.2f;
  effect.loop = true;
  smoke.SetActive(false);
  return smoke;
}

void CarEffectsBuilder::AddHealthBar(engine::Engine& engine, engine::SceneObject& holder, VehicleDamage& damage) {
  engine::SceneObject& canvas = engine.CreateObject("healthCanvas", &holder.transform);
  engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<engine::Canvas>().sortingOrder = kHealthCanvasOrder;
  // maxDamage is read here as both the top of the range and the starting value, so it must be set
  // before this call; the bar starts full.
  engine::Slider& bar = engine::CreateSlider(engine, "healthBar", canvas.transform,
                                             engine::UiLayout::Anchored({0.5f, 0.5f}, {0.f, 0.f}, {170.f, 22.f}),
                                             0.f, damage.maxDamage, damage.maxDamage, Vec4(0.1f, 0.1f, 0.1f, 0.75f),
                                             Vec4(0.9f, 0.15f, 0.12f, 1.f));
  damage.healthBar = &bar;
  auto& follower = canvas.AddComponent<ScreenFollower>();
  follower.target = &holder.transform;
  // The bar's rectangle is what follows the holder, not the canvas, which only carries it.
  follower.follower = bar.gameObject.GetComponent<engine::RectTransform>();
}

}  // namespace game
