// After the line the car drives itself to the step the line showed. A car knocked wide of
// the road on the way (wall debris, a bump, the end field) must still be caught by that
// step: otherwise it drives on past every step and the mission never ends.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/mission/MissionRig.h"
#include "game/mission/StepToActivate.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {
namespace {

using test::MissionRig;

TEST(FinishStepCatch, ACarKnockedWideAfterTheLineIsStillStoppedByItsStepAndWins) {
  // Off the road on either side, and far out on the open ground.
  for (const float offRoadX : {-25.f, 25.f, 120.f}) {
    SCOPED_TRACE(offRoadX);
    MissionRig game;
    GameManager& m = game.Manager();
    m.PressPedal();
    game.Run(0.5);
    // A battered car gets the first step, the nearest one: too near to steer back onto the
    // road before it.
    m.cars.ActiveCar->GetComponent<VehicleDamage>()->maxDamage = 4.f;
    const engine::Vec3 line = MissionRig::Child(m.progress.CurrentLevel->gameObject, "finishLine")->transform.Position();
    auto* body = m.cars.ActiveCar->GetComponent<engine::Rigidbody>();
    m.cars.ActiveCar->transform.SetPosition(engine::Vec3(0.f, line.y + 0.5f, line.z - 6.f));
    body->SetVelocity(engine::Vec3(0.f, 0.f, 20.f));
    ASSERT_TRUE(game.RunUntil([&] { return m.progress.isFinishGame; }, 2.0)) << "the car never crossed the line";

    // The knock: the car is thrown wide, still heading on down the level.
    const engine::Vec3 at = m.cars.ActiveCar->transform.Position();
    m.cars.ActiveCar->transform.SetPosition(engine::Vec3(offRoadX, at.y, at.z));
    body->SetVelocity(engine::Vec3(0.f, 0.f, 20.f));
    EXPECT_TRUE(game.RunUntil([&] { return MissionRig::Shown(m.hud.GameCompleteScreen); }, 10.0))
        << "the car is at " << m.PlayerCarPosition().x << ", " << m.PlayerCarPosition().z << ", the first step at "
        << m.scenery.stepActivateObj->steps.front()->transform.Position().z;
    EXPECT_EQ(game.Data().missionNoToShow, 1) << "the mission counts";
  }
}

}  // namespace
}  // namespace game
