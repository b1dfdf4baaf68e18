// Obstacles far down the road wait out of the physics and are back before a car arrives: a
// kinematic trigger far ahead is switched off, its body and collider come back as the car
// nears, and it still reports the car's enter; loose bodies far ahead keep simulating, and a
// waiting body that game code lets loose moves at once.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/obstacles/DistanceActivation.h"
#include "game/obstacles/ObstacleContact.h"
#include "game/scenes/GamePlayHarness.h"

namespace game {
namespace {

class CarEnterCount : public engine::Behaviour {
 public:
  int enters = 0;
  void OnTriggerEnter(engine::Collider& other) override { enters += ObstacleContact::IsPlayer(other) ? 1 : 0; }
};

struct Piece {
  engine::Rigidbody* body;
  engine::BoxCollider* box;
};

Piece PieceAt(engine::Engine& engine, const engine::Vec3& at, bool kinematic, bool trigger) {
  engine::SceneObject& o = engine.CreateObject("testObstacle");
  o.transform.SetPosition(at);
  auto& body = o.AddComponent<engine::Rigidbody>();
  body.SetKinematic(kinematic);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = engine::Vec3(6.f, 2.f, 1.f);
  box.isTrigger = trigger;
  return {&body, &box};
}

TEST(DistanceActivation, FarObstaclesWaitAndAreBackWhenTheCarArrives) {
  test::GamePlayHarness game;
  GameManager& m = game.Manager();
  auto* activation = game.engine.FindObjectOfType<DistanceActivation>();
  ASSERT_NE(activation, nullptr) << "the gameplay scene carries one";
  const engine::Vec3 car = m.PlayerCarPosition();
  const Piece gate = PieceAt(game.engine, car + engine::Vec3(0.f, 1.f, activation->aheadMetres + 60.f), true, true);
  auto& listener = gate.body->gameObject.AddComponent<CarEnterCount>();
  const Piece loose = PieceAt(game.engine, car + engine::Vec3(0.f, 3.f, activation->aheadMetres + 70.f), false, false);
  const Piece freed = PieceAt(game.engine, car + engine::Vec3(8.f, 3.f, activation->aheadMetres + 80.f), true, false);
  game.Run(0.5);

  EXPECT_FALSE(gate.body->Enabled());
  EXPECT_FALSE(gate.box->Enabled());
  EXPECT_TRUE(loose.body->Enabled()) << "a loose body far ahead is moving in sight";
  ASSERT_FALSE(freed.body->Enabled());
  const float freedY = freed.body->transform.Position().y;
  freed.body->SetKinematic(false);
  game.Run(0.5);
  EXPECT_TRUE(freed.body->Enabled());
  EXPECT_LT(freed.body->transform.Position().y, freedY) << "let loose, it falls at once";

  m.PressPedal();
  for (double t = 0.0; t < 20.0 && listener.enters == 0; t += test::GamePlayHarness::kFrame) {
    game.engine.Tick(test::GamePlayHarness::kFrame);
    if (!gate.body->Enabled()) {
      EXPECT_GT(gate.body->transform.Position().z - m.PlayerCarPosition().z, activation->aheadMetres - 10.f);
    }
  }
  EXPECT_TRUE(gate.body->Enabled());
  EXPECT_TRUE(gate.box->Enabled());
  EXPECT_EQ(listener.enters, 1) << "the woken trigger reports the car driving in";
}

}  // namespace
}  // namespace game
