/*
 * Puts a weightless car at chosen spots around a three-waypoint route, steps the physics and reads
 * back what the driving assist decided: which waypoint guides it, whether it has taken over the
 * steering, and how far along the route it counts the car. The fixture links route and assist
 * first, so a test only has to place the car, which also stops it, and step. A last test checks
 * the flat angle between two directions.
 */
#include "game/vehicles/AiCarController.h"

#include <gtest/gtest.h>

#include "engine/vehicle/WaypointRoute.h"
#include "game/vehicles/CarTestRig.h"
#include "game/vehicles/GuideSteering.h"

namespace game {
namespace {

using engine::Vec3;
using test::CarTestRig;

// A car held in the air (no gravity, no wheel contact) on a three-point route, so the
// assist's decisions depend only on where the car is put.
class Assist : public ::testing::Test {
 protected:
  Assist() : rig(false, {0.f, 20.f, 0.f}) {
    engine::Engine::BuildScope scope(rig.engine);
    engine::SceneObject& holder = rig.engine.CreateObject("route");
    const Vec3 points[] = {{0.f, 20.f, 30.f}, {0.f, 20.f, 80.f}, {10.f, 20.f, 130.f}};
    for (const Vec3& p : points) {
      engine::SceneObject& w = rig.engine.CreateObject("wp", &holder.transform);
      w.transform.SetPosition(p);
    }
    route = &holder.AddComponent<engine::WaypointRoute>();
    // Has to follow the loop, since the waypoints come from the holder's children; front() below
    // needs at least one.
    route->SetWaypointsFromChildren();
    assist = rig.car->GetComponent<AiCarController>();
    assist->circuit = route;
    assist->carHelperObj = route->Waypoints().front();
    assist->CarDrivingHelper = true;
    assist->isRoutePoint = true;
    rig.body->SetUseGravity(false);
  }
  void PlaceCar(const Vec3& at, float yaw = 0.f) {
    rig.car->transform.SetPositionAndRotation(at, engine::math::Euler({0.f, yaw, 0.f}));
    rig.body->SetVelocity(Vec3(0.f));
  }
  CarTestRig rig;
  engine::WaypointRoute* route = nullptr;
  AiCarController* assist = nullptr;
};

TEST_F(Assist, GuidePointAdvancesNearAWaypointAndStaysAtTheLast) {
  PlaceCar({0.f, 20.f, 10.f});
  rig.Steps(1);
  EXPECT_EQ(assist->currentPointIndex, 1) << "20 m from the first waypoint: within 25";
  EXPECT_EQ(assist->carHelperObj, route->Waypoints()[1]);
  // Waypoint 1 is at z 80, so this leaves 35 m, outside the 25 m reach. The next spot, at z 70 and
  // 2 m to the side, is about 10.2 m away and does advance.
  PlaceCar({0.f, 20.f, 45.f});
  rig.Steps(3);
  EXPECT_EQ(assist->currentPointIndex, 1) << "35 m from the guide point: it stays";
  PlaceCar({2.f, 20.f, 70.f});
  rig.Steps(3);
  EXPECT_EQ(assist->currentPointIndex, 2);
  PlaceCar({10.f, 20.f, 129.f});
  rig.Steps(3);
  EXPECT_EQ(assist->currentPointIndex, 2) << "no waypoint after the last";
  EXPECT_EQ(assist->carHelperObj, route->Waypoints()[2]);
}

TEST_F(Assist, TakesOverFarFromTheGuideAndSteersTowardsIt) {
  PlaceCar({0.f, 20.f, -60.f});
  rig.Steps(1);
  EXPECT_TRUE(assist->HelperIsStarted) << "90 m from the guide point: farther than 40";
  PlaceCar({-10.f, 20.f, -60.f});
  rig.Steps(1);
  EXPECT_GT(rig.controller->steerInput, 0.f) << "the guide lies to the right";
  EXPECT_FLOAT_EQ(assist->TurnAI, rig.controller->steerInput);
}

TEST_F(Assist, HandsBackAQuarterSecondAfterTheHeadingsAgree) {
  assist->helperEndAngle = 2.f;
  assist->HelperIsStarted = true;
  PlaceCar({0.f, 20.f, 0.f});  // 30 m short of the guide point, heading along it
  rig.Steps(1);
  EXPECT_TRUE(assist->isItGiveBack);
  // Counting the step above, 11 steps of 0.02 s make 0.22 s, just short of the quarter second; 4
  // more reach 0.30 s.
  rig.Steps(10);  // 0.2 s
  EXPECT_TRUE(assist->HelperIsStarted);
  rig.Steps(4);
  EXPECT_FALSE(assist->HelperIsStarted);
}

TEST_F(Assist, NothingHappensWithoutAGuidePoint) {
  assist->carHelperObj = nullptr;
  PlaceCar({0.f, 20.f, 10.f});
  rig.Steps(3);
  EXPECT_EQ(assist->currentPointIndex, 0);
  EXPECT_EQ(assist->progressDistance, 0.f);
  EXPECT_FALSE(assist->HelperIsStarted);
}

TEST_F(Assist, ProgressAdvancesOnlyOnceTheCarHasPassedTheProgressPoint) {
  PlaceCar({0.f, 20.f, 20.f});
  rig.Steps(1);
  EXPECT_EQ(assist->progressDistance, 0.f) << "the route's start still lies ahead";
  // Progress 0 is the first waypoint at z 30, so the car now stands 40 m along. One step closes
  // half of that, and 30 more must settle near 40 instead of running past the car.
  PlaceCar({0.f, 20.f, 70.f});
  rig.Steps(1);
  EXPECT_NEAR(assist->progressDistance, 20.f, 0.5f) << "half of the 40 m gap";
  rig.Steps(30);
  EXPECT_NEAR(assist->progressDistance, 40.f, 1.f);
  EXPECT_LE(assist->progressDistance, 40.5f);
  const Vec3 target = assist->TargetTransform->transform.Position();
  EXPECT_GT(target.z, 30.f + assist->progressDistance) << "the look-ahead target runs ahead";
}

TEST(HorizontalAngle, MeasuresHeadingsSeenFromAbove) {
  EXPECT_NEAR(HorizontalAngle({0.f, 0.f, 1.f}, {1.f, 0.f, 0.f}), 90.f, 1e-4f);
  // Both directions flatten to (0, 0, 1), so the height difference adds no angle.
  EXPECT_NEAR(HorizontalAngle({0.f, 5.f, 1.f}, {0.f, -3.f, 1.f}), 0.f, 1e-3f);
  EXPECT_EQ(HorizontalAngle({0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}), 0.f) << "a vertical direction has no heading";
}

}  // namespace
}  // namespace game
