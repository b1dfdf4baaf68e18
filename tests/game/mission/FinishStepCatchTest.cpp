// The finish line takes the car over and its step stops it. A car knocked wide of the road
// just before the line or on the way to the step (wall debris, a bump, the end field) must
// still be taken over and stopped: otherwise it drives on past the route's end and the
// mission never ends.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/mission/MissionRig.h"
#include "game/mission/StepToActivate.h"
#include "game/vehicles/CarPhysics.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {
namespace {

using test::MissionRig;

void Throw(engine::SceneObject& car, const engine::Vec3& to) {
  car.transform.SetPosition(to);
  car.GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3(0.f, 0.f, 20.f));  // on down the level
}

TEST(FinishStepCatch, ACarKnockedWideOfTheLineOrItsStepStillFinishesAndWins) {
  const struct {
    bool beforeTheLine;
    float offRoadX;  // beyond the triggers' reach on either side, or far out on the open ground
  } cases[] = {{false, -25.f}, {false, 25.f}, {false, 120.f}, {true, -25.f}, {true, 120.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.beforeTheLine ? "before" : "after") << " the line, x " << c.offRoadX);
    MissionRig game;
    GameManager& m = game.Manager();
    m.PressPedal();
    game.Run(0.5);
    // A battered car gets the first step, the nearest one: too near to steer back onto the
    // road before it.
    m.cars.ActiveCar->GetComponent<VehicleDamage>()->maxDamage = 4.f;
    const engine::Vec3 line = MissionRig::Child(m.progress.CurrentLevel->gameObject, "finishLine")->transform.Position();
    engine::SceneObject& car = *m.cars.ActiveCar;
    if (c.beforeTheLine) {
      Throw(car, engine::Vec3(c.offRoadX, line.y + 0.5f, line.z - 8.f));
    } else {
      Throw(car, engine::Vec3(0.f, line.y + 0.5f, line.z - 6.f));
      ASSERT_TRUE(game.RunUntil([&] { return car.GetComponent<CarPhysics>()->isFinish; }, 2.0)) << "never crossed";
      Throw(car, engine::Vec3(c.offRoadX, car.transform.Position().y, car.transform.Position().z));
    }
    EXPECT_TRUE(game.RunUntil([&] { return MissionRig::Shown(m.hud.GameCompleteScreen); }, 10.0))
        << "the car is at " << m.PlayerCarPosition().x << ", " << m.PlayerCarPosition().z << ", the line at " << line.z;
    EXPECT_EQ(game.Data().missionNoToShow, 1) << "the mission counts";
  }
}

}  // namespace
}  // namespace game
