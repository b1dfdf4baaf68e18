/*
 * Checks how impacts and direct damage use up a car's allowance, crack its glass, loosen its parts
 * and end the mission. The rig joins a real car to a hand-filled mission controller. Impacts enter
 * through ProcessImpact, which weighs the car's speed, while DamageEffect takes an amount straight
 * off the allowance. The tests then read the result from the car, the meter and the screens. A
 * step must run before the damage calls, which is why the tests begin with Drive.
 */
#include "game/vehicles/VehicleDamage.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiFactory.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/CarPhysics.h"
#include "game/vehicles/CarTestRig.h"
#include "game/vehicles/DeAttachPart.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {
namespace {

using engine::Vec3;

// The real player car in the air (so nothing slows it), with a mission controller that
// has the screens and the meter the damage rules touch. Impacts are handed to the car as
// the vehicle layer hands them, with a chosen D.
class DamageRig : public test::CarTestRig {
 public:
  DamageRig() : test::CarTestRig(/*withFloor=*/false, Vec3(0.f, 50.f, 0.f)) {
    engine::Engine::BuildScope scope(engine);
    engine::SceneObject& hud = engine::CreateCanvas(engine, "HUD");
    manager = &engine.CreateObject("GameManager").AddComponent<GameManager>();
    manager->SetEnabled(false);  // no mission is laid out: the rig sets what the rules touch
    // Slider, meter and health bar all start at 100 on a 0 to 100 scale. Meter() compares the
    // slider with the meter, so unequal starting values would fail before any damage was done.
    manager->hud.earningCalculate =
        &engine::CreateSlider(engine, "earningCalculate", hud.transform, {}, 0.f, 100.f, 100.f);
    manager->progress.earnings = EarningsMeter(0.f, 100.f, 100.f);
    manager->hud.allBtnPanel = &engine.CreateObject("allBtnPanel");
    // These two screens differ only in the case of their first letter. The wreck test expects
    // gameFailScreen at once and GameFailScreen about three seconds later, so mixing them up would
    // break the timing checks. Both start hidden so that becoming active is proof of the wreck.
    manager->hud.gameFailScreen = &engine.CreateObject("gameFailScreen");
    manager->hud.gameFailScreen->SetActive(false);
    manager->hud.GameFailScreen = &engine.CreateObject("GameFailScreen");
    manager->hud.GameFailScreen->SetActive(false);
    input = &engine.CreateObject("VehicleInput").AddComponent<VehicleStandardInput>();
    input->manager = manager;
    input->target = controller;
    manager->cars.VehicleInput = input;
    level = &engine.CreateObject("level").AddComponent<LevelsData>();
    manager->progress.CurrentLevel = level;
    manager->cars.ActiveCar = car;

    damage = car->GetComponent<VehicleDamage>();
    damage->healthBar = &engine::CreateSlider(engine, "healthBar", hud.transform, {}, 0.f, 100.f, 100.f);
    shards = &engine.CreateObject("shatterGlass", &car->transform);
    shards->SetActive(false);
    damage->shatterGlass = shards;
    glass = &engine.CreateObject("glass", &car->transform).AddComponent<engine::MeshRenderer>();
    glass->sharedMaterials = {engine::Material::Create("glass")};
    damage->glassMesh = glass;
    // The glass goes through two flags: isHavingGlass says it is still whole, and isShatterGlass,
    // once set by a crack, lets the next impact throw the shards. The rig starts at the whole end
    // of that sequence.
    damage->isHavingGlass = true;
    damage->isShatterGlass = false;
    damage->BrokenGlassMat = engine::Material::Create("cracked");
    part = &engine.CreateObject("bonnet", &car->transform).AddComponent<DeAttachPart>();
    damage->d_part = {part};
  }
  /// Starts everything, then sets the car going at `velocity`.
  void Drive(const Vec3& velocity) {
    Steps(1);
    body->SetVelocity(velocity);
  }
  /// The meter's value, which the slider must be showing.
  float Meter() const {
    // The check lives in the getter so that each reading of the meter also proves the slider
    // agrees. EXPECT does not stop the test, so the value is still returned after a mismatch.
    EXPECT_FLOAT_EQ(manager->hud.earningCalculate->Value(), manager->progress.earnings.Value());
    return manager->progress.earnings.Value();
  }

  GameManager* manager = nullptr;
  VehicleStandardInput* input = nullptr;
  LevelsData* level = nullptr;
  VehicleDamage* damage = nullptr;
  engine::SceneObject* shards = nullptr;
  engine::MeshRenderer* glass = nullptr;
  DeAttachPart* part = nullptr;
};

TEST(VehicleDamage, OnlyImpactsDrivingFasterThanTenAlongTheTrackUseTheAllowance) {
  // Only velocity along world z counts, and the limit is strict. The last row moves at about 15.3
  // in total, yet its z part is 3, so it costs nothing.
  const struct {
    Vec3 velocity;
    float allowance;
  } cases[] = {
      {{0.f, 0.f, 12.f}, 95.f},   // D 0.5 × 10
      {{0.f, 0.f, 10.f}, 100.f},  // not above 10
      {{0.f, 0.f, -15.f}, 100.f}, // backwards
      {{15.f, 0.f, 3.f}, 100.f},  // fast, but across the track
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.velocity.z);
    // Damage adds up, so each row needs its own rig; a shared one would carry the first row's 95
    // into the rows that expect 100.
    DamageRig rig;
    rig.Drive(c.velocity);
    // No step runs between Drive and this call, so the car still has exactly the row's velocity.
    // The row at 10 sits right on the limit and could tip either way if physics ran first.
    rig.damage->ProcessImpact(0.5f);
    EXPECT_NEAR(rig.damage->maxDamage, c.allowance, 1e-4f);
    EXPECT_NEAR(rig.Meter(), c.allowance, 1e-4f);
    EXPECT_NEAR(rig.damage->healthBar->Value(), c.allowance, 1e-4f);
    EXPECT_NEAR(rig.part->MaxGrip, 97.5f, 1e-4f) << "parts take every impact, whatever the speed";
  }
}

TEST(VehicleDamage, WindowsCrackAboveOneHundredthAndShardsFlyFromTheNextImpact) {
  DamageRig rig;
  rig.Drive(Vec3(0.f));
  const engine::MaterialPtr whole = rig.glass->SharedMaterial();
  rig.damage->ProcessImpact(0.005f);
  EXPECT_TRUE(rig.damage->isHavingGlass);
  EXPECT_EQ(rig.glass->SharedMaterial(), whole);
  rig.damage->ProcessImpact(0.02f);
  EXPECT_FALSE(rig.damage->isHavingGlass);
  EXPECT_TRUE(rig.damage->isShatterGlass);
  EXPECT_EQ(rig.glass->SharedMaterial(), rig.damage->BrokenGlassMat);
  EXPECT_FALSE(rig.shards->ActiveSelf()) << "the impact that cracks the windows throws no shards";
  // An impact of zero strength is enough here, because the shards depend on the crack left by the
  // previous impact and not on how hard this one is.
  rig.damage->ProcessImpact(0.f);
  EXPECT_TRUE(rig.shards->ActiveSelf());
}

TEST(VehicleDamage, PlayerWreckHappensOnceAndOpensTheFailureScreenThreeSecondsLater) {
  DamageRig rig;
  rig.Drive(Vec3(0.f));
  rig.controller->throttleInput = 1.f;
  // DamageEffect takes its amount as given, without the factor of 10 an impact gets: 0.15 less 0.1
  // leaves 0.05, which is under the wreck limit of 0.1.
  rig.damage->maxDamage = 0.15f;
  rig.damage->DamageEffect(0.1f);
  EXPECT_TRUE(rig.damage->IsWrecked());
  EXPECT_TRUE(rig.manager->progress.isFinishGame);
  EXPECT_FALSE(rig.manager->hud.allBtnPanel->ActiveSelf());
  EXPECT_TRUE(rig.manager->hud.gameFailScreen->ActiveSelf());
  EXPECT_EQ(rig.controller->throttleInput, 0.f);
  EXPECT_EQ(rig.controller->handbrakeInput, 1.f);
  EXPECT_TRUE(rig.input->isStop);

  // If this were still counted the allowance would drop from 0.05 to -4.95, so an unchanged 0.05
  // shows the wrecked state is checked before anything is subtracted.
  rig.damage->DamageEffect(5.f);
  rig.damage->ProcessImpact(1.f);
  EXPECT_NEAR(rig.damage->maxDamage, 0.05f, 1e-6f) << "a wrecked car takes no more damage";

  // The two waits bracket the delay: the screen is still hidden at 2.9 s and must be up by 3.1 s.
  rig.Seconds(2.9);
  EXPECT_FALSE(rig.manager->hud.GameFailScreen->ActiveSelf());
  rig.Seconds(0.2);
  EXPECT_TRUE(rig.manager->hud.GameFailScreen->ActiveSelf());
}

TEST(VehicleDamage, AllowanceAtOneTenthIsNotAWreck) {
  DamageRig rig;
  rig.Drive(Vec3(0.f));
  rig.damage->maxDamage = 0.1f;
  // Zero damage runs the wreck check without any subtraction, so the allowance is exactly 0.1f and
  // no rounding can push it under the limit.
  rig.damage->DamageEffect(0.f);
  EXPECT_FALSE(rig.manager->progress.isFinishGame);
  EXPECT_TRUE(rig.manager->hud.allBtnPanel->ActiveSelf());
}

TEST(VehicleDamage, RivalWreckedFirstStopsTheRivalAndSparesThePlayerForTheRestOfTheMission) {
  DamageRig rig;
  engine::SceneObject* rival = nullptr;
  {
    engine::Engine::BuildScope scope(rig.engine);
    const CarCatalogue cars = CarContent::Load(ContentLocator::Find());
    rival = &CarFactory::BuildRivalCar(rig.engine, cars.rivals.front());
    rival->transform.SetPosition(Vec3(5.f, 50.f, 0.f));
  }
  // Registering the car here is what sets it up as the mission's rival; the player's car is
  // already in ActiveCar.
  rig.manager->cars.activeRivalCar = rival;
  auto* driver = rival->GetComponent<AiCarPhysics>();
  rig.Drive(Vec3(0.f, 0.f, 20.f));
  driver->isStart = true;
  driver->carController->throttleInput = 1.f;
  auto* rivalDamage = rival->GetComponent<VehicleDamage>();

  // The knocks of 40 and 60 add up to 100. The mission is still open after the first, so the meter
  // check shows a rival being hurt but not yet wrecked.
  rivalDamage->DamageEffect(40.f);
  EXPECT_NEAR(rig.Meter(), 100.f, 1e-4f) << "the meter pays the player: a rival's knocks leave it";
  rivalDamage->DamageEffect(60.f);
  EXPECT_TRUE(rig.manager->progress.isFinishGame);
  EXPECT_FALSE(driver->isStart);
  EXPECT_EQ(driver->carController->throttleInput, 0.f);
  EXPECT_EQ(rival->GetComponent<engine::Rigidbody>()->Drag(), 2.f);
  EXPECT_FALSE(rig.manager->hud.gameFailScreen->ActiveSelf()) << "a rival's wreck is no failure";

  // The speed is set again so that slowness cannot explain the result: at 20, a D of 3 would
  // normally cost 30 and leave 70. The full 100 comes from the mission being finished.
  rig.body->SetVelocity(Vec3(0.f, 0.f, 20.f));
  rig.damage->ProcessImpact(3.f);
  EXPECT_EQ(rig.damage->maxDamage, 100.f);
}

// A bombed rival is destroyed inside the physics step, and the rest of that step's
// impacts still reach it: they must not wreck it a second time (which would end all damage
// for the mission) nor tear off parts that would start hiding on an object already gone.
TEST(VehicleDamage, ACarOnItsWayOutOfTheSceneIgnoresItsLastImpacts) {
  DamageRig rig;
  rig.part->hidePartAfterLossing = true;
  rig.Drive(Vec3(0.f, 0.f, 20.f));
  rig.engine.Destroy(*rig.car);
  // On a car that was staying, 30 × 10 would cost 300 and wreck it outright, and would crack the
  // glass too. No step follows Destroy, so the rig's pointers are still used while the object
  // awaits removal.
  rig.damage->ProcessImpact(30.f);
  EXPECT_EQ(rig.damage->maxDamage, 100.f);
  EXPECT_FALSE(rig.manager->progress.isFinishGame);
  EXPECT_FALSE(rig.part->JointBroken);
  EXPECT_TRUE(rig.damage->isHavingGlass);
}

TEST(VehicleDamage, HealthBarHolderFollowsTheCarOnBonusMissionsOnly) {
  for (const bool bonus : {true, false}) {
    SCOPED_TRACE(bonus);
    DamageRig rig;
    rig.level->isBonusMission = bonus;
    engine::SceneObject* holder = rig.damage->healthObj;
    ASSERT_NE(holder, nullptr);
    // While it is a child of the car the holder would move along with it anyway, and the non-bonus
    // case could not be told apart.
    holder->transform.SetParent(nullptr, true);  // as the mission controller detaches it
    holder->transform.SetPosition(Vec3(0.f));
    rig.Steps(5);
    const Vec3 expected = rig.car->transform.Position() + Vec3(0.f, 1.9f, 0.f);
    // One check serves both cases: the holder must be within a millimetre of the point 1.9 above
    // the car on a bonus mission, and must not be there otherwise. Left at the origin it is some
    // 50 away, far outside the tolerance.
    EXPECT_EQ(glm::length(holder->transform.Position() - expected) < 1e-3f, bonus);
  }
}

}  // namespace
}  // namespace game
