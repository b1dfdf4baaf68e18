// Car damage in the real gameplay scene: the scene's cars carry their damage content and
// the rules reach the mission's own screens, meter and rival.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/vehicle/VehicleController.h"
#include "game/mission/LevelsData.h"
#include "game/scenes/GamePlayHarness.h"
#include "game/vehicles/DeAttachPart.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {
namespace {

using test::GamePlayHarness;

// Level file 3 (index 2) is a bonus mission.
constexpr int kBonusLevel = 2;

TEST(DamageInPlay, AWreckStopsTheCarAndOpensTheFailureScreenThreeSecondsLater) {
  GamePlayHarness game;
  GameManager& m = game.Manager();
  m.PressPedal();
  game.Run(0.5);
  auto* damage = m.cars.ActiveCar->GetComponent<VehicleDamage>();
  ASSERT_EQ(damage->Manager, &m);
  EXPECT_FALSE(damage->d_part.empty());
  EXPECT_TRUE(damage->isHavingGlass);

  // The allowance starts at 100, so this hit leaves 40 on the meter. The next one takes it to -5,
  // and that ends the mission.
  damage->DamageEffect(60.f);
  EXPECT_FLOAT_EQ(m.hud.earningCalculate->Value(), 40.f);
  damage->DamageEffect(45.f);
  EXPECT_TRUE(m.progress.isFinishGame);
  EXPECT_EQ(m.State(), MissionState::Finished);
  // The two screen names differ only in the case of their first letter and are separate objects:
  // this one shows at once, the other after the delay.
  EXPECT_TRUE(game.Shown("gameFailScreen"));
  EXPECT_FALSE(game.Shown("allBtnPanel"));
  auto* car = m.cars.ActiveCar->GetComponent<engine::VehicleController>();
  EXPECT_EQ(car->throttleInput, 0.f);
  EXPECT_EQ(car->handbrakeInput, 1.f);

  // Checks at 2.9 s and 3.1 s after the wreck enclose the three-second delay from both sides.
  game.Run(2.9);
  EXPECT_FALSE(game.Shown("GameFailScreen"));
  game.Run(0.2);
  EXPECT_TRUE(game.Shown("GameFailScreen"));
}

TEST(DamageInPlay, BonusMissionHealthBarsRideAboveBothCars) {
  // The callback writes the chosen level into the store that the harness plays from, so the
  // mission under test is the bonus one with a rival.
  GamePlayHarness game([](platform::PersistentStore& s) {
    s.SetInt("CurrentLevelNo", kBonusLevel);
    s.SetInt("MissionNoToShow", 4);
  });
  GameManager& m = game.Manager();
  ASSERT_TRUE(m.progress.CurrentLevel->isBonusMission);
  ASSERT_NE(m.cars.activeRivalCar, nullptr);
  m.HideBossFight();
  m.PressPedal();
  game.Run(1.0);
  for (engine::SceneObject* car : {m.cars.ActiveCar, m.cars.activeRivalCar}) {
    SCOPED_TRACE(car->Name());
    auto* damage = car->GetComponent<VehicleDamage>();
    ASSERT_NE(damage->healthObj, nullptr);
    EXPECT_TRUE(damage->healthObj->ActiveInHierarchy());
    // The bar has no parent, so it does not inherit the car's movement. It must be placed above
    // the car by code, which is why its position is checked after a second of driving.
    EXPECT_EQ(damage->healthObj->transform.Parent(), nullptr);
    const engine::Vec3 above = car->transform.Position() + engine::Vec3(0.f, 1.9f, 0.f);
    EXPECT_LT(glm::distance(damage->healthObj->transform.Position(), above), 0.01f);
    // Each car starts at 100 and has its own bar, so both must read 70; a shared bar would show 40
    // for the second car.
    damage->DamageEffect(30.f);
    EXPECT_FLOAT_EQ(damage->healthBar->Value(), 70.f);
  }
}

}  // namespace
}  // namespace game
