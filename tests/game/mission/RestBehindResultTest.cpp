// Once a mission is over what stands still leaves the physics, and nothing else: the car
// braked on the finish step and whatever came to rest stay put, kinematic, drawn where they
// stopped; a car still driving or a body still moving keeps moving.
#include "game/mission/RestBehindResult.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/MissionRig.h"

namespace game {
namespace {

using test::MissionRig;

engine::Rigidbody& CarBody(const GameManager& m) { return *m.cars.ActiveCar->GetComponent<engine::Rigidbody>(); }

engine::Rigidbody& Crate(MissionRig& game, const engine::Vec3& at) {
  engine::SceneObject& crate = game.engine.CreateObject("testCrate");
  crate.transform.SetPosition(at);
  crate.AddComponent<engine::BoxCollider>();
  return crate.AddComponent<engine::Rigidbody>();
}

TEST(RestBehindResult, WhatStandsStillLeavesThePhysicsAndWhatMovesDoesNot) {
  MissionRig game;
  GameManager& m = game.Manager();
  m.PressPedal();
  ASSERT_TRUE(game.RunUntil([&] { return MissionRig::Shown(m.hud.GameCompleteScreen); }, 150.0));
  const engine::Vec3 car = m.PlayerCarPosition();
  // A crate sliding along beside the car with no friction to stop it, high above the road.
  engine::Rigidbody& sliding = Crate(game, car + engine::Vec3(6.f, 20.f, 0.f));
  sliding.SetUseGravity(false);
  sliding.SetDrag(0.f);
  sliding.SetVelocity({0.f, 0.f, 0.06f});
  // A crate dropped on the road beside the car, which soon lies still.
  engine::Rigidbody& dropped = Crate(game, car + engine::Vec3(-2.5f, 0.6f, 0.f));
  ASSERT_TRUE(game.RunUntil([&] { return CarBody(m).IsKinematic(); }, 2.0)) << "the braked car never counted as still";
  const engine::Vec3 stopped = m.PlayerCarPosition();
  const float slidingFrom = sliding.transform.Position().z;
  game.Run(2.0);
  EXPECT_EQ(m.PlayerCarPosition(), stopped);
  EXPECT_TRUE(dropped.IsKinematic()) << "the dropped crate lies still";
  EXPECT_FALSE(sliding.IsKinematic()) << "6 cm/s is moving";
  EXPECT_GT(sliding.transform.Position().z, slidingFrom + 0.1f);
}

// From the mission's completion on the step itself lets what stands still rest: the braked
// car does so in the three seconds before the win screen comes up.
TEST(RestBehindResult, TheCarRestsOnTheStepBeforeTheWinScreen) {
  MissionRig game;
  GameManager& m = game.Manager();
  m.PressPedal();
  ASSERT_TRUE(game.RunUntil([&] { return CarBody(m).IsKinematic() || MissionRig::Shown(m.hud.GameCompleteScreen); }, 150.0));
  EXPECT_TRUE(CarBody(m).IsKinematic());
  EXPECT_FALSE(MissionRig::Shown(m.hud.GameCompleteScreen));
  EXPECT_EQ(m.State(), MissionState::Finished);
}

// The rival of a bonus race may still come by and hit what lies on the road: while it races
// only the player's car rests.
TEST(RestBehindResult, WhileTheRivalRacesOnlyThePlayersCarRests) {
  MissionRig game([](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", MissionRig::kBonusLevel); });
  GameManager& m = game.Manager();
  ASSERT_TRUE(m.progress.CurrentLevel->isBonusMission);
  m.hud.GameCompleteScreen->SetActive(true);  // up before the first press: the car stands on its spawn point
  ASSERT_NE(m.RacingRival(), nullptr);
  engine::Rigidbody& dropped = Crate(game, m.PlayerCarPosition() + engine::Vec3(-2.5f, 0.6f, 0.f));
  game.Run(3.0);
  EXPECT_TRUE(CarBody(m).IsKinematic());
  EXPECT_FALSE(dropped.IsKinematic());
}

TEST(RestBehindResult, ACarStillDrivingKeepsItsPhysics) {
  MissionRig game;
  GameManager& m = game.Manager();
  m.PressPedal();
  game.Run(3.0);
  m.hud.GameFailScreen->SetActive(true);  // a screen up while the pedal still drives the car
  const engine::Vec3 from = m.PlayerCarPosition();
  game.Run(1.0);
  EXPECT_FALSE(CarBody(m).IsKinematic());
  EXPECT_GT(glm::length(m.PlayerCarPosition() - from), 5.f);
}

}  // namespace
}  // namespace game
