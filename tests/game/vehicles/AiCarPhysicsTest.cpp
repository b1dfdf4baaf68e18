#include "game/vehicles/AiCarPhysics.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WaypointRoute.h"
#include "game/scenes/CarContent.h"
#include "game/scenes/ContentLocator.h"
#include "game/scenes/RivalFactory.h"
#include "game/vehicles/AiCarController.h"

namespace game {
namespace {

using engine::Vec3;

// A real rival template on its own route, and a bare stand-in for the player's car: its
// driving assist carries the waypoint index and its object the position the rival
// measures against. Frames are whole physics steps.
class RivalRig : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  explicit RivalRig(bool inTheAir = false) {
    const CarCatalogue cars = CarContent::Load(ContentLocator::Find());
    engine::Engine::BuildScope scope(engine);
    if (!inTheAir) {
      auto& floor = engine.CreateObject("floor").AddComponent<engine::BoxCollider>();
      floor.size = {200.f, 1.f, 600.f};
      floor.center = {0.f, -0.5f, 250.f};
    }
    rival = &RivalFactory::BuildRival(engine, cars.rivals.front());
    rival->transform.SetPosition(Vec3(0.f, inTheAir ? 50.f : 0.6f, 0.f));
    driver = rival->GetComponent<AiCarPhysics>();
    controller = driver->carController;
    body = rival->GetComponent<engine::Rigidbody>();
    player = &engine.CreateObject("player").AddComponent<AiCarController>();
    driver->PlayerCar = player;
  }
  /// A route through `points` for the rival, its first waypoint current.
  void GiveRoute(std::initializer_list<Vec3> points) {
    engine::Engine::BuildScope scope(engine);
    engine::SceneObject& holder = engine.CreateObject("rivalWayPoint");
    for (const Vec3& p : points) engine.CreateObject("waypoint", &holder.transform).transform.SetPosition(p);
    route = &holder.AddComponent<engine::WaypointRoute>();
    route->SetWaypointsFromChildren();
    driver->wayPoints = route;
    driver->currentWayPoint = route->Waypoints().front();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kStep);
  }

  engine::Engine engine;
  engine::SceneObject* rival = nullptr;
  AiCarPhysics* driver = nullptr;
  engine::VehicleController* controller = nullptr;
  engine::Rigidbody* body = nullptr;
  AiCarController* player = nullptr;
  engine::WaypointRoute* route = nullptr;
};

TEST_F(RivalRig, RubberBandingFollowsWaypointIndexAndDistance) {
  Steps(1);
  const float kept = -1.f;  // marks "left as it was"
  const struct {
    const char* where;
    int playerIndex;
    float distance;
    float throttle;
    float drag;
  } cases[] = {
      {"ahead, 200 away: held back", 2, 200.f, 0.f, AiCarPhysics::kHoldBackDrag},
      {"ahead, 100 away: left alone", 2, 100.f, kept, kept},
      {"ahead, 50 away: released", 2, 50.f, kept, AiCarPhysics::kFreeDrag},
      {"behind, 200 away: pushed on", 4, 200.f, 1.f, AiCarPhysics::kFreeDrag},
      {"behind, 10 away: pushed on", 4, 10.f, 1.f, AiCarPhysics::kFreeDrag},
      {"level, 200 away", 3, 200.f, kept, AiCarPhysics::kFreeDrag},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    driver->currentPointIndex = 3;
    player->currentPointIndex = c.playerIndex;
    driver->DistanceFromPlayer = c.distance;
    controller->throttleInput = 0.4f;
    body->SetDrag(0.5f);
    driver->CheckPhysicsBehaviour();
    EXPECT_FLOAT_EQ(controller->throttleInput, c.throttle == kept ? 0.4f : c.throttle);
    EXPECT_FLOAT_EQ(body->Drag(), c.drag == kept ? 0.5f : c.drag);
  }
}

TEST_F(RivalRig, ARivalFarAheadIsHeldBackInPlayUntilTheFinishLineFreezesTheRubberBanding) {
  GiveRoute({{0.f, 0.f, 10.f}, {0.f, 0.f, 60.f}, {0.f, 0.f, 300.f}});
  driver->isRoutePoint = true;
  driver->isStart = true;
  driver->currentPointIndex = 2;
  player->transform.SetPosition(Vec3(0.f, 0.6f, -200.f));
  body->SetDrag(0.5f);
  Steps(2);
  EXPECT_NEAR(driver->DistanceFromPlayer, 200.f, 0.5f);
  EXPECT_FLOAT_EQ(body->Drag(), AiCarPhysics::kHoldBackDrag);
  EXPECT_FLOAT_EQ(controller->throttleInput, 0.f);

  driver->isCheckPhysicsBehaviour = true;
  body->SetDrag(0.5f);
  Steps(5);
  EXPECT_FLOAT_EQ(body->Drag(), 0.5f) << "the finish has taken over the rival's drag";
  EXPECT_FLOAT_EQ(controller->throttleInput, 1.f) << "nothing closes the throttle any more";
}

// In the air the rival keeps whatever speed it is given, so its braking depends only on
// its speed and where the look-ahead target sits.
class RivalInTheAir : public RivalRig {
 protected:
  RivalInTheAir() : RivalRig(true) {}
};

TEST_F(RivalInTheAir, BrakesForSharpTurnsOnlyAboveFifteenMetresASecond) {
  const struct {
    float speed;
    Vec3 target;  // relative to the rival
    float brake;
  } cases[] = {
      {15.f, {20.f, 0.f, 0.f}, 0.f},   // a right angle, but slow enough
      {8.f, {0.f, 0.f, -20.f}, 0.f},   // target behind
      {16.f, {20.f, 0.f, 0.f}, 1.f},
      {25.f, {20.f, 0.f, 20.f}, 1.f},  // 45 degrees
      {25.f, {5.f, 0.f, 30.f}, 0.f},   // under 30 degrees
  };
  driver->isStart = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " m/s");
    body->SetUseGravity(false);
    body->SetVelocity(Vec3(0.f, 0.f, c.speed));
    driver->TargetTransform->transform.SetPosition(rival->transform.Position() + c.target);
    Steps(1);
    EXPECT_FLOAT_EQ(controller->brakeInput, c.brake);
  }
}

TEST_F(RivalRig, WaitingRivalSteersAndTracksItsRouteButNeitherDrivesNorAdvancesItsWaypoint) {
  // The route starts behind the rival and bends right just ahead of it; the look-ahead
  // target ends up near enough to the first waypoint to advance it, once driving.
  GiveRoute({{0.f, 0.f, -8.f}, {0.f, 0.f, 2.f}, {12.f, 0.f, 25.f}, {35.f, 0.f, 50.f}});
  driver->isRoutePoint = true;
  Steps(30);
  EXPECT_FLOAT_EQ(controller->throttleInput, 0.f);
  EXPECT_EQ(driver->currentPointIndex, 0);
  EXPECT_EQ(driver->currentWayPoint, route->Waypoints().front());
  EXPECT_GT(driver->progressDistance, 5.f) << "progress catches up with where the rival stands";
  EXPECT_TRUE(driver->HelperIsStarted);
  EXPECT_GT(controller->steerInput, 0.05f) << "it already steers right, towards the bend";

  driver->isStart = true;
  Steps(1);
  EXPECT_FLOAT_EQ(controller->throttleInput, 1.f);
  EXPECT_EQ(driver->currentPointIndex, 1) << "the target is near the first waypoint";
  EXPECT_EQ(driver->currentWayPoint, route->Waypoints()[1]);
}

TEST_F(RivalRig, DrivesItsRouteOnceStarted) {
  GiveRoute({{0.f, 0.f, 10.f}, {0.f, 0.f, 60.f}, {6.f, 0.f, 120.f}, {6.f, 0.f, 200.f}});
  driver->isRoutePoint = true;
  driver->isStart = true;
  player->transform.SetPosition(Vec3(0.f, 0.6f, 0.f));
  player->currentPointIndex = 3;  // the player is ahead: the rival gets full throttle
  Steps(500);
  const Vec3 at = rival->transform.Position();
  EXPECT_GT(at.z, 150.f);
  EXPECT_NEAR(at.x, 6.f, 1.5f) << "it followed the route's shift to the right";
  EXPECT_EQ(driver->currentPointIndex, 3);
  EXPECT_NEAR(driver->progressDistance, at.z - 10.f, 15.f);
}

TEST_F(RivalRig, DoesNothingWithoutThePlayersCar) {
  GiveRoute({{0.f, 0.f, 10.f}, {0.f, 0.f, 60.f}});
  driver->PlayerCar = nullptr;
  driver->isRoutePoint = true;
  driver->isStart = true;
  Steps(10);
  EXPECT_FLOAT_EQ(controller->throttleInput, 0.f);
  EXPECT_FLOAT_EQ(driver->progressDistance, 0.f);
}

}  // namespace
}  // namespace game
