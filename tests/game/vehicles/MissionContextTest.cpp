#include "game/vehicles/MissionContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/vehicles/CarTestRig.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {
namespace {

// A stand-in mission that writes down what it hears, so the car code is seen working
// against the context alone, with no mission controller in the scene.
class RecordingMission : public MissionContext {
 public:
  engine::SceneObject* DrivenCar() const override { return car; }
  engine::SceneObject* RacingRival() const override { return nullptr; }
  bool IsMissionOver() const override { return over; }
  bool IsBonusMission() const override { return false; }
  double PlaySeconds() const override { return 0.0; }
  void Vibrate() override { heard.push_back("vibrate"); }
  void PlayImpact(const engine::AudioClipPtr&, float) override { heard.push_back("impact"); }
  void ShakeCamera() override { heard.push_back("shake"); }
  void ReportPedalPressed() override { heard.push_back("pedal"); }
  void ReportAllowance(float allowance) override { heard.push_back("allowance " + std::to_string(int(allowance))); }
  void ReportRivalProgress(float) override { heard.push_back("rival progress"); }
  void ReportWreck(bool rival) override {
    over = true;
    heard.push_back(rival ? "wreck rival" : "wreck player");
  }
  void ReportFailure() override { heard.push_back("failure"); }
  void ReportRivalBombed(engine::SceneObject&) override { heard.push_back("bombed"); }
  void ReportEndField(const engine::Vec3&) override { heard.push_back("end field"); }
  void HoldPedal(bool held) override { heard.push_back(held ? "hold" : "give back"); }

  engine::SceneObject* car = nullptr;
  bool over = false;
  std::vector<std::string> heard;
};

class MissionContextTest : public ::testing::Test {
 protected:
  MissionContextTest() {
    mission.car = rig.car;
    MissionContext::SetCurrent(&mission);
    rig.Steps(1);  // the car's behaviours start and take the current mission
  }
  ~MissionContextTest() override { MissionContext::SetCurrent(nullptr); }

  RecordingMission mission;
  test::CarTestRig rig{/*withFloor=*/false, engine::Vec3(0.f, 50.f, 0.f)};
};

TEST_F(MissionContextTest, AWreckedCarReportsItsAllowanceTheWreckOnceAndTheFailureLater) {
  auto* damage = rig.car->GetComponent<VehicleDamage>();
  ASSERT_NE(damage, nullptr);
  ASSERT_EQ(damage->Manager, &mission) << "the car takes the mission it is part of at start";
  damage->DamageEffect(60.f);
  damage->DamageEffect(50.f);
  damage->DamageEffect(5.f);  // the mission is over: a knock after the wreck counts for nothing
  EXPECT_EQ(mission.heard, (std::vector<std::string>{"allowance 40", "allowance -10", "wreck player"}));
  EXPECT_FLOAT_EQ(damage->maxDamage, -10.f);
  rig.Seconds(VehicleDamage::kGameFailDelay + 0.1);
  EXPECT_EQ(mission.heard.back(), "failure") << "the failure screen follows the wreck";
}

}  // namespace
}  // namespace game
