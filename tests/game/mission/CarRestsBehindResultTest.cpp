// Behind a result screen the player's car leaves the physics once it stands still, and not
// before: a car braked on the finish step stays put, kinematic, drawn where it stopped; a
// car still driving when a screen comes up keeps moving.
#include "game/mission/CarRestsBehindResult.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "game/mission/MissionRig.h"

namespace game {
namespace {

using test::MissionRig;

engine::Rigidbody& CarBody(const GameManager& m) { return *m.cars.ActiveCar->GetComponent<engine::Rigidbody>(); }

TEST(CarRestsBehindResult, TheCarOnTheFinishStepLeavesThePhysicsWhereItStopped) {
  MissionRig game;
  GameManager& m = game.Manager();
  m.PressPedal();
  ASSERT_TRUE(game.RunUntil([&] { return MissionRig::Shown(m.hud.GameCompleteScreen); }, 150.0));
  const auto& rest = *m.hud.GameCompleteScreen->GetComponent<CarRestsBehindResult>();
  ASSERT_TRUE(game.RunUntil([&] { return rest.Rested(); }, 2.0)) << "the braked car never counted as still";
  EXPECT_TRUE(CarBody(m).IsKinematic());
  const engine::Vec3 stopped = m.PlayerCarPosition();
  game.Run(2.0);
  EXPECT_EQ(m.PlayerCarPosition(), stopped);
}

TEST(CarRestsBehindResult, ACarStillDrivingKeepsItsPhysics) {
  MissionRig game;
  GameManager& m = game.Manager();
  m.PressPedal();
  game.Run(3.0);
  m.hud.GameFailScreen->SetActive(true);  // a screen up while the pedal still drives the car
  const engine::Vec3 from = m.PlayerCarPosition();
  game.Run(1.0);
  EXPECT_FALSE(m.hud.GameFailScreen->GetComponent<CarRestsBehindResult>()->Rested());
  EXPECT_FALSE(CarBody(m).IsKinematic());
  EXPECT_GT(glm::length(m.PlayerCarPosition() - from), 5.f);
}

}  // namespace
}  // namespace game
