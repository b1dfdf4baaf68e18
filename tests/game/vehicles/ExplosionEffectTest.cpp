/*
 * Checks the blast that throws an object's pieces apart, first on a hand-made burst and then on
 * the wrecks of the real rivals. The effect works on the children of its object: those with a
 * rigid body are released and pushed, the others stay where they are, and the fire is shown in
 * either case. The tests set the pieces up at rest, run the engine for a short time and compare
 * velocities, positions and visibility. The wreck test also follows the flash and smoke over the
 * first second.
 */
#include "game/vehicles/ExplosionEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/GameManager.h"
#include "game/scenes/GamePlayHarness.h"
#include "game/scenes/RivalFactory.h"

namespace game {
namespace {

using engine::Vec3;

// Holds one root object whose children are the pieces. Tests add the children first and call
// Effect last, inside a build scope, then run time with Seconds.
class Burst : public ::testing::Test {
 protected:
  Burst() { root = &engine.CreateObject("burst"); }
  // A piece starts kinematic and without gravity, so it hangs in place until the effect releases
  // it. Any later movement therefore comes from the blast.
  engine::Rigidbody& Piece(const Vec3& at) {
    engine::SceneObject& piece = engine.CreateObject("piece", &root->transform);
    piece.transform.SetLocalPosition(at);
    auto& body = piece.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    piece.AddComponent<engine::BoxCollider>().size = Vec3(0.4f);
    return body;
  }
  engine::SceneObject& Plain(const Vec3& at) {
    engine::SceneObject& child = engine.CreateObject("plain", &root->transform);
    child.transform.SetLocalPosition(at);
    return child;
  }
  // The fire is created hidden, so seeing it active later proves that the effect switched it on.
  ExplosionEffect& Effect() {
    auto& effect = root->AddComponent<ExplosionEffect>();
    effect.MaxForce = 20.f;
    effect.Radius = 10.f;
    effect.upwardModifier = 1.f;
    effect.FireParticles = &engine.CreateObject("fire", &root->transform);
    effect.FireParticles->SetActive(false);
    return effect;
  }
  void Seconds(double s) {
    // The small margin absorbs rounding in the running sum, so 0.1 s gives five ticks and not a
    // sixth.
    for (double t = 0.0; t + 1e-9 < s; t += 0.02) engine.Tick(0.02);
  }

  engine::Engine engine;
  engine::SceneObject* root = nullptr;
};

TEST_F(Burst, PiecesWithBodiesAreBlownOutwardsUpwardsAndDropThenTheFireShows) {
  engine::SceneObject* fire = nullptr;
  engine::Rigidbody* left = nullptr;
  engine::Rigidbody* right = nullptr;
  engine::SceneObject* plain = nullptr;
  {
    engine::Engine::BuildScope scope(engine);
    root->transform.SetPosition(Vec3(0.f, 20.f, 0.f));
    left = &Piece({-1.f, 0.f, 0.f});
    right = &Piece({1.f, 0.f, 0.f});
    plain = &Plain({0.f, 0.f, 2.f});
    fire = Effect().FireParticles;
  }
  Seconds(0.1);
  for (engine::Rigidbody* piece : {left, right}) {
    EXPECT_FALSE(piece->IsKinematic());
    EXPECT_TRUE(piece->UseGravity());
  }
  // The pieces sit at x = -1 and x = 1 around the root, so an outward push must give their
  // velocities opposite signs.
  EXPECT_LT(left->Velocity().x, -1.f);
  EXPECT_GT(right->Velocity().x, 1.f);
  EXPECT_GT(right->Velocity().y, 0.f) << "the lift pushes the pieces up as well";
  Seconds(1.5);
  EXPECT_LT(right->Velocity().y, 0.f) << "gravity has them falling by now";
  EXPECT_EQ(plain->transform.LocalPosition(), Vec3(0.f, 0.f, 2.f)) << "a child without a body stays put";
  EXPECT_TRUE(fire->ActiveSelf());
}

TEST_F(Burst, WithoutRigidBodyChildrenOnlyTheFireShows) {
  engine::SceneObject* fire = nullptr;
  engine::SceneObject* plain = nullptr;
  {
    engine::Engine::BuildScope scope(engine);
    plain = &Plain({1.f, 0.f, 0.f});
    fire = Effect().FireParticles;
  }
  // With no bodies to push, the effect must still get as far as showing the fire.
  Seconds(0.5);
  EXPECT_TRUE(fire->ActiveSelf());
  EXPECT_EQ(plain->transform.LocalPosition(), Vec3(1.f, 0.f, 0.f));
}

TEST(RivalWrecks, EveryRivalHasAWreckOfItsOwnThatFliesApartInLoosePiecesAndBurns) {
  test::GamePlayHarness game([](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", 2); });
  GameManager& m = game.Manager();
  ASSERT_GE(m.cars.rivalCars.size(), 3u);
  // The two lists are matched by index: wreck i belongs to rival i, and the names checked below
  // confirm the pairing.
  ASSERT_EQ(m.cars.deadRivals.size(), m.cars.rivalCars.size());
  for (std::size_t i = 0; i < m.cars.rivalCars.size(); ++i) {
    SCOPED_TRACE(m.cars.rivalCars[i].Name());
    EXPECT_EQ(m.cars.deadRivals[i].Name(), RivalFactory::WreckName(m.cars.rivalCars[i].Name()));
    // The wrecks stand 10 m apart, at x = -20, -10, 0 and so on, because earlier ones stay in the
    // scene and their pieces could get in the way.
    const Vec3 at(-20.f + 10.f * static_cast<float>(i), 0.6f, 100.f);
    engine::SceneObject* wreck = game.engine.Instantiate(m.cars.deadRivals[i], at, engine::Quat(1.f, 0.f, 0.f, 0.f));
    ASSERT_NE(wreck, nullptr);
    // Start positions are copied before time runs, since the burst moves the pieces and the
    // distance flown is measured from here.
    std::vector<std::pair<engine::Rigidbody*, Vec3>> pieces;
    for (engine::Transform* child : wreck->transform.Children()) {
      if (auto* body = child->Owner().GetComponent<engine::Rigidbody>()) pieces.emplace_back(body, child->Position());
    }
    ASSERT_GE(pieces.size(), 6u);
    engine::Transform* flash = wreck->transform.Find("BlastFlash");
    ASSERT_NE(flash, nullptr);
    game.Run(0.1);
    EXPECT_TRUE(flash->Owner().ActiveInHierarchy()) << "the hit flashes as the wreck bursts";
    // Together with the first 0.1 s this makes one second: the flash must be over, while fire and
    // smoke are still showing.
    game.Run(0.9);
    EXPECT_FALSE(flash->Owner().ActiveInHierarchy()) << "the flash is a blink, not a lasting ball";
    for (const auto& [body, start] : pieces) {
      EXPECT_FALSE(body->IsKinematic());
      EXPECT_GT(glm::distance(body->transform.Position(), start), 0.5f) << body->gameObject.Name();
    }
    // A missing child becomes a null pointer here, so the assertion below reports it instead of
    // the test crashing on the lookup.
    engine::SceneObject* fire = wreck->transform.Find("FireParticles") ? &wreck->transform.Find("FireParticles")->Owner() : nullptr;
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->ActiveInHierarchy());
    engine::Transform* smoke = wreck->transform.Find("BlastSmoke");
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->Owner().ActiveInHierarchy()) << "smoke still rises over the spot after the flash";
  }
}

}  // namespace
}  // namespace game
