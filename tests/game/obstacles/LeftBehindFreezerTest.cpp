// What the race leaves behind leaves the physics: a piece lying well behind the car and the
// camera's view loses its body and colliders but stays drawn where it lies; a piece ahead, one
// in view, one still flying forward and the car itself keep simulating.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/obstacles/LeftBehindFreezer.h"
#include "game/scenes/GamePlayHarness.h"

namespace game {
namespace {

struct Piece {
  engine::SceneObject* object;
  engine::Rigidbody* body;
  engine::Collider* collider;
};

Piece LoosePiece(engine::Engine& engine, const engine::Vec3& at, const engine::Vec3& velocity = engine::Vec3(0.f)) {
  engine::SceneObject& root = engine.CreateObject("testDebris");
  root.transform.SetPosition(at);
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.SetMass(5.f);
  // The collider on a child without a body of its own: it belongs to the piece's body.
  engine::SceneObject& shell = engine.CreateObject("testDebrisShell", &root.transform);
  auto& box = shell.AddComponent<engine::BoxCollider>();
  box.size = engine::Vec3(0.5f);
  engine.Tick(test::GamePlayHarness::kFrame);
  body.SetVelocity(velocity);
  return {&root, &body, &box};
}

TEST(LeftBehindFreezer, FreezesOnlyWhatLiesBehindTheCarsAndOutOfView) {
  test::GamePlayHarness game;
  GameManager& m = game.Manager();
  m.PressPedal();
  game.Run(2.0);
  const engine::Vec3 car = m.PlayerCarPosition();
  const Piece behind = LoosePiece(game.engine, car + engine::Vec3(0.f, 0.5f, -60.f));
  const Piece near = LoosePiece(game.engine, car + engine::Vec3(0.f, 0.5f, -20.f));
  const Piece ahead = LoosePiece(game.engine, car + engine::Vec3(0.f, 0.5f, 30.f));
  const Piece flying = LoosePiece(game.engine, car + engine::Vec3(0.f, 3.f, -70.f), engine::Vec3(0.f, 0.f, 30.f));
  auto* freezer = game.engine.FindObjectOfType<LeftBehindFreezer>();
  ASSERT_NE(freezer, nullptr) << "the gameplay scene carries one";
  // The chase camera rides well behind and above the car; what lies just behind the car is
  // still in its view.
  const engine::Vec3 lying = behind.object->transform.Position();

  freezer->FreezeLeftBehind();

  EXPECT_FALSE(behind.body->Enabled());
  EXPECT_FALSE(behind.collider->Enabled()) << "no collider is left standing as scenery";
  EXPECT_TRUE(behind.object->ActiveInHierarchy()) << "the piece is still drawn";
  for (const Piece* kept : {&near, &ahead, &flying}) EXPECT_TRUE(kept->body->Enabled()) << kept->object->transform.Position().z - car.z;
  for (auto* body : m.cars.ActiveCar->GetComponentsInChildren<engine::Rigidbody>()) EXPECT_TRUE(body->Enabled());

  game.Run(1.0);
  EXPECT_EQ(behind.object->transform.Position(), lying) << "a frozen piece does not move";
  EXPECT_GT(freezer->Frozen(), 0);
}

}  // namespace
}  // namespace game
